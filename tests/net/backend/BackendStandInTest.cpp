#include <gtest/gtest.h>

#include "ScriptedService.h"
#include "engine/platform/Files.h"
#include "net/backend/ServiceAddresses.h"
#include "net/backend/TarvoAuth.h"
#include "net/device/DeviceUtility.h"
#include "standin/backend/BackendStandIn.h"
#include "storage/files/SafeFileSystem.h"
#include "storage/mapper/TarvoSerializer.h"
#include "storage/objects/FileStorage.h"

namespace zemlin {
namespace {

// A signed-in Google user whose identity and signature are both the given id, so two objects with
// the same id count as the same person.
struct GoogleUser : ITarvoAuthPlatform {
    explicit GoogleUser(std::string user) : id(std::move(user)) {}

    std::string name() const override { return "Google"; }
    std::optional<Identity> value() const override { return Identity{{"googleId", id}}; }
    std::optional<std::string> signature() const override { return id; }
    RoutineHandle UpdateAsync() override { return {}; }

    std::string id;
};

class BackendStandInTest : public testing::Test, public ScriptedService {
protected:
    BackendStandInTest() { BackendStandIn::Install(); }

    /// Anonymous without a user.
    Shared<TarvoAuth> NewPhone(const char* user = nullptr) {
        // The counter gives every phone its own folder. With a shared one, a new phone could find
        // the login that an earlier phone saved.
        const auto json = MakeShared<TarvoSerializer>();
        const auto folder = MakeShared<SafeFileSystem>(DeviceUtility::GetUserDataPath() + "/" + ToText(++_phones));
        std::vector<Shared<ITarvoAuthPlatform>> platforms;
        if (user) {
            platforms.push_back(MakeShared<GoogleUser>(user));
        }
        return MakeShared<TarvoAuth>(WebAddress::TryParse(ServiceAddresses::ACCOUNTS.Get()),
                                     MakeShared<JsonFileStorage>(folder, json), true, json, platforms);
    }

    /// The account's tag, or the error's name.
    std::string LogIn(const Shared<TarvoAuth>& phone) {
        std::string outcome;
        // The callback writes to a local by reference, which holds only because Finish runs the
        // login to its end before LogIn returns. The error is dereferenced only when the login
        // failed.
        EXPECT_TRUE(Finish(phone->AuthenticateAsync({this, [&](bool success, const auto& error) {
                                                         outcome = success ? phone->tarvoTag()
                                                                           : EnumName(GetTarvoAuthError(*error));
                                                     }})));
        return outcome;
    }

private:
    int _phones = 0;
};

TEST_F(BackendStandInTest, AnAccountFollowsItsUserOrItsCodeToAnotherPhone) {
    const auto phone = NewPhone("ann");
    const std::string ann = LogIn(phone);
    ASSERT_EQ(phone->state(), TarvoAuthState::Authorized);
    // The same Google user reaches the same account from an empty phone, whereas a phone without a
    // user gets an account of its own.
    EXPECT_EQ(LogIn(NewPhone("ann")), ann);
    EXPECT_NE(LogIn(NewPhone()), ann);

    const auto tablet = NewPhone();
    // A code that was never issued must fail before the real one is tried, which shows that the
    // later success comes from the code.
    tablet->temporaryCode = "guess";
    EXPECT_EQ(LogIn(tablet), "InvalidTemporaryCode");
    EXPECT_TRUE(Finish(phone->GenerateTemporaryCodeAsync(nullptr)));
    tablet->temporaryCode = phone->temporaryCode;
    EXPECT_EQ(LogIn(tablet), ann);

    // The account already belongs to Google user ann, so a login as bob is refused until the phone
    // detaches Google from it.
    tablet->AddPlatform(MakeShared<GoogleUser>("bob"));
    EXPECT_EQ(LogIn(tablet), "GoogleAccountMismatch");
    EXPECT_TRUE(Finish(phone->DetachPlatformsAsync({"Google"}, nullptr)));
    EXPECT_EQ(LogIn(tablet), ann);

    // Leaves broken JSON in the accounts file; the next login must still lead to the same account.
    Files::WriteText(DeviceStandIn::PathOf("accounts.json"), "{");
    EXPECT_EQ(LogIn(phone), ann);
}

TEST_F(BackendStandInTest, RefusesWhatARealServerWould) {
    const struct {
        const char *method, *url, *body;
        int status;
    } cases[] = {
        {"POST", "http://accounts.zemlin.example/api/v3/user/create", "", 403},
        {"POST", "https://accounts.zemlin.example/api/v3/user/login", R"({"Google":1})", 400},
        {"POST", "https://accounts.zemlin.example/api/v3/user/detach", R"({"detach":[]})", 401},
        {"POST", "https://log.zemlin.example/api/v2/log", R"({"SessionId":"1"})", 200},
        {"POST", "https://log.zemlin.example/api/v2/log", "garbage", 400},
        {"GET", "https://settings.zemlin.example/api/v2/settings?set=a", "", 200},
        {"GET", "https://settings.zemlin.example/api/v1/settings", "", 404},
    };
    for (const auto& [method, url, body, status] : cases) {
        EXPECT_EQ(Web::Answer({.url = url, .method = method, .body = ToBytes(body)}).value().code, status) << url;
    }
}

}  // namespace
}  // namespace zemlin
