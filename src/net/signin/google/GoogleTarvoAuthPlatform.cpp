/*
 * Turns a silent Google sign-in into the credentials that the backend log-in sends. `UpdateAsync`
 * has to finish first: `value` and `signature` only read the profile it stored, and are empty
 * without one.
 */
#include "net/signin/google/GoogleTarvoAuthPlatform.h"

#include "engine/runtime/text/Encodings.h"
#include "foundation/frames/CoroutineUtil.h"
#include "net/signin/google/GoogleSignInPlugin.h"
#include "storage/integrity/Checksum.h"

namespace zemlin {

std::optional<ITarvoAuthPlatform::Identity> GoogleTarvoAuthPlatform::value() const {
    if (!_profile) {
        return std::nullopt;
    }
    return Identity{{"googleId", _profile->userId}, {"serverAuthCode", _profile->serverAuthCode}};
}

std::optional<std::string> GoogleTarvoAuthPlatform::signature() const {
    if (!_profile) {
        return std::nullopt;
    }
    // Built from the user id alone, so a new server code or display name leaves the signature as
    // it was.
    return EncodeBase64(Checksum::ComputeSHA256(_profile->userId));
}

RoutineHandle GoogleTarvoAuthPlatform::UpdateAsync() {
    return CoroutineUtil::StartCoroutine(Update());
}

Routine GoogleTarvoAuthPlatform::Update() {
    while (!GoogleSignInPlugin::isInitialized()) {
        co_await NextFrame();
    }
    const auto request = MakeShared<GoogleSignInPluginRequest>();
    request->silent = true;
    co_await GoogleSignInPlugin::instance()->SignIn(request, nullptr);
    const GoogleProfileOrNone& profile = request->profile;
    const bool isUsable = profile && !profile->userId.empty() && !profile->serverAuthCode.empty();
    // An unusable or failed answer also clears the earlier profile, so `value` doesn't offer the
    // server code of a previous sign-in.
    _profile = isUsable ? profile : std::nullopt;
}

}  // namespace zemlin
