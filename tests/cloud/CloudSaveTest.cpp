#include <filesystem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cloud/CloudSave.h"
#include "cloud/storage/CloudWorkingCopy.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Paths.h"
#include "engine/platform/codecs/Deflate.h"
#include "engine/platform/codecs/Digest.h"
#include "engine/platform/web/Web.h"
#include "engine/runtime/text/Encodings.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/time/CDateTime.h"
#include "net/account/Auth.h"
#include "net/backend/ServiceAddresses.h"
#include "net/backend/TarvoWebClient.h"
#include "run/game/Game.h"
#include "save/facades/InventorySave.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/UserSave.h"
#include "save/refresh/AppRefreshHandler.h"
#include "save/store/SaveManager.h"
#include "standin/backend/BackendStandIn.h"
#include "standin/backend/Services.h"
#include "standin/device/DeviceStandIn.h"
#include "standin/device/PhoneAccounts.h"
#include "storage/files/FileUtil.h"
#include "storage/files/SafeFileSystem.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/FrontScreen.h"
#include "support/TestScene.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"

namespace zemlin {
namespace {

const PhoneAccounts::GoogleAccount ANN{.userId = "4711", .displayName = "Ann", .photoUrl = "https://p.example/ann"};
const PhoneAccounts::GoogleAccount BOB{.userId = "4712", .displayName = "Bob", .photoUrl = "https://p.example/bob"};

/// The game on a phone where Ann is signed in to Google, with the backend inside the process.
struct Phone {
    Phone() {
        DeviceStandIn::Install();
        TarvoWebClient::InitAutomatically("zemlin_trekkers");
        BackendStandIn::Install();
        PhoneAccounts::SignInToGoogle(ANN);
        SaveManager::Init();
    }

    /// Also the commit that follows an update, which starts a frame after it.
    void Finish(const RoutineHandle& routine) {
        EXPECT_TRUE(scene.RunUntil([&] { return !routine.IsRunning() && !AppRefreshHandler::refreshInProgress(); }));
        scene.Step(2);
        EXPECT_TRUE(scene.RunUntil([] {
            const Shared<CloudWorkingCopy> copy = CloudSave::workingCopy();
            return !copy || !copy->operationInProcess();
        }));
    }

    void StartUp() { Finish(CoroutineUtil::StartCoroutine(CloudSave::StartUpRoutine())); }
    void SwitchOn() { Finish(CoroutineUtil::StartCoroutine(CloudSave::LoginRoutine(nullptr, true))); }

    /// What a pause does: saves the record and sends it.
    void Pause() {
        SaveManager::Save();
        CloudSave::Commit();
    }

    /// The player's coins come to this, and a pause sends them.
    void SyncCoins(int coins) {
        InventorySave::SetCoins(coins);
        Pause();
    }

    /// The cloud-save service stores what it is sent, but the answer never arrives.
    static void LoseAnswers() {
        Web::Serve(WebAddress::TryParse(std::string(ServiceAddresses::CLOUD_SAVE.defaultValue))->host,
                   Unowned([](const WebRequest& request) {
                       AnswerCloudSaveService(request);
                       return WebReply::Failure("The connection was cut.");
                   }));
    }

    TestScene scene;
};

/// Another phone of the same player: only the backend, and the player's Google account, are left.
void MoveToANewPhone() {
    for (const auto& entry : std::filesystem::directory_iterator(Folders::Data())) {
        if (entry.path().filename() != "standin") {
            std::filesystem::remove_all(entry.path());
        }
    }
    std::filesystem::remove(DeviceStandIn::PathOf("device-id"));
}

/// Nothing left of the last row of a table, the servers included.
void StartOver() {
    for (const auto& entry : std::filesystem::directory_iterator(Folders::Data())) {
        std::filesystem::remove_all(entry.path());
    }
}

TEST(CloudSave, ProgressFollowsThePlayerToANewPhoneWithNoCoinLostOrDoubled) {
    InFreshProcess([] {
        Phone phone;
        InventorySave::SetCoins(500);
        phone.StartUp();
        EXPECT_TRUE(CloudSave::initializedAtStartup());
        EXPECT_EQ(CloudSave::state(), CloudSaveState::Inactive) << "Nothing in the cloud yet, and not switched on.";
        phone.SwitchOn();
        EXPECT_EQ(CloudSave::state(), CloudSaveState::Active);
        EXPECT_FALSE(CloudSave::workingCopy()->isModified()) << "The first commit followed the update.";

        // A pause whose commit loses its answer: the server has the copy, the phone does not know it.
        InventorySave::SetCoins(700);
        SaveManager::Save();
        Phone::LoseAnswers();
        CloudSave::Commit();
        EXPECT_EQ(CloudSave::state(), CloudSaveState::Error);
        EXPECT_EQ(CloudSave::errorState(), CloudSaveErrorState::Offline);
        EXPECT_TRUE(CloudSave::workingCopy()->isModified());
    });
    InFreshProcess([] {
        Phone phone;  // Killed after that pause, started again with the connection back.
        EXPECT_EQ(InventorySave::coins(), 700);
        phone.StartUp();
        EXPECT_EQ(CloudSave::state(), CloudSaveState::Active) << "Its own copy on the server is no conflict.";
        EXPECT_EQ(InventorySave::coins(), 700);
        EXPECT_FALSE(CloudSave::workingCopy()->isModified());
        phone.SyncCoins(760);
    });
    MoveToANewPhone();
    InFreshProcess([] {
        Phone phone;
        EXPECT_EQ(InventorySave::coins(), 0);
        phone.StartUp();
        EXPECT_TRUE(UserSave::cloudSaveEnabled()) << "The peek found the account's progress.";
        EXPECT_EQ(CloudSave::state(), CloudSaveState::Active);
        EXPECT_EQ(InventorySave::coins(), 760);
    });
}

// A record that does not load starts afresh: after a kill that took the file away, or over a file that no longer maps
// to a record. The working copy still knows the revision that the file held, so the start brings it back from the
// cloud, and nothing of the fresh record ever goes up over the player's copy.
TEST(CloudSave, ARecordThatDidNotLoadComesBackFromTheCloudAndIsNeverSentOverIt) {
    const struct {
        const char* damage;
        void (*apply)(const std::string& record);
    } cases[] = {
        {"missing",
         [](const std::string& record) {
             Files::Delete(record);
             Files::Delete(record + FileUtil::OLD_SUFFIX);
         }},
        {"unmappable",
         [](const std::string& record) {
             FileUtil::SafeSave(record, AsBytes("no record at all"));
             Files::Delete(record + FileUtil::OLD_SUFFIX);
         }},
    };
    for (const auto& [damage, apply] : cases) {
        SCOPED_TRACE(damage);
        StartOver();
        InFreshProcess([apply] {
            Phone phone;
            phone.StartUp();
            phone.SwitchOn();
            phone.SyncCoins(500);
            ASSERT_FALSE(CloudSave::workingCopy()->isModified());
            apply(SaveManager::GetCloudFileFullPath());
        });
        InFreshProcess([] {
            Phone phone;
            EXPECT_EQ(InventorySave::coins(), 0) << "The record started afresh.";
            phone.StartUp();
            EXPECT_EQ(InventorySave::coins(), 500);
            EXPECT_EQ(CloudSave::state(), CloudSaveState::Active);
            phone.Pause();
        });
        MoveToANewPhone();
        InFreshProcess([] {
            Phone phone;
            phone.StartUp();
            EXPECT_EQ(InventorySave::coins(), 500) << "The cloud kept the player's copy.";
        });
    }
}

/// Puts the phone in hand away and takes up another of the same player's, or the first one again: each keeps its own
/// files, and both reach the same backend. The first phone in hand is "first".
void TakeUpPhone(const std::string& next) {
    const std::filesystem::path data = Folders::Data();
    const std::filesystem::path pocket = data / "pocket";
    const std::filesystem::path inHand = pocket / "in-hand";
    std::filesystem::create_directories(pocket);
    const std::string current = Files::Exists(inHand.string()) ? Files::ReadText(inHand.string()) : "first";
    const std::filesystem::path deviceId = DeviceStandIn::PathOf("device-id");
    std::filesystem::create_directories(pocket / current);
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        if (entry.path().filename() != "standin" && entry.path().filename() != "pocket") {
            std::filesystem::rename(entry.path(), pocket / current / entry.path().filename());
        }
    }
    if (std::filesystem::exists(deviceId)) {
        std::filesystem::rename(deviceId, pocket / current / "device-id");
    }
    if (std::filesystem::exists(pocket / next)) {
        for (const auto& entry : std::filesystem::directory_iterator(pocket / next)) {
            const bool isId = entry.path().filename() == "device-id";
            std::filesystem::rename(entry.path(), isId ? deviceId : data / entry.path().filename());
        }
    }
    Files::WriteAtomically(inHand.string(), AsBytes(next));
}

// Both phones have synced. The second spends keys, on what the summary does not count, and earns coins; the first,
// whose start changes no byte of the save, takes that copy with no conflict and no word, and keeps the other's coins.
TEST(CloudSave, AStartThatChangesNothingTakesTheOtherPhonesNewerCopyWithoutAConflict) {
    InFreshProcess([] {
        Phone phone;
        phone.StartUp();
        phone.SwitchOn();
        phone.SyncCoins(100);  // Only the coins differ at the other's first sync, which settles it alone.
    });
    TakeUpPhone("second");
    InFreshProcess([] {
        Phone phone;
        phone.StartUp();
        ASSERT_EQ(InventorySave::coins(), 100);
        InventorySave::SetCoins(900);
        InventorySave::SetKeys(2);
        phone.Pause();
        ASSERT_FALSE(CloudSave::workingCopy()->isModified());
    });
    TakeUpPhone("first");
    InFreshProcess([] {
        Phone phone;
        phone.StartUp();
        EXPECT_EQ(CloudSave::state(), CloudSaveState::Active);
        EXPECT_EQ(InventorySave::coins(), 900);
        EXPECT_EQ(InventorySave::keys(), 2);
    });
    TakeUpPhone("second");
    InFreshProcess([] {
        Phone phone;
        phone.StartUp();
        EXPECT_EQ(InventorySave::coins(), 900) << "Nothing went up over it.";
    });
}

// Both phones changed the save, and the first has only more keys, which the second spent: the player chooses. Whichever
// copy loses, its bytes stay beside the save, for support.
TEST(CloudSave, MoreKeysAloneIsTheChoiceOfThePlayerAndTheLosingCopyIsKept) {
    InFreshProcess([] {
        Phone phone;
        phone.StartUp();
        phone.SwitchOn();
        phone.Pause();
    });
    TakeUpPhone("second");
    InFreshProcess([] {
        Phone phone;
        phone.StartUp();
        InventorySave::SetCoins(900);
        InventorySave::SetKeys(2);
        phone.Pause();
    });
    TakeUpPhone("first");
    InFreshProcess([] {
        Phone phone;
        InventorySave::SetCoins(30);  // Played offline, before the start's sync.
        SaveManager::Save();
        const Bytes mine = Files::Read(SaveManager::GetCloudFileFullPath());
        const RoutineHandle start = CoroutineUtil::StartCoroutine(CloudSave::StartUpRoutine());
        ASSERT_TRUE(phone.scene.RunUntil([] { return CloudSave::state() == CloudSaveState::Conflict; }));
        ASSERT_TRUE(CloudSave::conflictResolver());
        EXPECT_EQ(CloudSave::conflictResolver()->resolution(), CloudConflictResolution::NotResolved);
        CloudSave::conflictResolver()->ResolveToTheirs();
        phone.Finish(start);
        EXPECT_TRUE(phone.scene.RunUntil(
            [] { return !AppRefreshHandler::pendingAppRefresh() && !AppRefreshHandler::refreshInProgress(); }));
        EXPECT_EQ(InventorySave::coins(), 900);
        const std::string replaced = SaveManager::GetCloudFileFullPath() + CloudWorkingCopy::REPLACED_SUFFIX;
        ASSERT_TRUE(Files::Exists(replaced));
        EXPECT_EQ(Files::Read(replaced), mine);
    });
}

/// The first phone syncs 100 coins, the second takes them and sends 900, and the first is in hand again.
void SyncBothPhonesWithTheSecondAhead() {
    InFreshProcess([] {
        Phone phone;
        phone.StartUp();
        phone.SwitchOn();
        phone.SyncCoins(100);
    });
    TakeUpPhone("second");
    InFreshProcess([] {
        Phone phone;
        phone.StartUp();
        phone.SyncCoins(900);
    });
    TakeUpPhone("first");
}

// The start takes the other phone's newer copy, and the player leaves the game in the frame between the file's
// replacement and its loading: the pause neither saves the old progress over the new file nor sends it.
TEST(CloudSave, APauseBeforeADownloadIsLoadedNeitherSavesNorSendsTheOldProgress) {
    SyncBothPhonesWithTheSecondAhead();
    InFreshProcess([] {
        Phone phone;
        const RoutineHandle start = CoroutineUtil::StartCoroutine(CloudSave::StartUpRoutine());
        ASSERT_TRUE(phone.scene.RunUntil(
            [] { return AppRefreshHandler::pendingAppRefresh() || AppRefreshHandler::refreshInProgress(); }));
        ASSERT_EQ(InventorySave::coins(), 100) << "Not loaded yet.";
        // A pause, whose own bookkeeping changes the old progress in memory a little first.
        OnboardingSave::SetCurrentSessionCount(OnboardingSave::currentSessionCount() + 1);
        phone.Pause();
        phone.Finish(start);
        EXPECT_EQ(InventorySave::coins(), 900);
    });
    TakeUpPhone("second");
    InFreshProcess([] {
        Phone phone;
        phone.StartUp();
        EXPECT_EQ(InventorySave::coins(), 900);
    });
}

/// Gives every copy that the backend's cloud service holds a newer revision, changed as told: as another phone's commit
/// would, or a server that went wrong.
void ChangeServerCopies(void (*change)(nlohmann::json& item)) {
    const std::string state = DeviceStandIn::PathOf("cloudsave.json");
    nlohmann::json accounts = nlohmann::json::parse(Files::ReadText(state));
    for (auto& [tag, items] : accounts.items()) {
        for (auto& [name, item] : items.items()) {
            item["lastModified"] = item["lastModified"].get<std::int64_t>() + 1000;
            change(item);
        }
    }
    Files::WriteAtomically(state, AsBytes(accounts.dump()));
}

/// Sets an entry of a stored copy's metadata.
void SetMetadata(nlohmann::json& item, const std::string& key, const std::string& value) {
    for (nlohmann::json& entry : item["metadata"]) {
        if (entry[0] == key) {
            entry[1] = value;
            return;
        }
    }
    item["metadata"].push_back(nlohmann::json::array({key, value}));
}

/// A checksummed frame as the save files have, around a payload that is no record.
std::string FramedGarbage() {
    const Bytes payload = ToBytes("not a record");
    Bytes frame(4 + 20 + 4);
    frame[0] = 20;
    const Bytes checksum = Digest::Of(DigestKind::Sha1, payload);
    std::copy(checksum.begin(), checksum.end(), frame.begin() + 4);
    frame[24] = static_cast<std::uint8_t>(payload.size());
    frame.insert(frame.end(), payload.begin(), payload.end());
    return EncodeBase64(frame);
}

// The cloud's copy of the record comes down damaged: without its bytes, as garbage, as a frame around no record, or
// as a small gzip that inflates without end. The update fails, and the phone keeps its file, the copy before it, and
// the player's progress; nothing reports the copy as taken.
TEST(CloudSave, ADamagedDownloadReplacesNothing) {
    const struct {
        const char* damage;
        void (*change)(nlohmann::json& item);
    } cases[] = {
        {"no data", [](nlohmann::json& item) { item.erase("data"); }},
        {"garbage",
         [](nlohmann::json& item) {
             item["data"] = EncodeBase64(ToBytes("garbage"));
             SetMetadata(item, "zipped", "false");
         }},
        {"no record",
         [](nlohmann::json& item) {
             item["data"] = FramedGarbage();
             SetMetadata(item, "zipped", "false");
         }},
        {"gzip bomb",
         [](nlohmann::json& item) {
             item["data"] = EncodeBase64(Deflate(Bytes(std::size_t{64} << 20, 0), DeflateFormat::Gzip, 9));
             SetMetadata(item, "zipped", "true");
         }},
    };
    for (const auto& [damage, change] : cases) {
        SCOPED_TRACE(damage);
        StartOver();
        InFreshProcess([change] {
            Phone phone;
            phone.StartUp();
            phone.SwitchOn();
            phone.SyncCoins(500);
            SaveManager::Save();  // Nothing changed: no write.
            ChangeServerCopies(change);
        });
        InFreshProcess([] {
            Phone phone;
            const std::string record = SaveManager::GetCloudFileFullPath();
            const Bytes file = Files::Read(record);
            phone.StartUp();
            EXPECT_EQ(Files::Exists(record) ? Files::Read(record) : Bytes(), file);
            EXPECT_TRUE(FileUtil::TryLoadFile(record + FileUtil::OLD_SUFFIX, {})) << "The copy before it is whole.";
            for (const char* leftover : {CloudWorkingCopy::TEMP_SUFFIX, CloudWorkingCopy::BAK_SUFFIX}) {
                EXPECT_FALSE(Files::Exists(record + leftover)) << leftover;
            }
            EXPECT_EQ(InventorySave::coins(), 500);
            EXPECT_TRUE(CloudSave::workingCopy()->isOutOfDate()) << "The server's copy is not taken for the phone's.";
            SaveManager::Save();
        });
        InFreshProcess([] {
            Phone phone;
            EXPECT_EQ(InventorySave::coins(), 500);
        });
    }
}

/// Puts a copy of an item of that name beside each account's, as another installation would have sent it.
void AddServerCopy(const std::string& name, std::string_view data) {
    const std::string state = DeviceStandIn::PathOf("cloudsave.json");
    nlohmann::json accounts = nlohmann::json::parse(Files::ReadText(state));
    for (auto& [tag, items] : accounts.items()) {
        // A list of pairs, as the stand-in keeps it: braces alone would make an object of it.
        nlohmann::json metadata = nlohmann::json::array();
        metadata.push_back(nlohmann::json::array({"version", "0"}));
        metadata.push_back(nlohmann::json::array({"installation", "elsewhere"}));
        metadata.push_back(nlohmann::json::array({"zipped", "false"}));
        items[name] = {
            {"lastModified", 1'700'000'000'000}, {"metadata", metadata}, {"data", EncodeBase64(AsBytes(data))}};
    }
    Files::WriteAtomically(state, AsBytes(accounts.dump()));
}

// A server that names items after the phone's other files, the bookkeeping, or paths that lead elsewhere: none of them
// becomes a file, none is sent back, and the player's record syncs on as before.
TEST(CloudSave, ItemsThatTheServerNamesAfterOtherFilesNeverBecomeFiles) {
    const char* const names[] = {"local", ".cloudsave", "./x", "../x", "cloudA7_old", "cloudA7.cloudtemp", "Cloud7"};
    InFreshProcess([&] {
        Phone phone;
        phone.StartUp();
        phone.SwitchOn();
        phone.SyncCoins(500);
        for (const char* name : names) {
            AddServerCopy(name, "junk");
        }
    });
    InFreshProcess([&] {
        Phone phone;
        const std::string local = SaveManager::LOCAL_FILE_PATH();
        const Bytes localFile = Files::Read(local);
        phone.StartUp();
        EXPECT_EQ(CloudSave::state(), CloudSaveState::Active);
        EXPECT_EQ(Files::Read(local), localFile);
        EXPECT_FALSE(Files::Exists(Paths::Combine(Folders::Data(), "x")));
        EXPECT_FALSE(Files::Exists(Paths::Combine(SaveManager::SAVE_PATH(), "x")));
        EXPECT_FALSE(Files::Exists(Paths::Combine(SaveManager::SAVE_PATH(), "Cloud7")));
        EXPECT_EQ(CloudSave::workingCopy()->GetFiles(),
                  std::vector<std::string>{Paths::Name(SaveManager::GetCloudFileFullPath())});
        phone.SyncCoins(600);
        EXPECT_EQ(CloudSave::state(), CloudSaveState::Active);
        EXPECT_FALSE(CloudSave::workingCopy()->isModified());
    });
    MoveToANewPhone();
    InFreshProcess([] {
        Phone phone;
        phone.StartUp();
        EXPECT_EQ(InventorySave::coins(), 600);
    });
}

// Two synced files both changed here and in the cloud. The popups show the conflict of the account's record; the other
// keeps this phone's copy, so that the update does not wait for a choice that nobody is asked for.
TEST(CloudSave, AConflictThatThePopupsDoNotShowKeepsThisPhonesCopy) {
    InFreshProcess([] {
        Phone phone;
        phone.StartUp();
        phone.SwitchOn();
        phone.SyncCoins(100);
        const std::string other = Paths::Combine(SaveManager::SAVE_PATH(), "cloudOTHER");
        Files::WriteAtomically(other, AsBytes("mine"));
        CloudSave::workingCopy()->Add(other);
        ChangeServerCopies([](nlohmann::json& item) { SetMetadata(item, "installation", "elsewhere"); });
        AddServerCopy("cloudOTHER", "theirs");
        InventorySave::SetCoins(150);
        SaveManager::Save();
    });
    InFreshProcess([] {
        Phone phone;
        const RoutineHandle start = CoroutineUtil::StartCoroutine(CloudSave::StartUpRoutine());
        ASSERT_TRUE(phone.scene.RunUntil([&] {
            const Shared<CloudWorkingCopy> copy = CloudSave::workingCopy();
            return !start.IsRunning() && copy && !copy->operationInProcess();
        }));
        EXPECT_EQ(AsText(Files::Read(Paths::Combine(SaveManager::SAVE_PATH(), "cloudOTHER"))), "mine");
        EXPECT_NE(CloudSave::state(), CloudSaveState::Conflict) << "Equal summaries take the cloud's copy.";
    });
}

// The other phone's newer copy cannot replace this phone's file: nothing syncs, since commits wait for an update that
// keeps failing, and the state says so instead of Active.
TEST(CloudSave, AnUpdateThatCannotApplyIsAnError) {
    SyncBothPhonesWithTheSecondAhead();
    InFreshProcess([] {
        Phone phone;
        const std::string record = SaveManager::GetCloudFileFullPath();
        std::filesystem::create_directory(record + CloudWorkingCopy::BAK_SUFFIX);  // The file cannot be moved aside.
        phone.StartUp();
        EXPECT_EQ(CloudSave::state(), CloudSaveState::Error);
        EXPECT_EQ(CloudSave::errorState(), CloudSaveErrorState::Offline);
        CloudSave::Commit();
        EXPECT_EQ(CloudSave::state(), CloudSaveState::Error) << "A refused commit changes nothing of that.";
    });
}

// On a phone that nobody is signed in to, the start tries a silent sign-in, then the prompt, which the player closes.
// Neither is a failure, and with no account to log in with, the look at the cloud copy is not tried: the player sees
// no error, the cloud save stays off, and the next start, which remembers the closed prompt, does not prompt again.
TEST(CloudSave, APhoneWithoutAnAccountStartsWithoutErrors) {
    for (int start = 0; start < 2; ++start) {
        InFreshProcess([&] {
            Phone phone;
            PhoneAccounts::SignInToGoogle(std::nullopt);
            const CapturedConsole console;
            phone.StartUp();
            EXPECT_EQ(console.Texts(ConsoleKind::Error), std::vector<std::string>()) << start;
            EXPECT_EQ(console.CountOf("[GoogleSignIn] Not signed in: 4: Sign in required"), 1) << start;
            EXPECT_EQ(console.CountOf("[GoogleSignIn] Not signed in: 12501: The player closed the sign-in."),
                      start == 0 ? 1 : 0);
            EXPECT_EQ(CloudSave::state(), CloudSaveState::Inactive);
            EXPECT_FALSE(Auth::isLoggedIn());
            EXPECT_FALSE(UserSave::hasCloudSaveSuccessfullyPeeked());
            SaveManager::Save();
        });
    }
}

// On such a phone the player asks to save to the cloud and closes the sign-in, which has nobody to offer: cloud saving
// stays off, the routine ends for the popup that waits on it, and neither this start nor the next logs an error.
TEST(CloudSave, ASwitchOnThatSignsNobodyInLeavesCloudSavingOff) {
    InFreshProcess([] {
        Phone phone;
        PhoneAccounts::SignInToGoogle(std::nullopt);
        const CapturedConsole console;
        phone.StartUp();
        phone.Finish(CoroutineUtil::StartCoroutine(CloudSave::LoginRoutine(nullptr, false)));
        EXPECT_EQ(console.Texts(ConsoleKind::Error), std::vector<std::string>());
        EXPECT_EQ(console.CountOf("[GoogleSignIn] Not signed in: 12501: The player closed the sign-in."), 2)
            << "The start's prompt and the player's own.";
        EXPECT_EQ(CloudSave::state(), CloudSaveState::Inactive);
        EXPECT_FALSE(UserSave::cloudSaveEnabled());
        EXPECT_FALSE(CloudSave::loginRoutineInProgress());
        EXPECT_FALSE(CloudSave::operationInProgress());
        SaveManager::Save();
    });
    InFreshProcess([] {
        Phone phone;
        PhoneAccounts::SignInToGoogle(std::nullopt);
        const CapturedConsole console;
        phone.StartUp();
        EXPECT_EQ(console.Texts(ConsoleKind::Error), std::vector<std::string>());
        EXPECT_EQ(CloudSave::state(), CloudSaveState::Inactive);
        EXPECT_FALSE(UserSave::cloudSaveEnabled());
    });
}

TEST(CloudSave, APausedGameCommitsNothingWhileInConflictOrWithNothingChanged) {
    Phone phone;
    phone.StartUp();
    phone.SwitchOn();
    const auto revision = [] { return CloudSave::workingCopy()->metadata().items.begin()->second.revision; };
    const std::optional<std::string> first = revision();
    ASSERT_TRUE(first);
    CloudSave::Commit();
    EXPECT_EQ(revision(), first) << "Nothing changed.";

    InventorySave::SetCoins(20);
    SaveManager::Save();
    CloudSave::SetState(CloudSaveState::Conflict);
    CloudSave::Commit();
    EXPECT_EQ(revision(), first) << "Not over a copy that the player has yet to choose between.";
    CloudSave::SetState(CloudSaveState::Active);
    CloudSave::Commit();
    EXPECT_NE(revision(), first);
    EXPECT_FALSE(CloudSave::workingCopy()->isModified());
}

TEST(CloudSave, SwitchingOffAsOptedOutSignsOutAndStaysOffAtTheNextStart) {
    InFreshProcess([] {
        Phone phone;
        phone.StartUp();
        phone.SwitchOn();
        const auto disabled = phone.scene.Record(CloudSave::onCloudSaveDisabled);
        CloudSave::Disable(true);
        EXPECT_EQ(CloudSave::state(), CloudSaveState::OptedOut);
        EXPECT_FALSE(CloudSave::workingCopyCreated());
        EXPECT_EQ(disabled.Count(), 1);
        SaveManager::Save();
    });
    InFreshProcess([] {
        Phone phone;
        phone.StartUp();
        EXPECT_EQ(CloudSave::state(), CloudSaveState::OptedOut);
        EXPECT_TRUE(UserSave::cloudSaveEverEnabled());
    });
}

// An opted-out player's record is damaged, and an older copy takes its place: the start makes no working copy of it,
// and no pause sends anything.
TEST(CloudSave, AnOptedOutPlayerUploadsNothingEvenAfterADamagedRecord) {
    InFreshProcess([] {
        Phone phone;
        phone.StartUp();
        phone.SwitchOn();
        phone.SyncCoins(100);
        CloudSave::Disable(true);
        InventorySave::SetCoins(200);
        SaveManager::Save();
        Files::WriteAtomically(SaveManager::GetCloudFileFullPath(), AsBytes("damaged"));
    });
    const std::string server = Files::ReadText(DeviceStandIn::PathOf("cloudsave.json"));
    InFreshProcess([] {
        Phone phone;
        EXPECT_EQ(InventorySave::coins(), 100) << "The copy before the damaged one.";
        phone.StartUp();
        EXPECT_EQ(CloudSave::state(), CloudSaveState::OptedOut);
        EXPECT_FALSE(CloudSave::workingCopyCreated());
        phone.SyncCoins(300);
    });
    EXPECT_EQ(Files::ReadText(DeviceStandIn::PathOf("cloudsave.json")), server) << "Nothing reached the cloud.";
}

TEST(CloudSave, DamagedBookkeepingStartsAfreshAndLosesNoProgress) {
    InFreshProcess([] {
        Phone phone;
        phone.StartUp();
        phone.SwitchOn();
        phone.SyncCoins(300);
    });
    const std::string bookkeeping = Paths::Combine(
        Folders::Data(), std::string(SaveManager::SAVE_FOLDER_NAME) + "/" + CloudWorkingCopy::METADATA_FILE);
    ASSERT_TRUE(Files::Exists(bookkeeping));
    Files::WriteAtomically(bookkeeping, AsBytes("junk"));
    InFreshProcess([] {
        Phone phone;
        phone.StartUp();
        EXPECT_TRUE(CloudSave::workingCopyCreated());
        EXPECT_EQ(CloudSave::state(), CloudSaveState::Active) << "The same copy on both sides settles by itself.";
        EXPECT_EQ(InventorySave::coins(), 300);
    });
}

// Another account on the phone: the bookkeeping of the first one must go before the second may sync. When the disk
// refuses to let it go, cloud saving fails for now instead of opening the same bookkeeping again and again.
TEST(CloudSave, AnotherAccountOnADiskThatKeepsTheOldBookkeepingFailsWithoutSyncing) {
    InFreshProcess([] {
        Phone phone;
        phone.StartUp();
        phone.SwitchOn();
        SaveManager::Save();
    });
    const std::string bookkeeping = Paths::Combine(
        Folders::Data(), std::string(SaveManager::SAVE_FOLDER_NAME) + "/" + CloudWorkingCopy::METADATA_FILE);
    ASSERT_TRUE(Files::Exists(bookkeeping));
    Files::CreateFolder(bookkeeping + SafeFileSystem::TEMP_SUFFIX);  // Nothing can be written over it.
    InFreshProcess([] {
        Phone phone;
        PhoneAccounts::SignInToGoogle(BOB);
        phone.StartUp();
        EXPECT_FALSE(CloudSave::workingCopyCreated());
        EXPECT_EQ(CloudSave::state(), CloudSaveState::Error);
        EXPECT_EQ(CloudSave::errorState(), CloudSaveErrorState::Offline);
    });
}

// Back from the background on the front screen: the resume sync waits out the interval since the last sync. A last sync
// that lies ahead of the clock, which has been set back since, counts as long past.
TEST(CloudSave, AResumeSyncsOnceTheIntervalHasPassedOrTheClockWentBackBeforeTheLastSync) {
    InFreshProcess([] {
        Phone phone;
        AnswerFirstLaunchQuestions();
        phone.StartUp();
        phone.SwitchOn();
        phone.scene.Spawn("Interface");
        phone.scene.Add<Game>();
        phone.scene.Step();
        Navigation::PushScreen(UIScreens::FRONT_SCREEN);
        ASSERT_TRUE(phone.scene.RunUntil([&] { return !Navigation::IsShowingPopup(); }));
        const auto updates = phone.scene.Record(CloudSave::onCloudSaveUpdateStart);

        CloudSave::StartAppResume();
        phone.scene.Step(10);
        EXPECT_TRUE(CloudSave::appResumeRoutineInProgress()) << "The last sync was moments ago.";
        EXPECT_EQ(updates.Count(), 0);

        UserSave::SetLatestSuccessfulCloudSaveSyncTime(CDateTime::UtcNow() + Duration::Days(365));
        EXPECT_TRUE(phone.scene.RunUntil([] { return !CloudSave::appResumeRoutineInProgress(); }));
        EXPECT_EQ(updates.Count(), 1);
    });
}

TEST(CloudSave, ReadsTheDataVersionAndTimingBucketsAsTheServerExpects) {
    DeviceStandIn::Install();
    const struct {
        const char* version;
        std::int32_t dataVersion;
    } versions[] = {{"2.3.11", 2'003'011}, {"2.3", 0}, {"1.2.3.4", 0}, {"1.1000.0", 0}, {"0.0.0", 0}};
    for (const auto& [version, dataVersion] : versions) {
        EXPECT_EQ(CloudSave::GetDataVersion(version), dataVersion) << version;
    }
    const struct {
        double seconds;
        const char* bucket;
    } buckets[] = {{0.4, "0-1"}, {9.99, "9-10"}, {10, ">10"}, {3, "3-4"}};
    for (const auto& [seconds, bucket] : buckets) {
        EXPECT_EQ(CloudSave::PutInSecondBucket(Duration::Seconds(seconds)), bucket) << seconds;
    }
}

}  // namespace
}  // namespace zemlin
