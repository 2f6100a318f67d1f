#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "engine/platform/native/NativeClass.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/Guid.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"
#include "net/signin/google/AndroidGoogleSignInBridge.h"
#include "net/signin/google/GoogleSignInErrorCode.h"
#include "standin/device/DeviceStandIn.h"
#include "standin/device/NativeClasses.h"
#include "standin/device/PhoneAccounts.h"

// Google's sign-in on the phone. It answers each request by a message on a later frame. The account that the phone is
// signed in to lives in a file, as a phone would remember it: with no file it is the owner's, and a sign-out writes
// null. A fresh server code comes with every sign-in.

namespace zemlin {

namespace {

using Json = nlohmann::json;
using Code = GoogleSignInErrorCode;

constexpr const char* ACCOUNT_FILE = "google-account.json";

struct Script {
    std::optional<PhoneAccounts::GoogleAccount> promptAnswer;
};

constinit FirstUse<Script> script;

std::string AccountPath() {
    return DeviceStandIn::PathOf(ACCOUNT_FILE);
}

void Remember(const std::optional<PhoneAccounts::GoogleAccount>& account) {
    Json stored = nullptr;
    if (account) {
        stored = {{"userId", account->userId}, {"displayName", account->displayName}, {"photoUrl", account->photoUrl}};
    }
    Files::WriteAtomically(AccountPath(), AsBytes(stored.dump()));
}

std::string Profile(const PhoneAccounts::GoogleAccount& account) {
    const Json answer = {{"profile",
                          {{"displayName", account.displayName},
                           {"photoUrl", account.photoUrl},
                           {"serverAuthCode", "auth-" + Guid::Generate().ToString("N")},
                           {"userId", account.userId}}},
                         {"errorMessage", ""},
                         {"errorCode", Code::SUCCESS}};
    return answer.dump();
}

std::string Failure(int code, const std::string& message) {
    return Json{{"errorMessage", message}, {"errorCode", code}}.dump();
}

class GoogleSignInService {
public:
    bool Init(const std::string& receiver) {
        _receiver = receiver;
        return true;
    }

    bool IsConnected() const { return _connected; }

    void Connect() {
        _connected = true;
        Answer("OnGoogleConnected", "");
    }

    bool SilentSignIn() {
        const auto account = PhoneAccounts::SignedInGoogleAccount();
        Answer("OnGoogleSignInResultReceived",
               account ? Profile(*account) : Failure(Code::SIGN_IN_REQUIRED, "Sign in required"));
        return true;
    }

    bool SignIn() {
        const auto& account = script->promptAnswer;
        if (account) {
            Remember(account);
        }
        Answer("OnGoogleSignInResultReceived",
               account ? Profile(*account) : Failure(Code::SIGN_IN_CANCELLED, "The player closed the sign-in."));
        return true;
    }

    bool SignOut() {
        Remember(std::nullopt);
        Answer("OnGoogleSignedOut", "");
        return true;
    }

private:
    void Answer(const char* handler, std::string payload) const {
        NativeBridge::Post(_receiver, handler, std::move(payload));
    }

    std::string _receiver;
    bool _connected = false;
};

}  // namespace

void PhoneAccounts::AnswerGooglePrompt(std::optional<GoogleAccount> account) {
    script->promptAnswer = std::move(account);
}

std::optional<PhoneAccounts::GoogleAccount> PhoneAccounts::SignedInGoogleAccount() {
    if (!Files::Exists(AccountPath())) {
        return GoogleAccount{};
    }
    try {
        const Json stored = Json::parse(Files::ReadText(AccountPath()));
        if (stored.is_null()) {
            return std::nullopt;
        }
        return GoogleAccount{stored.at("userId"), stored.at("displayName"), stored.at("photoUrl")};
    } catch (const std::exception&) {
        return std::nullopt;  // A file that the phone can't read: it asks the player to sign in again.
    }
}

void PhoneAccounts::SignInToGoogle(std::optional<GoogleAccount> account) {
    Remember(account);
}

void DeclareGoogleSignInPlugin() {
    using Service = GoogleSignInService;
    NativeClass<Service>(AndroidGoogleSignInBridge::NATIVE_CLASS)
        .Constructor<>()
        .Method("init", &Service::Init)
        .Method("isConnected", &Service::IsConnected)
        .Method("connect", &Service::Connect)
        .Method("silentSignIn", &Service::SilentSignIn)
        .Method("signIn", &Service::SignIn)
        .Method("signOut", &Service::SignOut);
}

}  // namespace zemlin
