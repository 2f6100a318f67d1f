#include <filesystem>

#include <gtest/gtest.h>

#include "cloud/CloudSave.h"
#include "cloud/storage/CloudWorkingCopy.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Paths.h"
#include "engine/platform/web/Web.h"
#include "foundation/frames/CoroutineUtil.h"
#include "net/account/Auth.h"
#include "net/backend/ServiceAddresses.h"
#include "net/backend/TarvoWebClient.h"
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
#include "support/TestScene.h"

namespace zemlin {
namespace {

const PhoneAccounts::GoogleAccount ANN{.userId = "4711", .displayName = "Ann", .photoUrl = "https://p.example/ann"};
const PhoneAccounts::GoogleAccount BOB{.userId = "4712", .displayName = "Bob", .photoUrl = "https://p.example/bob"};

/// The game on a phone where Ann is signed in to Google, with the backend inside the process.
struct Game {
    Game() {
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
        Game game;
        InventorySave::SetCoins(500);
        game.StartUp();
        EXPECT_TRUE(CloudSave::initializedAtStartup());
        EXPECT_EQ(CloudSave::state(), CloudSaveState::Inactive) << "Nothing in the cloud yet, and not switched on.";
        game.SwitchOn();
        EXPECT_EQ(CloudSave::state(), CloudSaveState::Active);
        EXPECT_FALSE(CloudSave::workingCopy()->isModified()) << "The first commit followed the update.";

        // A pause whose commit loses its answer: the server has the copy, the phone does not know it.
        InventorySave::SetCoins(700);
        SaveManager::Save();
        Game::LoseAnswers();
        CloudSave::Commit();
        EXPECT_EQ(CloudSave::state(), CloudSaveState::Error);
        EXPECT_EQ(CloudSave::errorState(), CloudSaveErrorState::Offline);
        EXPECT_TRUE(CloudSave::workingCopy()->isModified());
    });
    InFreshProcess([] {
        Game game;  // Killed after that pause, started again with the connection back.
        EXPECT_EQ(InventorySave::coins(), 700);
        game.StartUp();
        EXPECT_EQ(CloudSave::state(), CloudSaveState::Active) << "Its own copy on the server is no conflict.";
        EXPECT_EQ(InventorySave::coins(), 700);
        EXPECT_FALSE(CloudSave::workingCopy()->isModified());
        InventorySave::SetCoins(760);
        SaveManager::Save();
        CloudSave::Commit();
    });
    MoveToANewPhone();
    InFreshProcess([] {
        Game game;
        EXPECT_EQ(InventorySave::coins(), 0);
        game.StartUp();
        EXPECT_TRUE(UserSave::cloudSaveEnabled()) << "The peek found the account's progress.";
        EXPECT_EQ(CloudSave::state(), CloudSaveState::Active);
        EXPECT_EQ(InventorySave::coins(), 760);
    });
}

/// The errors logged since the console was captured begin with these texts, in this order, and there are no others.
void ExpectErrors(const CapturedConsole& console, const std::vector<std::string_view>& beginnings) {
    const std::vector<std::string> errors = console.Texts(ConsoleKind::Error);
    ASSERT_EQ(errors.size(), beginnings.size()) << testing::PrintToString(errors);
    for (std::size_t index = 0; index < errors.size(); ++index) {
        EXPECT_TRUE(errors[index].starts_with(beginnings[index])) << errors[index];
    }
}

constexpr std::string_view SILENT_SIGN_IN_FAILED = "[GoogleSignIn] Error signing in: 4: Sign in required";
constexpr std::string_view PROMPT_CLOSED = "[GoogleSignIn] Error signing in: 12501: The player closed the sign-in.";
constexpr std::string_view NO_PLATFORM_ACCOUNT =
    "Authentication failed: TarvoAuth error 1: Could not authenticate, because user is not logged in";

// On a phone that nobody is signed in to, the start tries a silent sign-in, then the prompt, which the player closes;
// the look at the cloud copy then tries once more, silently, and finds no account to log in with. Those are all the
// errors, the cloud save stays off, and the next start, which remembers the closed prompt, does not prompt again.
TEST(CloudSave, APhoneWithoutAnAccountLogsOnlyTheSignInsAndTheLookThatFail) {
    const std::string lookFailed = "[CloudServer2] " + std::string(NO_PLATFORM_ACCOUNT);
    const std::string metadataFailed =
        "[CloudWorkingCopy] Update metadata failed: UpdateMetadataAsync failed with error: " +
        std::string(NO_PLATFORM_ACCOUNT);
    InFreshProcess([&] {
        Game game;
        PhoneAccounts::SignInToGoogle(std::nullopt);
        const CapturedConsole console;
        game.StartUp();
        ExpectErrors(console,
                     {SILENT_SIGN_IN_FAILED, PROMPT_CLOSED, SILENT_SIGN_IN_FAILED, lookFailed, metadataFailed});
        EXPECT_EQ(CloudSave::state(), CloudSaveState::Inactive);
        EXPECT_FALSE(Auth::isLoggedIn());
        EXPECT_FALSE(UserSave::hasCloudSaveSuccessfullyPeeked());
        SaveManager::Save();
    });
    InFreshProcess([&] {
        Game game;
        PhoneAccounts::SignInToGoogle(std::nullopt);
        const CapturedConsole console;
        game.StartUp();
        ExpectErrors(console, {SILENT_SIGN_IN_FAILED, SILENT_SIGN_IN_FAILED, lookFailed, metadataFailed});
    });
}

TEST(CloudSave, APausedGameCommitsNothingWhileInConflictOrWithNothingChanged) {
    Game game;
    game.StartUp();
    game.SwitchOn();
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
        Game game;
        game.StartUp();
        game.SwitchOn();
        const auto disabled = game.scene.Record(CloudSave::onCloudSaveDisabled);
        CloudSave::Disable(true);
        EXPECT_EQ(CloudSave::state(), CloudSaveState::OptedOut);
        EXPECT_FALSE(CloudSave::workingCopyCreated());
        EXPECT_EQ(disabled.Count(), 1);
        SaveManager::Save();
    });
    InFreshProcess([] {
        Game game;
        game.StartUp();
        EXPECT_EQ(CloudSave::state(), CloudSaveState::OptedOut);
        EXPECT_TRUE(UserSave::cloudSaveEverEnabled());
    });
}

TEST(CloudSave, DamagedBookkeepingStartsAfreshAndLosesNoProgress) {
    InFreshProcess([] {
        Game game;
        game.StartUp();
        game.SwitchOn();
        InventorySave::SetCoins(300);
        SaveManager::Save();
        CloudSave::Commit();
    });
    const std::string bookkeeping = Paths::Combine(
        Folders::Data(), std::string(SaveManager::SAVE_FOLDER_NAME) + "/" + CloudWorkingCopy::METADATA_FILE);
    ASSERT_TRUE(Files::Exists(bookkeeping));
    Files::WriteAtomically(bookkeeping, AsBytes("junk"));
    InFreshProcess([] {
        Game game;
        game.StartUp();
        EXPECT_TRUE(CloudSave::workingCopyCreated());
        EXPECT_EQ(CloudSave::state(), CloudSaveState::Active) << "The same copy on both sides settles by itself.";
        EXPECT_EQ(InventorySave::coins(), 300);
    });
}

// Another account on the phone: the bookkeeping of the first one must go before the second may sync. When the disk
// refuses to let it go, cloud saving fails for now instead of opening the same bookkeeping again and again.
TEST(CloudSave, AnotherAccountOnADiskThatKeepsTheOldBookkeepingFailsWithoutSyncing) {
    InFreshProcess([] {
        Game game;
        game.StartUp();
        game.SwitchOn();
        SaveManager::Save();
    });
    const std::string bookkeeping = Paths::Combine(
        Folders::Data(), std::string(SaveManager::SAVE_FOLDER_NAME) + "/" + CloudWorkingCopy::METADATA_FILE);
    ASSERT_TRUE(Files::Exists(bookkeeping));
    Files::CreateFolder(bookkeeping + SafeFileSystem::TEMP_SUFFIX);  // Nothing can be written over it.
    InFreshProcess([] {
        Game game;
        PhoneAccounts::SignInToGoogle(BOB);
        game.StartUp();
        EXPECT_FALSE(CloudSave::workingCopyCreated());
        EXPECT_EQ(CloudSave::state(), CloudSaveState::Error);
        EXPECT_EQ(CloudSave::errorState(), CloudSaveErrorState::Offline);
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
