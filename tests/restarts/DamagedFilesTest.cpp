// Every file that the game writes, damaged in each way that a disk or a person can damage it: the game still starts,
// and a damaged save gives way to the copy before it. Then a disk that is full, and one that is read-only: the game
// says so, and nothing that it had saved is lost.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "restarts/ProgressFile.h"
#include "support/ChildProgram.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Leaves the player with coins and keys unlike a new player's, and a progress file whose copy before it differs:
/// the start saves, the purchase saves again, and the kill keeps the quit from saving a third time.
constexpr const char* MAKE_PROGRESS = "until state == MenuState within 30\ndo buy hoverboard\nwait 1\nkill\n";
constexpr const char* SHOW_PURSE = "until state == MenuState within 30\nprint coins\nprint keys\nprint high-score\n";
/// Saves as often as a player would: a purchase, a pause, a run and its game over.
constexpr const char* PLAY =
    "until state == MenuState within 30\ndo buy hoverboard\nsuspend\nresume\ndo close-popups\nplay\n"
    "until alive == false within 60\nwait 6\n";

/// A data folder with some progress, made once and copied for each case.
class Progress {
public:
    Progress() {
        const ProgramOutcome made = Drive(MAKE_PROGRESS, {"--data-dir", _data.Path(), "--player", "regular", "--save",
                                                          "cloud.coins=5000", "--save", "cloud.keys=12"});
        EXPECT_EQ(made.status, 0) << made.errors;
    }

    std::string ProgressFile() const { return ProgressFileOf(_data.Path()); }

    void CopyTo(const std::string& folder) const {
        std::filesystem::copy(_data.Path(), folder, std::filesystem::copy_options::recursive);
    }

    /// Every file in it, as paths inside it. Without `LONG` set, only the bundles of the character that everyone has
    /// stand for the bundles, which are alike.
    std::vector<std::string> Files() const {
        const bool everyFile = std::getenv("LONG") != nullptr;
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_data.Path())) {
            const std::string path = std::filesystem::relative(entry.path(), _data.Path());
            const bool aBundle = path.starts_with("AssetBundles/") && path != "AssetBundles/CachedBundlesVersionInfo";
            if (entry.is_regular_file() && (everyFile || !aBundle || path.starts_with("AssetBundles/slick"))) {
                files.push_back(path);
            }
        }
        std::ranges::sort(files);
        return files;
    }

private:
    ScratchFolder _data;
};

const Progress& SharedProgress() {
    static const Progress progress;
    return progress;
}

/// What a start over the folder shows of the player's purse, and its log.
ProgramOutcome StartOver(const std::string& folder) {
    return Drive(SHOW_PURSE, {"--data-dir", folder});
}

std::string PurseAfterStartingOver(const std::string& folder) {
    const ProgramOutcome outcome = StartOver(folder);
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    return outcome.output;
}

/// What a start shows of the purse: over the progress as it is, and over the copy before its last save.
struct Purses {
    std::string saved;
    std::string savedBefore;
};

const Purses& SharedPurses() {
    static const Purses purses = [] {
        const Progress& progress = SharedProgress();
        const std::string progressFile = progress.ProgressFile();
        const ScratchFolder intact;
        progress.CopyTo(intact.Path());
        const ScratchFolder previous;
        progress.CopyTo(previous.Path());
        std::filesystem::copy_file(previous / (progressFile + "_old"), previous / progressFile,
                                   std::filesystem::copy_options::overwrite_existing);
        return Purses{PurseAfterStartingOver(intact.Path()), PurseAfterStartingOver(previous.Path())};
    }();
    return purses;
}

using Damage = std::function<void(const std::string& path)>;

void Cut(const std::string& path) {
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
}

void FillWithGarbage(const std::string& path) {
    std::mt19937 random(7);
    Bytes garbage(std::max<std::uintmax_t>(std::filesystem::file_size(path), 64));
    for (auto& byte : garbage) {
        byte = static_cast<std::uint8_t>(random());
    }
    Files::Write(path, garbage);
}

/// Each file in turn: the game starts over it, and shows the purse of the save, or of the copy before the save when
/// the save is what was damaged. After a damaged save a second start shows the same, so the fallback was kept.
void ExpectEachFileSurvives(const Damage& damage) {
    const Progress& progress = SharedProgress();
    const std::string progressFile = progress.ProgressFile();
    const auto& [saved, savedBefore] = SharedPurses();
    ASSERT_NE(saved, savedBefore) << "The copy before the save should hold other progress.";
    ASSERT_THAT(saved, HasSubstr("coins=4")) << "The purchase should have spent some of the 5000 coins.";

    for (const std::string& file : progress.Files()) {
        const ScratchFolder data;
        progress.CopyTo(data.Path());
        damage(data / file);
        const ProgramOutcome started = StartOver(data.Path());
        EXPECT_EQ(started.status, 0) << file << "\n" << started.errors;
        EXPECT_EQ(started.output, file == progressFile ? savedBefore : saved) << file;
        if (file.starts_with("Save/")) {
            EXPECT_EQ(StartOver(data.Path()).output, started.output) << file << ", a second time";
        }
    }
}

TEST(DamagedFiles, AnEmptiedFileIsNoObstacle) {
    ExpectEachFileSurvives([](const std::string& path) { Files::Write(path, {}); });
}

TEST(DamagedFiles, AFileCutInHalfIsNoObstacle) {
    ExpectEachFileSurvives(&Cut);
}

TEST(DamagedFiles, AFileFilledWithGarbageIsNoObstacle) {
    ExpectEachFileSurvives(&FillWithGarbage);
}

TEST(DamagedFiles, ARemovedFileIsNoObstacle) {
    ExpectEachFileSurvives([](const std::string& path) { Files::Delete(path); });
}

/// A folder where a file of the saves belongs, as a person or a tool can leave one: the game moves it aside, says so,
/// and keeps the progress of the copy before it, also at the next start.
TEST(DamagedFiles, AFolderInTheWayOfASaveIsSetAside) {
    const Progress& progress = SharedProgress();
    const std::string progressFile = progress.ProgressFile();
    const auto& [saved, savedBefore] = SharedPurses();

    for (const std::string& file :
         {std::string("Save/local"), std::string("Save/local_old"), progressFile, progressFile + "_old"}) {
        const ScratchFolder data;
        progress.CopyTo(data.Path());
        Files::Delete(data / file);
        Files::CreateFolder(data / file);
        const ProgramOutcome started = StartOver(data.Path());
        EXPECT_EQ(started.status, 0) << file << "\n" << started.errors;
        EXPECT_THAT(started.errors, HasSubstr(fmt::format("'{}' is no file", data / file))) << file;
        EXPECT_THAT(started.errors, Not(HasSubstr("exception"))) << file;
        EXPECT_TRUE(Files::FolderExists(data / (file + "_in_the_way"))) << file;
        const std::string purse = file == progressFile ? savedBefore : saved;
        EXPECT_EQ(started.output, purse) << file;
        EXPECT_EQ(StartOver(data.Path()).output, purse) << file << ", a second time";
    }
}

/// Runs a shell script as the root of user and mount namespaces of its own, so that it can mount file systems that
/// vanish with it. Absent where this machine allows no such namespaces.
std::optional<ProgramOutcome> WithMountsOfItsOwn(const std::string& script, const std::vector<std::string>& arguments) {
    constexpr const char* UNSHARE = "/usr/bin/unshare";
    if (!Files::Exists(UNSHARE) || ChildProgram({UNSHARE, {"-rm", "true"}}).Wait().status != 0) {
        return std::nullopt;
    }
    std::vector<std::string> words = {"-rm", "sh", "-c", script, "sh"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return ChildProgram({UNSHARE, words}).Wait();
}

/// Over a small disk of its own: the data folder of the progress, made unwritable by `$spoil` and writable again by
/// `$mend`, between which the game plays as a player would. Then it starts once more.
constexpr const char* PLAY_ON_A_SPOILT_DISK = R"(set -u
data=$1 progress=$2 drive=$3 play=$4 show=$5
mount -t tmpfs -o size=32m tmpfs "$data" || exit 90
cp -a "$progress"/. "$data"/
eval "$6"
"$drive" "$play" --data-dir "$data"
echo "played=$?"
eval "$7"
"$drive" "$show" --data-dir "$data"
echo "shown=$?"
)";

TEST(UnwritableDisk, IsLoggedAndLosesNothingSaved) {
    const struct {
        const char *disk, *spoil, *mend;
        int played;
        const char* logged;
    } cases[] = {
        {"full", R"(head -c 64m /dev/zero >"$data/filler" 2>/dev/null; true)", R"(rm "$data/filler")", 0,
         "Error while saving data: "},
        {"read-only", R"(mount -o remount,ro "$data")", R"(mount -o remount,rw "$data")", 1,
         "Cannot write to the data folder"},
        {"read-only under the saves",
         R"(mount --bind "$data/Save" "$data/Save" && mount -o remount,ro,bind "$data/Save")", R"(umount "$data/Save")",
         0, "Error while saving data: "},
    };
    const Progress& progress = SharedProgress();
    const ScratchFolder scripts;
    Files::WriteText(scripts / "play", PLAY);
    Files::WriteText(scripts / "show", SHOW_PURSE);
    const ScratchFolder intact;
    progress.CopyTo(intact.Path());
    const std::string saved = PurseAfterStartingOver(intact.Path());

    for (const auto& [disk, spoil, mend, played, logged] : cases) {
        const ScratchFolder data;
        const ScratchFolder copy;
        progress.CopyTo(copy / "data");
        const std::optional<ProgramOutcome> outcome =
            WithMountsOfItsOwn(PLAY_ON_A_SPOILT_DISK, {data.Path(), copy / "data", Folders::Program() + "/zemlin-drive",
                                                       scripts / "play", scripts / "show", spoil, mend});
        if (!outcome) {
            GTEST_SKIP() << "This machine lets no process mount a file system of its own.";
        }
        EXPECT_EQ(outcome->output, fmt::format("played={}\n{}shown=0\n", played, saved)) << disk << outcome->errors;
        EXPECT_THAT(outcome->errors, HasSubstr(logged)) << disk;
    }
}

}  // namespace
}  // namespace engine
