#include "net/signin/gamecenter/GameCenterTarvoAuthPlatform.h"

#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Encodings.h"
#include "foundation/frames/CoroutineUtil.h"
#include "net/signin/gamecenter/GameCenterRequest.h"
#include "storage/integrity/Checksum.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

std::optional<ITarvoAuthPlatform::Identity> GameCenterTarvoAuthPlatform::value() const {
    RequireUpdated();
    return _value;
}

std::optional<std::string> GameCenterTarvoAuthPlatform::signature() const {
    RequireUpdated();
    return _signature;
}

RoutineHandle GameCenterTarvoAuthPlatform::UpdateAsync() {
    return CoroutineUtil::StartCoroutine(Update());
}

void GameCenterTarvoAuthPlatform::RequireUpdated() const {
    if (!_updated) {
        throw InvalidOperationError("Not ready.");
    }
}

Routine GameCenterTarvoAuthPlatform::Update() {
    if (!GameCenterPlugin::isSupported()) {
        _updated = true;
        co_return;
    }
    while (!GameCenterPlugin::initialAuthenticationComplete()) {
        co_await NextFrame();
    }
    const GameCenterPlugin::LocalPlayer player = GameCenterPlugin::GetLocalPlayer();
    if (!player.authenticated) {
        _updated = true;
        co_return;
    }

    const auto request = MakeShared<GameCenterGenerateIdentityVerificationSignatureRequest>();
    co_await GameCenterPlugin::GenerateIdentityVerificationSignature(request);
    if (!request->error && player.playerID && request->publicKeyUrl && request->salt && request->signature) {
        _value = Identity{{"playerId", *player.playerID},
                          {"publicKeyUrl", *request->publicKeyUrl},
                          {"salt", EncodeBase64(*request->salt)},
                          {"signature", EncodeBase64(*request->signature)},
                          {"timestamp", std::to_string(request->timestamp)}};
        _signature = EncodeBase64(Checksum::ComputeSHA256(*player.playerID));
    } else {
        _value = std::nullopt;
        _signature = std::nullopt;
        QuexDebug::LogError("[GameCenterTarvoAuthPlatform] Failed to get GameCenter identity verification signature: " +
                            request->error.value_or("Invalid data"));
    }
    _updated = true;
}

}  // namespace zemlin
