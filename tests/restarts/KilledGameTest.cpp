// The game killed without warning at random moments while it plays, buys and pauses, which all save. Each start must
// come up with the progress of the last save that finished, and pay no coin twice.

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <set>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "engine/platform/codecs/Digest.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Encodings.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "restarts/ProgressFile.h"
#include "support/ChildProgram.h"

namespace engine {
namespace {

constexpr int SHORT_FORM_KILLS = 4;  ///< scripts/long-tests sets KILLS to 500.
/// Milliseconds from the launch to the kill, at most. A start takes about half a second and the script plays for
/// several, so kills fall on start-up, the menus, runs, game over and purchases alike.
constexpr int LONGEST_LIFE_MS = 3000;
constexpr int STARTING_COINS = 1000000;  ///< Enough for every purchase of the long form.
constexpr int ROUNDS = 30;               ///< Of playing, buying and pausing: more than any life lasts before its kill.

/// Reports each save that the store finishes, then shows the purse as the start left it, then plays, buys and pauses
/// over and over: every one of those saves.
std::string PlayerScript(int rounds) {
    std::string script =
        "watch-saves\n"
        "until state == MenuState within 30\n"
        "print coins\n"
        "print save.cloud.unrewardedCoins\n"
        "print keys\n"
        "print high-score\n"
        "do buy headstart2000\n";
    for (int round = 0; round < rounds; ++round) {
        script +=
            "do buy hoverboard\n"
            "do close-popups\n"
            "play\n"
            "autoplay 8\n"
            "until alive == false within 60\n"
            "wait 6\n"
            "do close-popups\n"
            "suspend\n"
            "resume\n";
    }
    return script;
}

struct Purse {
    int coins = 0;
    int unrewardedCoins = 0;
    int keys = 0;
    int highScore = 0;
    int pendingRewards = 0;
};

struct SaveReport {
    Purse purse;
    std::string file;  ///< The digest of the progress file that the save left.
};

/// The output's whole lines: a kill can cut the last one short.
std::vector<std::string> WholeLines(const std::string& output) {
    std::vector<std::string> lines = Text::Split(output, '\n');
    lines.pop_back();  // Empty after a final line break, and cut short otherwise.
    return lines;
}

int NumberAfter(const std::string& line, const std::string& key) {
    const std::size_t start = line.find(key + "=");
    if (start == std::string::npos) {
        throw FormatError(fmt::format("'{}' has no {}", line, key));
    }
    const std::size_t value = start + key.size() + 1;
    return TryParseNumber<int>(line.substr(value, line.find(' ', value) - value)).value();
}

std::optional<SaveReport> ReadSaveReport(const std::string& line) {
    if (!line.starts_with("saved ")) {
        return std::nullopt;
    }
    const Purse purse = {NumberAfter(line, "coins"), NumberAfter(line, "unrewarded-coins"), NumberAfter(line, "keys"),
                         NumberAfter(line, "high-score"), NumberAfter(line, "pending-rewards")};
    return SaveReport{purse, line.substr(line.find("file=") + 5)};
}

/// The purse that the script printed once the front screen was up, if it got that far, and where in the output.
struct StartCheck {
    Purse purse;
    std::size_t line = 0;
};

std::optional<StartCheck> ReadStartCheck(const std::vector<std::string>& lines) {
    const char* const probes[] = {"coins", "save.cloud.unrewardedCoins", "keys", "high-score"};
    for (std::size_t first = 0; first + std::size(probes) <= lines.size(); ++first) {
        if (!lines[first].starts_with("coins=")) {
            continue;
        }
        int values[std::size(probes)] = {};
        for (std::size_t probe = 0; probe < std::size(probes); ++probe) {
            values[probe] = NumberAfter(lines.at(first + probe), probes[probe]);
        }
        return StartCheck{{values[0], values[1], values[2], values[3]}, first};
    }
    return std::nullopt;
}

std::string DigestOfProgressFile(const ScratchFolder& data) {
    const std::string path = data / ProgressFileOf(data.Path());
    return Files::Exists(path) ? EncodeHex(Digest::Of(DigestKind::Sha1, Files::Read(path)), HexCase::Lower) : "none";
}

/// What a start over the last save must show. Coins collected in a run and not yet paid are paid at the start, so
/// they count with the coins. A prize that waited may have been paid on the way to the front screen.
void ExpectStartedFrom(const Purse& saved, const Purse& shown, const std::string& where) {
    const int savedCoins = saved.coins + saved.unrewardedCoins;
    const int shownCoins = shown.coins + shown.unrewardedCoins;
    if (saved.pendingRewards == 0) {
        EXPECT_EQ(shownCoins, savedCoins) << where;
        EXPECT_EQ(shown.keys, saved.keys) << where;
    } else {
        EXPECT_GE(shownCoins, savedCoins) << where;
        EXPECT_GE(shown.keys, saved.keys) << where;
    }
    EXPECT_EQ(shown.highScore, saved.highScore) << where;
}

struct Tally {
    int kills = 0;
    int startsChecked = 0;
    int savesReported = 0;
    int unreportedSaves = 0;  ///< Kills that fell after a save had reached the disk and before it was reported.
};

class KilledGame {
public:
    explicit KilledGame(unsigned seed) : _random(seed) {}

    /// One life of the game: started, left to play for a random while, and killed unless it ended first.
    void Live(int life, bool killed) {
        std::vector<std::string> options = {"-", "--data-dir", _data.Path(), "--seed", std::to_string(life + 1)};
        if (life == 0) {
            options.insert(options.end(),
                           {"--player", "regular", "--save", fmt::format("cloud.coins={}", STARTING_COINS)});
        }
        const int lifetime = std::uniform_int_distribution(0, LONGEST_LIFE_MS)(_random);
        ChildProgram game({"zemlin-drive", options, PlayerScript(killed ? ROUNDS : 0)});
        if (killed) {
            KillAfter(game, lifetime);
        }
        const ProgramOutcome outcome = game.Wait();
        const std::string where = fmt::format("life {} (killed after {} ms)", life, lifetime);
        if (outcome.status == -SIGKILL) {
            ++_tally.kills;
        } else {
            ASSERT_EQ(outcome.status, 0) << where << "\n" << outcome.errors;
        }
        Judge(WholeLines(outcome.output), where);
    }

    const Tally& Counts() const { return _tally; }

private:
    void Judge(const std::vector<std::string>& lines, const std::string& where) {
        const std::optional<StartCheck> check = ReadStartCheck(lines);
        if (check && _expected) {
            ExpectStartedFrom(*_expected, check->purse, where + ", at the front screen");
            EXPECT_EQ(check->purse.unrewardedCoins, 0) << where << ": the start pays a run's unpaid coins";
            ++_tally.startsChecked;
        }
        for (std::size_t line = 0; line < lines.size(); ++line) {
            const std::optional<SaveReport> report = ReadSaveReport(lines[line]);
            if (!report) {
                continue;
            }
            // Until the front screen is up, nothing has been played: a save then holds what the start found.
            if (_expected && (!check || line < check->line)) {
                ExpectStartedFrom(*_expected, report->purse, where + ", in a save of the start: " + lines[line]);
            }
            if (_lastReport && _lastReport->file != report->file) {
                _earlierFiles.insert(_lastReport->file);
            }
            _lastReport = report;
            ++_tally.savesReported;
        }

        const std::string onDisk = DigestOfProgressFile(_data);
        if (_lastReport && onDisk == _lastReport->file) {
            _expected = _lastReport->purse;
            return;
        }
        ASSERT_FALSE(_earlierFiles.contains(onDisk)) << where << ": the disk went back to an earlier save";
        ASSERT_FALSE(_lastReport && onDisk == "none") << where << ": the progress file is gone";
        // A save finished and the kill came before its report: the next start is the first to show it. A write that
        // the kill cut short would leave no whole save there.
        ASSERT_TRUE(onDisk == "none" || HoldsAWholeSave(_data / ProgressFileOf(_data.Path())))
            << where << ": the progress file is damaged";
        _expected.reset();
        _tally.unreportedSaves += _lastReport ? 1 : 0;
    }

    ScratchFolder _data;
    std::mt19937 _random;
    std::optional<Purse> _expected;  ///< What the next start must show, when the last save on the disk was reported.
    std::optional<SaveReport> _lastReport;
    std::set<std::string> _earlierFiles;
    Tally _tally;
};

TEST(KilledGame, StartsAgainWithTheLastSaveAndNoCoinTwice) {
    KilledGame game(KillSeed());
    const int kills = KillsToMake(SHORT_FORM_KILLS);
    for (int life = 0; life < kills && !HasFatalFailure(); ++life) {
        game.Live(life, /*killed=*/true);
    }
    game.Live(kills, /*killed=*/false);
    const Tally& tally = game.Counts();
    EXPECT_GT(tally.startsChecked, 0);
    fmt::print("{} kills, {} starts checked, {} saves reported, {} saves that a kill kept from being reported\n",
               tally.kills, tally.startsChecked, tally.savesReported, tally.unreportedSaves);
}

}  // namespace
}  // namespace engine
