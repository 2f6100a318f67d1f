#include <algorithm>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Console.h"
#include "engine/platform/Files.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/platform/native/NativeClass.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/Guid.h"
#include "engine/runtime/text/Text.h"
#include "foundation/UsingEngine.h"
#include "foundation/time/CDateTime.h"
#include "foundation/time/TimeUtility.h"
#include "social/session/FacebookSession.h"
#include "standin/device/DeviceStandIn.h"
#include "standin/device/NativeClasses.h"
#include "standin/device/PhoneAccounts.h"
#include "standin/device/SocialNetworkPeople.h"

// The social network's app on the phone. Its session answers at once what it knows and
// sends state changes, requests and dialogs back as messages on a later frame. The phone remembers its login, with
// the permissions granted, across restarts, as the real app would.

namespace zemlin {

namespace {

using Json = nlohmann::json;

constexpr const char* LOGIN_FILE = "social-network.json";
constexpr std::int64_t TOKEN_LIFETIME_SECONDS = 60LL * 24 * 60 * 60;

constexpr SocialNetworkPerson FRIENDS[] = {
    {"100002", "Mira", "Mira Kovalenko", true, 48200, 5100, 31},
    {"100003", "Tomas", "Tomas Lindqvist", true, 12650, 1800, 12},
    {"100004", "Ines", "Ines Carvalho", true, 3100, 520, 4},
    {"100005", "Jonah", "Jonah Okafor", false, 0, 0, 0},
    {"100006", "Sakura", "Sakura Ito", false, 0, 0, 0},
};

/// Whoever the phone's app is logged in as, and what they granted the game.
struct Login {
    std::string token;
    std::int64_t expires = 0;  ///< Unix time.
    std::vector<std::string> granted;
};

struct Network {
    Network();
    void Save() const;

    std::optional<PhoneAccounts::SocialNetworkAccount> promptAnswer = PhoneAccounts::SocialNetworkAccount();
    PhoneAccounts::SocialNetworkAccount account;
    std::optional<Login> login;
    std::vector<std::string> withheld;  ///< Permissions the player declines.
    int posts = 0;
};

constinit FirstUse<Network> network;

std::string LoginPath() {
    return DeviceStandIn::PathOf(LOGIN_FILE);
}

Network::Network() {
    try {
        if (!Files::Exists(LoginPath())) {
            return;
        }
        const Json stored = Json::parse(Files::ReadText(LoginPath()));
        account = {stored.at("id"), stored.at("firstName"), stored.at("fullName")};
        login = Login{stored.at("token"), stored.at("expires"), stored.at("granted")};
    } catch (const std::exception& error) {
        Console::Warning(std::string("The social network's app starts logged out: ") + error.what());
        login.reset();
    }
}

void Network::Save() const {
    if (!login) {
        if (Files::Exists(LoginPath())) {
            Files::Delete(LoginPath());
        }
        return;
    }
    const Json stored = {{"id", account.id},      {"firstName", account.firstName}, {"fullName", account.fullName},
                         {"token", login->token}, {"expires", login->expires},      {"granted", login->granted}};
    Files::WriteAtomically(LoginPath(), AsBytes(stored.dump()));
}

std::int64_t Now() {
    return TimeUtility::ToUnixTime(CDateTime::UtcNow());
}

Json Error(const char* category, const std::string& message, const char* type = "") {
    return {{"category", category}, {"errormessage", message}, {"errortype", type}, {"shouldnotifyuser", false}};
}

std::vector<std::string> PermissionList(const std::string& list) {
    std::vector<std::string> permissions = Text::Split(list, ',');
    std::erase(permissions, "");
    return permissions;
}

/// One object of the plug-in's session class.
class Session {
public:
    void SetLoggingLevel(int /*level*/) {}

    bool Init(std::string permissions, std::string /*audience*/, std::string receiver, int id) {
        _receiver = std::move(receiver);
        _id = id;
        _permissions = PermissionList(permissions);
        if (network->login && network->login->expires < Now()) {
            network->login.reset();
            network->Save();
        }
        _state = network->login ? "CREATED_TOKEN_LOADED" : "CREATED";
        return true;
    }

    bool OpenForRead() {
        if (IsOpen()) {
            return true;
        }
        ChangeState("OPENING");
        if (!network->login) {
            if (!network->promptAnswer) {
                Json error = Error("CANCELED", "The player closed the login dialog.");
                ChangeState("CLOSED_LOGIN_FAILED", error);
                return true;
            }
            network->account = *network->promptAnswer;
            network->login = Login{"token-" + Guid::Generate().ToString("N"), Now() + TOKEN_LIFETIME_SECONDS, {}};
            Grant(_permissions);
        }
        ChangeState("OPENED");
        return true;
    }

    void Close(bool clearToken) {
        if (clearToken) {
            network->login.reset();
            network->Save();
        }
        ChangeState("CLOSED");
    }

    std::string GetState() const { return _state; }
    std::string GetAccessToken() const { return IsOpen() && network->login ? network->login->token : ""; }
    std::int64_t GetExpirationDate() const { return network->login ? network->login->expires : -1; }
    std::string GetPermissions() const { return network->login ? Text::Join(network->login->granted, ",") : ""; }

    bool RequestNewReadPermissions(std::string permissions) {
        if (!IsOpen()) {
            return false;
        }
        Grant(PermissionList(permissions));
        ChangeState("OPENED_TOKEN_UPDATED");
        return true;
    }

    bool RequestNewPublishPermissions(std::string permissions, std::string audience) {
        return RequestNewReadPermissions(std::move(permissions)) && !audience.empty();
    }

    bool ShowDialog(std::string action, std::string /*parameters*/, int ticket) {
        Json answer = {{"cookie", ticket}};
        if (!IsOpen()) {
            answer["error"] = Error("AUTHENTICATION_REOPEN_SESSION", "Not logged in.", "OAuthException");
        } else if (action != "feed") {
            answer["error"] = Error("BAD_REQUEST", "No such dialog: " + action);
        } else {
            answer["result"] = {{"post_id", fmt::format("{}_{}", network->account.id, ++network->posts)}};
        }
        Send("OnFacebookSessionDialogComplete", answer);
        return true;
    }

    bool GraphRequest(std::string graphPath, std::string parameters, std::string /*method*/, int ticket) {
        Json answer = {{"cookie", ticket}, {"isfromcache", false}};
        const Json fields = Json::parse(parameters, nullptr, false);
        if (!IsOpen()) {
            answer["error"] = Error("AUTHENTICATION_REOPEN_SESSION", "Not logged in.", "OAuthException");
        } else if (graphPath == "me") {
            answer["result"] = {{"id", network->account.id},
                                {"name", network->account.fullName},
                                {"first_name", network->account.firstName}};
        } else if (graphPath == "me/permissions") {
            answer["result"] = {{"data", Permissions()}};
        } else if (graphPath == "me/friends") {
            answer["result"] = {{"data", Friends(fields)}};
        } else {
            answer["error"] = Error("BAD_REQUEST", "Unknown path: " + graphPath);
        }
        Send("OnFacebookSessionRequestComplete", answer);
        return true;
    }

    bool UploadPhoto(int ticket) {
        Json answer = {{"cookie", ticket}};
        if (IsOpen()) {
            answer["result"] = {{"id", fmt::format("{}_photo_{}", network->account.id, ++network->posts)}};
        } else {
            answer["error"] = Error("AUTHENTICATION_REOPEN_SESSION", "Not logged in.", "OAuthException");
        }
        Send("OnFacebookSessionRequestComplete", answer);
        return true;
    }

    bool UploadImage(Bytes /*png*/, std::string /*graphPath*/, std::string /*caption*/, int ticket) {
        return UploadPhoto(ticket);
    }

    bool UploadFile(std::string /*file*/, std::optional<std::string> /*graphPath*/, std::string /*caption*/,
                    int ticket) {
        return UploadPhoto(ticket);
    }

    std::string GetKeyHash() const { return "c3RhbmQtaW4ta2V5LWhhc2g="; }
    void Test() {}

private:
    bool IsOpen() const { return _state == "OPENED" || _state == "OPENED_TOKEN_UPDATED"; }

    void Grant(const std::vector<std::string>& permissions) {
        for (const std::string& permission : permissions) {
            const bool declined = std::ranges::find(network->withheld, permission) != network->withheld.end();
            if (!declined && std::ranges::find(network->login->granted, permission) == network->login->granted.end()) {
                network->login->granted.push_back(permission);
            }
        }
        network->Save();
    }

    Json Permissions() const {
        Json data = Json::array();
        for (const std::string& permission : _permissions) {
            const bool granted =
                std::ranges::find(network->login->granted, permission) != network->login->granted.end();
            data.push_back({{"permission", permission}, {"status", granted ? "granted" : "declined"}});
        }
        return data;
    }

    static Json Friends(const Json& fields) {
        std::size_t limit = std::size(FRIENDS);
        if (fields.is_object() && fields.contains("limit") && fields["limit"].is_string()) {
            limit =
                std::min(limit, static_cast<std::size_t>(std::max(0, std::stoi(fields["limit"].get<std::string>()))));
        }
        Json data = Json::array();
        for (const SocialNetworkPerson& person : std::span(FRIENDS).first(limit)) {
            Json entry = {{"id", person.id}, {"name", person.fullName}, {"first_name", person.firstName}};
            if (person.installed) {
                entry["installed"] = true;  // The network leaves the key out for those without the game.
            }
            data.push_back(entry);
        }
        return data;
    }

    void ChangeState(const char* state, const Json& error = nullptr) {
        _state = state;
        Json message = {{"cookie", _id}, {"state", state}};
        if (!error.is_null()) {
            message["error"] = error;
        }
        Send("OnFacebookSessionStateChanged", message);
    }

    void Send(const char* handler, const Json& message) const {
        NativeBridge::Post(_receiver, handler, message.dump());
    }

    std::string _receiver;
    int _id = 0;
    std::vector<std::string> _permissions;
    std::string _state = "CREATED";
};

}  // namespace

std::span<const SocialNetworkPerson> SocialNetworkFriends() {
    return FRIENDS;
}

void PhoneAccounts::AnswerSocialNetworkLogin(std::optional<SocialNetworkAccount> account) {
    network->promptAnswer = std::move(account);
}

void PhoneAccounts::WithholdSocialNetworkPermission(const std::string& permission) {
    network->withheld.push_back(permission);
    if (network->login) {
        std::erase(network->login->granted, permission);
        network->Save();
    }
}

void DeclareFacebookSessionPlugin() {
    NativeClass<Session>(FacebookSession::JAVA_CLASS)
        .Constructor<>()
        .Method("setLoggingLevel", &Session::SetLoggingLevel)
        .Method("init", &Session::Init)
        .Method("openForRead", &Session::OpenForRead)
        .Method("close", &Session::Close)
        .Method("getState", &Session::GetState)
        .Method("getAccessToken", &Session::GetAccessToken)
        .Method("getExpirationDate", &Session::GetExpirationDate)
        .Method("getPermissions", &Session::GetPermissions)
        .Method("requestNewReadPermissions", &Session::RequestNewReadPermissions)
        .Method("requestNewPublishPermissions", &Session::RequestNewPublishPermissions)
        .Method("showDialog", &Session::ShowDialog)
        .Method("graphRequest", &Session::GraphRequest)
        .Method("uploadPhotoRequestWithImageData", &Session::UploadImage)
        .Method("uploadPhotoRequestWithFile", &Session::UploadFile)
        .Method("getKeyHash", &Session::GetKeyHash)
        .Method("test", &Session::Test);
}

}  // namespace zemlin
