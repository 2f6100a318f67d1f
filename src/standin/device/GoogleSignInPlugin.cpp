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

// Google's sign-in on the phone. It answers each request by a message on a later frame. The phone's account and
// whether it is signed in live in a file, as a phone would remember them: with no file it is the owner's, signed in;
// a sign-out keeps the account but marks it signed out; null is a phone with no account at all. The sign-in prompt is
// the phone's account picker, which the player answers with the phone's account unless a test scripts the answer; on
// a phone without an account it has nothing to offer and is closed. A fresh server code comes with every sign-in.

namespace zemlin {

namespace {

using Json = nlohmann::json;
using Code = GoogleSignInErrorCode;

constexpr const char* ACCOUNT_FILE = "google-account.json";

struct Script {
    /// Unset: the player picks the phone's account. A set none closes the prompt.
    std::optional<std::optional<PhoneAccounts::GoogleAccount>> promptAnswer;
};

constinit FirstUse<Script> script;

constexpr const char* SIGNED_IN = "signedIn";

std::string AccountPath() {
    return DeviceStandIn::PathOf(ACCOUNT_FILE);
}

void Remember(const std::optional<PhoneAccounts::GoogleAccount>& account, bool signedIn = true) {
    Json stored = nullptr;
    if (account) {
        stored = {{"userId", account->userId},
                  {"displayName", account->displayName},
                  {"photoUrl", account->photoUrl},
                  {SIGNED_IN, signedIn}};
    }
    Files::WriteAtomically(AccountPath(), AsBytes(stored.dump()));
}

struct PhoneAccount {
    PhoneAccounts::GoogleAccount account;
    bool signedIn = true;
};

/// The account that the phone holds, signed in or not; none on a phone without one.
std::optional<PhoneAccount> StoredAccount() {
    if (!Files::Exists(AccountPath())) {
        return PhoneAccount{};
    }
    try {
        const Json stored = Json::parse(Files::ReadText(AccountPath()));
        if (stored.is_null()) {
            return std::nullopt;
        }
        return PhoneAccount{{stored.at("userId"), stored.at("displayName"), stored.at("photoUrl")},
                            stored.value(SIGNED_IN, true)};
    } catch (const std::exception&) {
        return std::nullopt;  // A file that the phone can't read: it knows no account until one signs in again.
    }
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
        std::optional<PhoneAccounts::GoogleAccount> account;
        if (script->promptAnswer) {
            account = *script->promptAnswer;
        } else if (const std::optional<PhoneAccount> onThePhone = StoredAccount()) {
            account = onThePhone->account;
        }
        if (account) {
            Remember(account);
        }
        Answer("OnGoogleSignInResultReceived",
               account ? Profile(*account) : Failure(Code::SIGN_IN_CANCELLED, "The player closed the sign-in."));
        return true;
    }

    bool SignOut() {
        // The account stays on the phone for the picker to offer again.
        const std::optional<PhoneAccount> onThePhone = StoredAccount();
        Remember(onThePhone ? std::optional(onThePhone->account) : std::nullopt, false);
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
    script->promptAnswer.emplace(std::move(account));
}

std::optional<PhoneAccounts::GoogleAccount> PhoneAccounts::SignedInGoogleAccount() {
    const std::optional<PhoneAccount> onThePhone = StoredAccount();
    if (!onThePhone || !onThePhone->signedIn) {
        return std::nullopt;
    }
    return onThePhone->account;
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
