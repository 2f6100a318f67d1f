#include <csignal>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "engine/platform/Files.h"
#include "engine/platform/web/Web.h"
#include "net/backend/OnlineSettings.h"
#include "net/backend/ServiceAddresses.h"
#include "net/backend/TarvoAuth.h"
#include "net/backend/TarvoWebClient.h"
#include "net/device/DeviceUtility.h"
#include "standin/backend/BackendStandIn.h"
#include "standin/device/DeviceStandIn.h"
#include "storage/files/SafeFileSystem.h"
#include "storage/mapper/TarvoSerializer.h"
#include "storage/objects/FileStorage.h"
#include "support/ChildProgram.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using testing::HasSubstr;

struct Prices {
    static void Describe(TypeBuilder<Prices>& type) { type.Field("board", &Prices::board); }

    int board = 300;
};

/// The real program, on a folder of its own and a free port, and a phone in this process that trusts it or not.
class ZemlinBackendTest : public testing::Test, public Object {
protected:
    // Port 0 lets the system choose, so the address is known only from game.json, which is read
    // after the server has announced itself. A server that stays silent is killed first, so that
    // Wait can return with its errors.
    ZemlinBackendTest() {
        if (!server.AwaitText("Serving the backend at")) {
            server.Signal(SIGKILL);
            ADD_FAILURE() << "It never started serving. " << server.Wait().errors;
        }
        const auto configuration = nlohmann::json::parse(Files::ReadText(folder / "game.json"));
        url = configuration.at("backend").at("url");
        certificate = configuration.at("backend").at("certificate");
    }

    /// Sends what the stand-in here would answer to the program instead, as `--backend` does.
    void StartPhone(bool trustsTheServer) {
        DeviceStandIn::Install();
        BackendStandIn::Install();
        TarvoWebClient::InitAutomatically("zemlin_trekkers");
        // The certificate is passed as a file path; an empty one means that the phone does not
        // trust the server.
        Web::ForwardServedHosts(url, trustsTheServer ? certificate : "");
    }

    // Starts as a failure without an error, which is also what LogIn returns when the callback
    // never runs.
    struct Outcome {
        bool succeeded = false;
        std::optional<Backend::Error> error;
    };

    Outcome LogIn(TarvoAuth& account) {
        Outcome outcome;
        const RoutineHandle routine =
            account.AuthenticateAsync({this, [&](bool succeeded, const auto& error) { outcome = {succeeded, error}; }});
        // The log-in advances only while the scene runs. The limit of 30 s turns a hang into a
        // failure of the test.
        EXPECT_TRUE(scene.RunUntil([&] { return !routine.IsRunning(); }, 30s)) << "hangs";
        return outcome;
    }

    // The storage and the account share one serializer. The list of platforms is empty, so the
    // log-in goes through the accounts service alone.
    static Shared<TarvoAuth> NewAccount() {
        const auto json = MakeShared<TarvoSerializer>();
        const auto storage =
            MakeShared<JsonFileStorage>(MakeShared<SafeFileSystem>(DeviceUtility::GetUserDataPath()), json);
        return MakeShared<TarvoAuth>(WebAddress::TryParse(ServiceAddresses::ACCOUNTS.Get()), storage, true, json,
                                     std::vector<Shared<ITarvoAuthPlatform>>());
    }

    // The folder must stay declared before the server, whose arguments use its path: members are
    // built in this order and destroyed in reverse.
    const ScratchFolder folder;
    ChildProgram server{
        {"zemlin-backend", {"--data-dir", folder.Path(), "--port", "0", "--setting", "greeting=hello"}}};
    std::string url;
    std::string certificate;
    TestScene scene;
};

TEST_F(ZemlinBackendTest, LogsInAndServesSettingsOverHttpsToAPhoneThatTrustsIt) {
    StartPhone(true);
    const auto account = NewAccount();
    const Outcome login = LogIn(*account);
    ASSERT_TRUE(login.succeeded) << (login.error ? login.error->ToString() : "");
    EXPECT_EQ(account->state(), TarvoAuthState::Authorized);
    EXPECT_FALSE(account->tarvoTag().empty());
    EXPECT_THAT(Files::ReadText(folder / "standin/accounts.json"), HasSubstr(account->accessToken()));
    EXPECT_FALSE(Files::Exists(DeviceStandIn::PathOf("accounts.json"))) << "answered here, not by the program";

    const auto settings = MakeShared<Backend::OnlineSettings<Prices>>(
        WebAddress::TryParse(ServiceAddresses::SETTINGS.Get()), std::nullopt, MakeShared<TarvoSerializer>());
    // Recording starts before the download does, so that its event cannot be missed.
    const auto downloads = scene.Record(settings->downloaded);
    const RoutineHandle download = settings->Download();
    ASSERT_TRUE(scene.RunUntil([&] { return !download.IsRunning(); }, 30s));
    EXPECT_EQ(downloads.Count(), 1);
    EXPECT_EQ(settings->data()->board, 300);

    // The log is complete only once the program has ended. Status 0 also shows that it handles the
    // signal and does not die of it.
    server.Signal(SIGTERM);
    const ProgramOutcome served = server.Wait();
    EXPECT_EQ(served.status, 0) << served.errors;
    EXPECT_THAT(served.output, HasSubstr("200 POST accounts.zemlin.example/api/v3/user/"));
    EXPECT_THAT(served.output, HasSubstr("200 GET settings.zemlin.example/api/v2/settings"));
}

TEST_F(ZemlinBackendTest, RefusesALoginWhereItsCertificateIsNotTrusted) {
    StartPhone(false);
    const auto account = NewAccount();
    const Outcome login = LogIn(*account);
    EXPECT_FALSE(login.succeeded);
    ASSERT_TRUE(login.error);
    EXPECT_EQ(login.error->category, "HTTP");
    // No HTTP reply arrives when the certificate is refused, so there is no status to report and
    // the code is 0.
    EXPECT_EQ(login.error->code, 0);
    EXPECT_THAT(login.error->message, HasSubstr("Authenticate request failed: "));
    EXPECT_EQ(account->state(), TarvoAuthState::Error);
    EXPECT_FALSE(Files::Exists(folder / "standin/accounts.json"));
}

TEST_F(ZemlinBackendTest, PointsAGameAtItselfThroughAConfigurationFile) {
    const ProgramOutcome game = Drive(
        "do download-settings\nuntil setting.greeting == hello within 30\n"
        "expect setting.ad_button_save_me_always_on == false\n",
        {"--config", folder / "game.json"});
    EXPECT_EQ(game.status, 0) << game.errors;

    const std::string firstCertificate = Files::ReadText(certificate);
    struct stat key = {};
    ASSERT_EQ(stat((folder / "key.pem").c_str(), &key), 0);
    // The mask drops the file type and keeps the permissions: 0100600 becomes 0600, which lets
    // only the owner read and write the private key.
    EXPECT_EQ(key.st_mode & 0777, 0600);

    server.Signal(SIGINT);
    // Waiting here keeps two servers from using the folder at once. The second start must keep the
    // certificate, or games that trust the first one would refuse it.
    EXPECT_EQ(server.Wait().status, 0);
    ChildProgram again({"zemlin-backend", {"--data-dir", folder.Path(), "--port", "0"}});
    ASSERT_TRUE(again.AwaitText("Serving the backend at"));
    EXPECT_EQ(Files::ReadText(certificate), firstCertificate) << "kept from the first start";
}

}  // namespace
}  // namespace zemlin
