#include <map>

#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "engine/runtime/Guid.h"
#include "foundation/text/StringUtility.h"
#include "foundation/time/CDateTime.h"
#include "foundation/time/TimeUtility.h"
#include "net/backend/TarvoAuth.h"
#include "net/backend/TarvoAuthRequestExtensions.h"
#include "net/http/message/HTTPStatus.h"
#include "standin/backend/Services.h"
#include "standin/device/DeviceStandIn.h"
#include "storage/integrity/Checksum.h"

// The account service. It believes any identity that a platform states, and any account id: a game whose account it has
// forgotten gets the same tag again, and so keeps its save file.

namespace zemlin {
namespace {

using Json = nlohmann::json;

constexpr const char* STATE_FILE = "accounts.json";
constexpr Duration GRANT_LIFETIME = Duration::Hours(24);
constexpr std::size_t TAG_LENGTH = 12;

struct SignInPlatform {
    const char* name;
    const char* userKey;
    TarvoAuthError mismatch;     ///< The account belongs to another user.
    TarvoAuthError alreadyUsed;  ///< The user has another account.
};

constexpr SignInPlatform PLATFORMS[] = {
    {"Google", "googleId", TarvoAuthError::GoogleAccountMismatch, TarvoAuthError::GoogleAccountAlreadyUsed},
    {"GameCenter", "playerId", TarvoAuthError::GameCenterAccountMismatch, TarvoAuthError::GameCenterAccountAlreadyUsed},
};

/// What a token or a temporary code gives access to.
struct Grant {
    std::string account;
    std::int64_t expires = 0;  ///< Unix time.
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Grant, account, expires)

using Grants = std::map<std::string, Grant>;

struct Accounts {
    std::map<std::string, std::map<std::string, std::string>> owners;  ///< Account ids, by platform and then user.
    Grants tokens;
    Grants codes;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Accounts, owners, tokens, codes)

struct Refusal {
    int status;
    TarvoAuthError error;
};

Accounts LoadAccounts() {
    try {
        Accounts accounts = Json::parse(Files::ReadText(DeviceStandIn::PathOf(STATE_FILE)));
        const std::int64_t now = TimeUtility::ToUnixTime(CDateTime::UtcNow());
        for (Grants* grants : {&accounts.tokens, &accounts.codes}) {
            std::erase_if(*grants, [now](const auto& entry) { return entry.second.expires < now; });
        }
        return accounts;
    } catch (const std::exception&) {
        return {};
    }
}

std::string NewId() {
    return Guid::Generate().ToString("N");
}

/// Answers the new secret under the given name, with its expiry.
Json Issue(Grants& grants, const std::string& account, const char* name) {
    const std::string secret = NewId();
    const DateTime expires = CDateTime::UtcNow() + GRANT_LIFETIME;
    grants[secret] = {account, TimeUtility::ToUnixTime(expires)};
    return {{name, secret}, {"expires", TimeUtility::ToJSON(expires)}};
}

std::string TagOf(const std::string& account) {
    return StringUtility::ToHexString(Checksum::ComputeSHA1(account)).substr(0, TAG_LENGTH);
}

Json IssueToken(Accounts& accounts, const std::string& account) {
    Json result = Issue(accounts.tokens, account, "accessToken");
    result["tarvoId"] = account;
    result["tarvoTag"] = TagOf(account);
    return result;
}

std::string AuthorizedAccount(const Accounts& accounts, const WebRequest& request) {
    for (const auto& [token, grant] : accounts.tokens) {
        if (request.headers.Find(AUTHORIZATION_HEADER) == Format(AUTHORIZATION_FORMAT, token)) {
            return grant.account;
        }
    }
    throw Refusal{HTTPStatus::UNAUTHORIZED, TarvoAuthError::InvalidTarvoAuthToken};
}

std::string UserOf(const Json& login, const SignInPlatform& platform) {
    return login.at(platform.name).at(platform.userKey);
}

std::string ChooseAccount(Accounts& accounts, const Json& login) {
    if (login.contains(TarvoAuth::TARVO_ID_KEY)) {
        return login.at(TarvoAuth::TARVO_ID_KEY);
    }
    if (login.contains(TarvoAuth::TEMPORARY_CODE_KEY)) {
        const auto code = accounts.codes.find(login.at(TarvoAuth::TEMPORARY_CODE_KEY).get<std::string>());
        if (code == accounts.codes.end()) {
            throw Refusal{HTTPStatus::BAD_REQUEST, TarvoAuthError::InvalidTemporaryCode};
        }
        return code->second.account;
    }
    for (const SignInPlatform& platform : PLATFORMS) {
        if (login.contains(platform.name) && accounts.owners[platform.name].contains(UserOf(login, platform))) {
            return accounts.owners[platform.name][UserOf(login, platform)];
        }
    }
    return NewId();
}

void Attach(Accounts& accounts, const std::string& account, const SignInPlatform& platform, const std::string& user) {
    for (const auto& [knownUser, knownAccount] : accounts.owners[platform.name]) {
        if ((knownUser == user) != (knownAccount == account)) {
            throw Refusal{HTTPStatus::CONFLICT, knownUser == user ? platform.alreadyUsed : platform.mismatch};
        }
    }
    accounts.owners[platform.name][user] = account;
}

Json Create(Accounts& accounts, const WebRequest& /*request*/) {
    return IssueToken(accounts, NewId());
}

Json LogIn(Accounts& accounts, const WebRequest& request) {
    const Json login = JsonBodyOf(request);
    if (!login.is_object()) {
        throw Refusal{HTTPStatus::BAD_REQUEST, TarvoAuthError::InvalidRequest};
    }
    const std::string account = ChooseAccount(accounts, login);
    for (const SignInPlatform& platform : PLATFORMS) {
        if (login.contains(platform.name)) {
            Attach(accounts, account, platform, UserOf(login, platform));
        }
    }
    return IssueToken(accounts, account);
}

Json Detach(Accounts& accounts, const WebRequest& request) {
    const std::string account = AuthorizedAccount(accounts, request);
    const std::vector<std::string> platforms = JsonBodyOf(request).at("detach");
    for (const std::string& platform : platforms) {
        std::erase_if(accounts.owners[platform], [&](const auto& owner) { return owner.second == account; });
    }
    return IssueToken(accounts, account);
}

Json GenerateTemporaryCode(Accounts& accounts, const WebRequest& request) {
    return Issue(accounts.codes, AuthorizedAccount(accounts, request), "code");
}

using Call = Json (*)(Accounts&, const WebRequest&);

constexpr std::pair<const char*, Call> CALLS[] = {
    {TarvoAuth::API_CREATE, Create},
    {TarvoAuth::API_LOGIN, LogIn},
    {TarvoAuth::API_DETACH, Detach},
    {TarvoAuth::API_GENERATE_TEMPORARY_CODE, GenerateTemporaryCode},
};

WebReply Refuse(const Refusal& refusal) {
    const Json error = {{"category", EnumName(ErrorCategory::TarvoAuth)},
                        {"code", GetErrorCode(refusal.error)},
                        {"message", EnumName(refusal.error)}};
    return JsonReply(refusal.status, {{"error", error}});
}

/// A refused call changes nothing.
WebReply Perform(Call call, const WebRequest& request) {
    try {
        Accounts accounts = LoadAccounts();
        const Json result = call(accounts, request);
        Files::WriteAtomically(DeviceStandIn::PathOf(STATE_FILE), AsBytes(Json(accounts).dump()));
        return JsonReply(HTTPStatus::OK, {{"result", result}});
    } catch (const Refusal& refusal) {
        return Refuse(refusal);
    } catch (const Json::exception&) {
        return Refuse({HTTPStatus::BAD_REQUEST, TarvoAuthError::InvalidRequest});
    }
}

}  // namespace

std::optional<std::string> AuthorizedAccountTag(const WebRequest& request) {
    try {
        return TagOf(AuthorizedAccount(LoadAccounts(), request));
    } catch (const Refusal&) {
        return std::nullopt;
    }
}

WebReply AnswerAccountService(const WebRequest& request) {
    if (!request.url.starts_with("https:")) {
        return Refuse({HTTPStatus::FORBIDDEN, TarvoAuthError::InvalidRequest});
    }
    for (const auto& [path, call] : CALLS) {
        if (IsCallOf(request, "POST", path)) {
            return Perform(call, request);
        }
    }
    return {.code = HTTPStatus::NOT_FOUND};
}

}  // namespace zemlin
