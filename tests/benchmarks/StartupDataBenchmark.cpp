// Times what start-up reads before the first screen: the save records of a player well into the game, the code-built
// catalogues, the outfits and the texts; then a save. Each start is a process of its own, so that every catalogue is
// built afresh: the program runs itself once per start and prints the medians.
//
//     benchmark-data [STARTS]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/catalogues/Boards.h"
#include "data/catalogues/Characters.h"
#include "data/catalogues/Outfits.h"
#include "data/catalogues/Upgrades.h"
#include "data/colors/GlobalColors.h"
#include "data/countries/CountryData.h"
#include "data/texts/LegalTextData.h"
#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/app/Frame.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Paths.h"
#include "meta/rewards/CelebrationReward.h"
#include "save/facades/InventorySave.h"
#include "save/store/SaveGame.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "storage/files/FileUtil.h"
#include "storage/mapper/TarvoSerializer.h"
#include "storage/objects/SerializerExtensions.h"
#include "support/ScratchFolder.h"

using namespace zemlin;

namespace {

constexpr int DEFAULT_STARTS = 15;
constexpr int SAVES = 200;

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes its own copy, since sorting would otherwise reorder the caller's figures. There must be at
// least one value; of an even count it gives the upper middle one, so index 100 of 200 saves.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// A cloud record with every collection filled, as after months of play.
CloudData SeasonedPlayer() {
    CloudData data;
    // MeasureOneStart looks for exactly this number to tell that the save was read, so the two
    // must change together.
    data.coins = 123'456;
    data.keys = 87;
    data.highScore = 2'345'678;
    for (const auto& [id, model] : Characters::characterData()) {
        data.unlockedCharacters.push_back(id);
        data.collectedCharacterTokens[id] = 3;
        data.unlockedOutfits[id] = {1, 2};
        data.hasCharacterBeenSeen[id] = true;
    }
    for (const auto& [id, board] : Boards::boardData()) {
        data.unlockedBoards.push_back(id);
        data.hasBoardBeenSeen[id] = true;
    }
    for (int reward = 0; reward < 20; ++reward) {
        data.pendingRewards.push_back(MakeShared<CelebrationReward>());
        // Numbers the rewards 1 to 20, so that no two in the record share an identifier.
        data.pendingRewards.back()->Uid = reward + 1;
    }
    data.achievementProgress.assign(41, 7);
    return data;
}

void WriteSeasonedSave() {
    const std::string folder = Paths::Combine(Folders::Data(), SaveManager::SAVE_FOLDER_NAME);
    Files::CreateFolder(folder);
    const TarvoSerializer serializer;
    FileUtil::SafeSave(Paths::Combine(folder, "cloud"), ToBson(serializer, SeasonedPlayer()));
    // The local record is written too, with its default values, so that a start finds both files
    // in place.
    FileUtil::SafeSave(Paths::Combine(folder, SaveManager::LOCAL_FILE), ToBson(serializer, LocalData()));
}

/// One start, in a fresh process over a folder that already holds the save. Prints its figures on one line.
int MeasureOneStart(const std::string& dataFolder) {
    // The folder must be set before SaveManager::Init, which is to find the save that the parent
    // process wrote there.
    Folders::SetData(dataFolder);
    DeviceStandIn::Install();

    Clock::time_point start = Clock::now();
    SaveManager::Init();
    const double saves = MillisecondsSince(start);

    start = Clock::now();
    // The results are dropped: these calls are made only for the work that a first use causes.
    // Nothing earlier in this function may ask for a catalogue by name, or that work would move
    // out of the timed span.
    Characters::characterData();
    Boards::boardData();
    Upgrades::upgrades();
    Outfits::instance();
    CountryData::GetListOfCountries();
    GlobalColors::buttonColorData();
    const double catalogues = MillisecondsSince(start);

    start = Clock::now();
    Strings::Init(*LocaleData::instance());
    Strings::SetLanguage(Strings::DetermineBestLanguage());
    LegalTextData::instance();
    const double texts = MillisecondsSince(start);
    // Runs after the last start-up figure is taken, so it costs none of them anything. A start
    // that read nothing would look fast; returning 1 makes the parent stop instead of counting it.
    if (InventorySave::coins() != 123'456 || Strings::Get("FREE").empty()) {
        std::fprintf(stderr, "The save or the texts did not load: %d coins, \"%s\".\n", InventorySave::coins(),
                     Strings::Get("FREE").c_str());
        return 1;
    }

    std::vector<double> unchanged;
    std::vector<double> changed;
    std::vector<double> flushes;
    // Turned into bytes once, before the loop, so that the third figure below holds the file's
    // write without the serializing.
    const Bytes cloud = ToBson(TarvoSerializer(), SaveManager::ActiveSaveGame().cloud());
    const std::string scratch = Paths::Combine(Folders::Data(), "flush");
    for (int save = 0; save < SAVES; ++save) {
        start = Clock::now();
        SaveManager::Save();
        unchanged.push_back(MillisecondsSince(start));

        // The new coin makes the record differ from the one just saved, and is added before the
        // clock starts. The save that follows leaves nothing pending, so the next round's first
        // save again finds no change.
        InventorySave::SetCoins(InventorySave::coins() + 1);
        start = Clock::now();
        SaveManager::Save();
        changed.push_back(MillisecondsSince(start));

        start = Clock::now();
        // Writes the same record to a scratch file, leaving the real save alone, to show how much
        // of a changed save is the disk's share.
        FileUtil::SafeSave(scratch, cloud);
        flushes.push_back(MillisecondsSince(start));
    }
    // The parent reads these six numbers by position, so their order must match its columns. They
    // have to be the first thing on standard output; the error message above goes to standard
    // error.
    std::printf("%f %f %f %f %f %f\n", saves, catalogues, texts, Median(unchanged), Median(changed), Median(flushes));
    Frame::ShutDown();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The form in which the program calls itself. It is checked first, so that a child measures
    // one start and never launches children of its own.
    if (argc == 3 && std::string(argv[1]) == "--one-start") {
        return MeasureOneStart(argv[2]);
    }
    const int starts = argc == 2 ? std::atoi(argv[1]) : DEFAULT_STARTS;

    const engine::ScratchFolder dataFolder;
    Folders::SetData(dataFolder.Path());
    // The single quotes keep a program path or folder with spaces in one piece when the shell
    // splits the command.
    const std::string command = "'" + std::string(argv[0]) + "' --one-start '" + dataFolder.Path() + "'";

    std::vector<std::vector<double>> columns(6);
    for (int run = 0; run < starts; ++run) {
        WriteSeasonedSave();  // The start before saved over it.
        FILE* child = ::popen(command.c_str(), "r");
        double figures[6] = {};
        // A child that never started is not read from, and fewer than six numbers count as a
        // failure.
        const bool read = child && std::fscanf(child, "%lf %lf %lf %lf %lf %lf", &figures[0], &figures[1], &figures[2],
                                               &figures[3], &figures[4], &figures[5]) == 6;
        // The order matters: pclose is skipped for a null pipe, but runs before the reading is
        // judged, so that a child with bad output is still waited for. Its result also carries the
        // child's exit code.
        if (!child || ::pclose(child) != 0 || !read) {
            std::fprintf(stderr, "A start failed.\n");
            return 1;
        }
        for (int column = 0; column < 6; ++column) {
            columns[column].push_back(figures[column]);
        }
    }
    // Adds the medians of the three stages, which need not equal the median of the starts' totals.
    const double load = Median(columns[0]) + Median(columns[1]) + Median(columns[2]);
    std::printf("Medians of %d starts, in milliseconds:\n", starts);
    std::printf("  saves %.2f, catalogues %.2f, texts %.2f: %.2f in all\n", Median(columns[0]), Median(columns[1]),
                Median(columns[2]), load);
    // These three are medians of medians: each start has already reduced its 200 saves to one
    // figure.
    std::printf("  a save with no change %.3f; with a change %.3f, of which the file's own write about %.3f\n",
                Median(columns[3]), Median(columns[4]), Median(columns[5]));
    return 0;
}
