// Two phones of one player and one cloud. They take turns: each plays, spends and earns, pauses and quits, and is
// killed without warning at random moments, a start's sync and the syncs of its pauses among them. Between turns the
// server may hand out a damaged copy or copies named after other files, and the second phone opts out for a while. Each
// phone counts its own purchases, so that the counts tell whether a copy holds all that another did: no copy that
// either phone saved may give way to one that lacks some of it, unless the game set it aside when the other copy was
// chosen in a conflict.

#include <csignal>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <random>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "engine/platform/codecs/Deflate.h"
#include "engine/platform/codecs/Digest.h"
#include "engine/runtime/text/Encodings.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "restarts/ProgressFile.h"
#include "support/ChildProgram.h"
#include "support/ScratchFolder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

constexpr int SHORT_FORM_KILLS = 8;  ///< Enough for every event of the schedule below; scripts/long-tests sets 500.
/// Milliseconds from the launch to the kill, at most. A start with its sync takes about half a second.
constexpr int LONGEST_LIFE_MS = 2500;
/// Every third life is cut short inside its start, where the downloads, the file swaps and their reloads happen.
constexpr int SHORT_LIFE_MS = 900;
constexpr int CYCLE = 10;          ///< Lives, alternating between the phones, until the schedule repeats.
constexpr int DAMAGE_LIFE = 3;     ///< Before it, the server's copy is damaged; after it, repaired.
constexpr int ODD_NAMES_LIFE = 7;  ///< Before it, the server names items after other files.
constexpr int OPT_OUT_LIFE = 5;    ///< The second phone opts out in it ...
constexpr int OPT_IN_LIFE = 1;     ///< ... and starts with it on again in the next cycle.
constexpr int ROUNDS = 6;          ///< Of buying, pausing and playing: more than a killed life lasts.
constexpr const char* SERVER_STATE = "cloudsave.json";
constexpr const char* SIDE_FILE_SUFFIX = ".cloudreplaced";  ///< Where the game keeps a copy that lost a conflict.
/// Of the stand-ins' files, those that belong to the phone and not to the servers.
const std::string PHONE_FILES[] = {"device-id", "google-account.json"};
const char* const ODD_NAMES[] = {"local", ".cloudsave", "../x", "./x", "x", "cloudA7_old", "cloudA7.cloudtemp"};

/// What each phone does with its coins: the counts of these only ever grow, each on its own phone.
struct PhoneRole {
    const char* name;
    const char* purchase;  ///< For `do buy`.
    const char* counter;   ///< The probe of the record that counts it.
    const char* inRun;     ///< What else it does in a run: the first picks up keys, so that only keys set the copies
                           ///< apart, and the player is asked.
};
constexpr PhoneRole ROLES[] = {{"first", "hoverboard", "save.cloud.powerups.hoverboard", "do pickup Key\nwait 1\n"},
                               {"second", "headstart2000", "save.cloud.powerups.headstart2000", ""}};

/// What a copy of the progress holds of each phone's purchases, and the high score, which also never falls.
struct Holdings {
    int purchases[2] = {};
    int highScore = 0;

    /// All that the other holds, and perhaps more.
    bool Covers(const Holdings& other) const {
        return purchases[0] >= other.purchases[0] && purchases[1] >= other.purchases[1] && highScore >= other.highScore;
    }
    std::string Text() const {
        return fmt::format("{} hoverboards, {} head starts, high score {}", purchases[0], purchases[1], highScore);
    }
};

std::string DigestOf(ByteView bytes) {
    return EncodeHex(Digest::Of(DigestKind::Sha1, bytes), HexCase::Lower);
}

std::string DigestOfFile(const std::string& path) {
    return Files::Exists(path) ? DigestOf(Files::Read(path)) : "none";
}

std::string ValueAfter(const std::string& line, const std::string& key) {
    const std::size_t start = line.find(" " + key + "=");
    if (start == std::string::npos) {
        return {};
    }
    const std::size_t value = start + key.size() + 2;
    return line.substr(value, line.find(' ', value) - value);
}

int NumberAfter(const std::string& line, const std::string& key) {
    return TryParseNumber<int>(ValueAfter(line, key)).value_or(0);
}

/// The output's whole lines: a kill can cut the last one short.
std::vector<std::string> WholeLines(const std::string& output) {
    std::vector<std::string> lines = Text::Split(output, '\n');
    lines.pop_back();
    return lines;
}

/// The backend's state, which both phones reach: each phone's data folder gets a copy of it for its turn, and gives it
/// back afterwards. The phone's own device id and its sign-in to the phone's account stay with the phone.
class Server {
public:
    void LendTo(const std::string& phoneFolder) const { CopyFolder(_folder.Path(), phoneFolder + "/standin"); }
    void TakeBackFrom(const std::string& phoneFolder) const { CopyFolder(phoneFolder + "/standin", _folder.Path()); }

    /// The stored copy of the progress item, as the game sent it; none while there is none.
    std::optional<Bytes> Copy(const std::string& item) const {
        const Json* stored = Item(item);
        if (!stored || !stored->contains("data")) {
            return std::nullopt;
        }
        Bytes data = DecodeBase64(stored->at("data").get<std::string>());
        for (const Json& entry : stored->at("metadata")) {
            if (entry[0] == "zipped" && entry[1] == "true") {
                return Inflate(data, DeflateFormat::Gzip);
            }
        }
        return data;
    }

    std::string DigestOfCopy(const std::string& item) const {
        try {
            const std::optional<Bytes> copy = Copy(item);
            return copy ? DigestOf(*copy) : "none";
        } catch (const std::exception&) {
            return "damaged";
        }
    }

    /// A newer revision of the item that holds no save: without bytes, garbage, or a gzip that inflates to far more.
    void Damage(const std::string& item, int kind) {
        Json state = Load();
        Json* stored = Find(state, item);
        if (!stored) {
            return;
        }
        _beforeDamage = *stored;
        _damagedRevision = stored->at("lastModified").get<std::int64_t>() + 1;
        (*stored)["lastModified"] = _damagedRevision;
        switch (kind % 3) {
            case 0:
                stored->erase("data");
                break;
            case 1:
                (*stored)["data"] = EncodeBase64(AsBytes("garbage"));
                SetMetadata(*stored, "zipped", "false");
                break;
            default:
                (*stored)["data"] = EncodeBase64(Deflate(Bytes(std::size_t{32} << 20, 'x'), DeflateFormat::Gzip, 9));
                SetMetadata(*stored, "zipped", "true");
                break;
        }
        Save(state);
    }

    /// Puts back the copy that was damaged, as a newer revision still, unless a phone has sent one over it: what a
    /// repaired server would serve.
    void Repair(const std::string& item) {
        if (!_beforeDamage) {
            return;
        }
        Json state = Load();
        if (Json* stored = Find(state, item); stored && stored->at("lastModified") == _damagedRevision) {
            const std::int64_t revision = stored->at("lastModified").get<std::int64_t>() + 1;
            *stored = *_beforeDamage;
            (*stored)["lastModified"] = revision;
            Save(state);
        }
        _beforeDamage.reset();
    }

    /// Items beside the player's, named after other files of the phone.
    void AddOddItems() {
        Json state = Load();
        for (auto& [tag, items] : state.items()) {
            for (const char* name : ODD_NAMES) {
                // A list of pairs, as the stand-in keeps it: braces alone would make an object of it.
                Json metadata = Json::array();
                metadata.push_back(Json::array({"version", "0"}));
                metadata.push_back(Json::array({"installation", "odd"}));
                metadata.push_back(Json::array({"zipped", "false"}));
                items[name] = {{"lastModified", 1'700'000'000'000},
                               {"metadata", metadata},
                               {"data", EncodeBase64(AsBytes("odd"))}};
            }
        }
        Save(state);
    }

private:
    static void CopyFolder(const std::string& from, const std::string& to) {
        std::filesystem::create_directories(to);
        for (const auto& entry : std::filesystem::directory_iterator(from)) {
            if (std::ranges::find(PHONE_FILES, entry.path().filename().string()) == std::end(PHONE_FILES)) {
                std::filesystem::copy(
                    entry.path(), to + "/" + entry.path().filename().string(),
                    std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
            }
        }
    }

    static void SetMetadata(Json& item, const std::string& key, const std::string& value) {
        for (Json& entry : item["metadata"]) {
            if (entry[0] == key) {
                entry[1] = value;
                return;
            }
        }
        item["metadata"].push_back(Json::array({key, value}));
    }

    std::string StatePath() const { return _folder / SERVER_STATE; }
    Json Load() const {
        return Files::Exists(StatePath()) ? Json::parse(Files::ReadText(StatePath())) : Json::object();
    }
    void Save(const Json& state) const { Files::WriteAtomically(StatePath(), AsBytes(state.dump())); }

    static Json* Find(Json& state, const std::string& item) {
        for (auto& [tag, items] : state.items()) {
            if (items.contains(item)) {
                return &items[item];
            }
        }
        return nullptr;
    }
    const Json* Item(const std::string& item) const {
        _cache = Load();
        return Find(_cache, item);
    }

    ScratchFolder _folder;
    std::optional<Json> _beforeDamage;
    std::int64_t _damagedRevision = 0;
    mutable Json _cache;
};

struct Tally {
    int kills = 0;
    int lives = 0;
    int judged = 0;     ///< Lives whose copies before and after were all known.
    int downloads = 0;  ///< Times that a phone took in the other's purchases.
    int setAside = 0;   ///< Conflicts whose losing copy the game kept beside the save.
    int choices = 0;    ///< Conflicts that the player settled.
    int optedOut = 0;   ///< Lives begun opted out.
};

class TwoPhones {
public:
    explicit TwoPhones(unsigned seed) : _random(seed) {}

    void Live(int life, bool killed) {
        const int phone = life % 2;
        const std::string& folder = _phones[phone].Path();
        const std::string item = ItemName();
        const int step = life % CYCLE;
        const bool optsIn = phone == 1 && step == OPT_IN_LIFE && life > CYCLE;
        if (optsIn) {
            // Opting out signed the phone out of its account: the player signs in to it again.
            std::filesystem::remove(folder + "/standin/google-account.json");
        }
        _server.LendTo(folder);
        if (step == DAMAGE_LIFE) {
            _server.Damage(item, life / CYCLE);
            _server.LendTo(folder);
        }
        if (step == ODD_NAMES_LIFE) {
            _server.AddOddItems();
            _server.LendTo(folder);
        }
        const std::string before = DigestOfFile(Progress(phone));
        const std::string serverBefore = _server.DigestOfCopy(item);
        const std::string sideBefore = DigestOfFile(Progress(phone) + SIDE_FILE_SUFFIX);

        const int longest = life % 3 == 0 ? SHORT_LIFE_MS : LONGEST_LIFE_MS;
        const int lifetime = std::uniform_int_distribution(100, longest)(_random);
        ChildProgram game({"zemlin-drive", Options(life, optsIn), Script(life, killed ? ROUNDS : 1)});
        if (killed) {
            KillAfter(game, lifetime);
        }
        const ProgramOutcome outcome = game.Wait();
        const std::string where =
            fmt::format("life {} on the {} phone (killed after {} ms)", life, ROLES[phone].name, lifetime);
        ++_tally.lives;
        if (outcome.status == -SIGKILL) {
            ++_tally.kills;
        } else {
            ASSERT_EQ(outcome.status, 0) << where << "\n" << outcome.errors;
        }
        _server.TakeBackFrom(folder);
        if (step == DAMAGE_LIFE) {
            _server.Repair(item);
        }
        const std::vector<std::string> lines = WholeLines(outcome.output);
        Learn(lines, before);
        const std::string after = DigestOfFile(Progress(phone));
        const std::string serverAfter = _server.DigestOfCopy(ItemName());
        const std::string sideAfter = DigestOfFile(Progress(phone) + SIDE_FILE_SUFFIX);
        if (sideAfter != sideBefore && sideAfter != "none") {
            _keptAside.push_back(sideAfter);
            ++_tally.setAside;
        }
        Change change{where, phone, {before}, serverBefore, serverAfter, step == DAMAGE_LIFE, optsIn};
        for (const std::string& line : lines) {
            if (line.starts_with("saved ")) {
                change.copies.push_back(line.substr(line.find(" file=") + 6));
            }
        }
        change.copies.push_back(after);
        JudgeAtOnce(lines, change);
        EXPECT_TRUE(after == "none" || Known(after) || HoldsAWholeSave(Progress(phone)))
            << where << ": the progress file is no save";
        _changes.push_back(change);
        ExpectOwnFilesKept(folder, where);
    }

    /// Holds each turn's copies to those before them, now that every copy that a phone reported or started from is
    /// known.
    void JudgeTheCopies() {
        for (const Change& change : _changes) {
            Judge(change);
        }
    }

    const Tally& Counts() const { return _tally; }

private:
    struct Change {
        std::string where;
        int phone = 0;
        /// The phone's progress file as the turn found it, after each save that it reported, and as it left it.
        std::vector<std::string> copies;
        std::string serverBefore, serverAfter;  ///< The server's copy.
        bool serverDamaged = false;
        bool optsIn = false;  ///< The player switches cloud saving on again.
    };

    /// The account's item, named after the progress file; the same for both phones, once the first has signed in.
    std::string ItemName() const {
        return std::filesystem::path(ProgressFileOf(_phones[0].Path())).filename().string();
    }

    std::string Progress(int phone) const { return _phones[phone] / ProgressFileOf(_phones[phone].Path()); }

    /// Switching cloud saving on again is the settings' business, so the phone starts with it on.
    std::vector<std::string> Options(int life, bool optsIn) const {
        const int phone = life % 2;
        std::vector<std::string> options = {"-",
                                            "--data-dir",
                                            _phones[phone].Path(),
                                            "--seed",
                                            std::to_string(life + 1),
                                            "--setting",
                                            "cloudsave_app_resume_interval=0"};
        if (life < 2) {
            options.insert(options.end(), {"--player", "regular", "--save", "cloud.coins=1000000", "--save",
                                           "local.cloudSaveEnabled=true"});
        }
        if (optsIn) {
            options.insert(options.end(),
                           {"--save", "local.cloudSaveOptedOut=false", "--save", "local.cloudSaveEnabled=true"});
        }
        return options;
    }

    /// Reports each save with both phones' counts, answers a conflict, and buys, pauses and plays on.
    static std::string Script(int life, int rounds) {
        const PhoneRole& role = ROLES[life % 2];
        const int step = life % CYCLE;
        const char* choice = life % 4 < 2 ? "mine" : "theirs";
        // What the phone starts from, before anything can change it: a kill may have kept its last save from a report.
        std::string script = fmt::format(
            "print {}\n"
            "print {}\n"
            "print high-score\n"
            "watch-saves {} {}\n"
            "until state == MenuState within 30\n"
            "print cloud\n"
            "do cloud-choose {}\n",
            ROLES[0].counter, ROLES[1].counter, ROLES[0].counter, ROLES[1].counter, choice);
        if (life % 2 == 1 && step == OPT_OUT_LIFE) {
            script += "do cloud-opt-out\n";
        }
        for (int round = 0; round < rounds; ++round) {
            script += fmt::format(
                "do buy {}\n"
                "do close-popups\n"
                "play\n"
                "{}"
                "autoplay 3\n"
                "home\n"
                "suspend\n"
                "resume\n"
                "wait 0.3\n"
                "do cloud-choose {}\n",
                role.purchase, role.inRun, choice);
        }
        return script;
    }

    /// Each save that a phone reported, by the digest of the file that it left, and what it started from.
    void Learn(const std::vector<std::string>& lines, const std::string& startedFrom) {
        if (lines.size() >= 3 && lines[2].starts_with("high-score=")) {
            Holdings holdings;
            for (int phone = 0; phone < 2; ++phone) {
                holdings.purchases[phone] = NumberAfter(" " + lines[phone], ROLES[phone].counter);
            }
            holdings.highScore = NumberAfter(" " + lines[2], "high-score");
            _known.emplace(startedFrom, holdings);
        }
        for (const std::string& line : lines) {
            if (line.starts_with("saved ")) {
                Holdings holdings;
                for (int phone = 0; phone < 2; ++phone) {
                    holdings.purchases[phone] = NumberAfter(line, ROLES[phone].counter);
                }
                holdings.highScore = NumberAfter(line, "high-score");
                _known.emplace(line.substr(line.find(" file=") + 6), holdings);  // The save that wrote it comes first.
            }
        }
    }

    std::optional<Holdings> Known(const std::string& digest) const {
        const auto found = _known.find(digest);
        return found == _known.end() ? std::nullopt : std::optional(found->second);
    }

    /// A copy that gave way may lack nothing that its successor lacks, unless the game set aside one that holds it.
    bool Kept(const Holdings& lost) const {
        return std::ranges::any_of(_keptAside, [&](const std::string& digest) {
            const std::optional<Holdings> aside = Known(digest);
            return aside && aside->Covers(lost);
        });
    }

    void JudgeAtOnce(const std::vector<std::string>& lines, const Change& change) {
        const std::string& where = change.where;
        const bool beganOptedOut = std::ranges::find(lines, "cloud=OptedOut") != lines.end();
        _tally.choices += static_cast<int>(std::ranges::count_if(lines, [](const std::string& line) {
            return line == "cloud-choice=mine" || line == "cloud-choice=theirs";
        }));
        // After a turn that met a damaged copy, the next sync finds the repaired one.
        EXPECT_TRUE(change.serverDamaged || std::ranges::find(lines, "cloud=Error") == lines.end())
            << where << ": the sync failed";
        if (beganOptedOut && !change.optsIn) {
            ++_tally.optedOut;
            EXPECT_EQ(change.serverAfter, change.serverBefore) << where << ": an opted-out player uploads nothing";
        }
    }

    /// What a copy holds: nothing for none, and none for one that nobody reported.
    std::optional<Holdings> HoldingsOf(const std::string& digest) const {
        return digest == "none" ? Holdings() : Known(digest);
    }

    void Judge(const Change& change) {
        const std::string& where = change.where;
        if (change.serverDamaged) {
            EXPECT_TRUE(change.serverAfter == change.serverBefore || Known(change.serverAfter))
                << where << ": only a save of the phone's may replace a damaged copy";
        }
        // Each copy of the phone's to the next: a save that follows a download holds the download, and a loss shows
        // there even if the turn buys back as much later.
        bool judged = false;
        const int other = 1 - change.phone;
        for (std::size_t step = 1; step < change.copies.size(); ++step) {
            const std::optional<Holdings> earlier = HoldingsOf(change.copies[step - 1]);
            const std::optional<Holdings> later = HoldingsOf(change.copies[step]);
            if (!earlier || !later || change.copies[step - 1] == change.copies[step]) {
                continue;  // A save that a kill kept from being reported: nothing to hold the other to.
            }
            judged = true;
            _tally.downloads += later->purchases[other] > earlier->purchases[other] ? 1 : 0;
            EXPECT_TRUE(later->Covers(*earlier) || Kept(*earlier))
                << where << ": the phone's copy (" << earlier->Text() << ") gave way to one with " << later->Text();
        }
        const std::optional<Holdings> serverBefore = HoldingsOf(change.serverBefore);
        const std::optional<Holdings> serverAfter = HoldingsOf(change.serverAfter);
        if (!change.serverDamaged && serverBefore && serverAfter) {
            judged = true;
            EXPECT_TRUE(serverAfter->Covers(*serverBefore) || Kept(*serverBefore))
                << where << ": the cloud's copy (" << serverBefore->Text() << ") gave way to one with "
                << serverAfter->Text();
        }
        _tally.judged += judged ? 1 : 0;
    }

    /// No item of the server's became a file of the phone's own.
    static void ExpectOwnFilesKept(const std::string& folder, const std::string& where) {
        for (const char* file : {"/Save/local", "/Save/.cloudsave"}) {
            EXPECT_NE(DigestOfFile(folder + file), DigestOf(AsBytes("odd"))) << where << ": " << file;
        }
        for (const char* file : {"/x", "/Save/x", "/Save/cloudA7_old", "/Save/cloudA7.cloudtemp"}) {
            EXPECT_FALSE(Files::Exists(folder + file)) << where << ": " << file;
        }
    }

    ScratchFolder _phones[2];
    Server _server;
    std::mt19937 _random;
    std::map<std::string, Holdings> _known;
    std::vector<std::string> _keptAside;
    std::vector<Change> _changes;
    Tally _tally;
};

TEST(TwoPhones, LoseNoProgressOfEitherThroughKillsConflictsDamagedCopiesAndOptingOut) {
    TwoPhones phones(KillSeed());
    const int kills = KillsToMake(SHORT_FORM_KILLS);
    // Each phone is set up and synced once, then killed in turn, and at last plays to its end and quits. The turn that
    // opts out always gets that far.
    for (int life = 0; life < kills + 4 && !HasFatalFailure(); ++life) {
        const bool optsOut = life % 2 == 1 && life % CYCLE == OPT_OUT_LIFE;
        phones.Live(life, /*killed=*/life >= 2 && life < kills + 2 && !optsOut);
    }
    phones.JudgeTheCopies();
    const Tally& tally = phones.Counts();
    EXPECT_GT(tally.judged, 0);
    fmt::print(
        "{} lives, {} kills, {} judged, {} downloads, {} conflicts settled by the player, {} losing copies set "
        "aside, {} lives begun opted out\n",
        tally.lives, tally.kills, tally.judged, tally.downloads, tally.choices, tally.setAside, tally.optedOut);
}

}  // namespace
}  // namespace engine
