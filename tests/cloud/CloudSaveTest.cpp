#include <filesystem>

#include <gtest/gtest.h>

#include "cloud/CloudSave.h"
#include "cloud/storage/CloudWorkingCopy.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Paths.h"
#include "engine/platform/web/Web.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/time/CDateTime.h"
#include "net/account/Auth.h"
#include "net/backend/ServiceAddresses.h"
#include "net/backend/TarvoWebClient.h"
#include "run/game/Game.h"
#include "save/facades/InventorySave.h"
#include "save/facades/UserSave.h"
#include "save/refresh/AppRefreshHandler.h"
#include "save/store/SaveManager.h"
#include "standin/backend/BackendStandIn.h"
#include "standin/backend/Services.h"
#include "standin/device/DeviceStandIn.h"
#include "standin/device/PhoneAccounts.h"
#include "storage/files/SafeFileSystem.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/FrontScreen.h"
#include "support/TestScene.h"
#include "ui/UIScreenController.h"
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
        InventorySave::SetCoins(760);
        SaveManager::Save();
        CloudSave::Commit();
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

TEST(CloudSave, DamagedBookkeepingStartsAfreshAndLosesNoProgress) {
    InFreshProcess([] {
        Phone phone;
        phone.StartUp();
        phone.SwitchOn();
        InventorySave::SetCoins(300);
        SaveManager::Save();
        CloudSave::Commit();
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
        const Ref<UIScreenController> screens = phone.scene.Spawn<UIScreenController>("Interface");
        phone.scene.Add<Game>();
        phone.scene.Step();
        screens->PushScreen(UIScreens::FRONT_SCREEN);
        ASSERT_TRUE(phone.scene.RunUntil([&] { return !screens->isShowingPopup(); }));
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
