#pragma once

#include "net/backend/ITarvoAuth.h"

namespace zemlin {

/// Vouches for the Game Center player at each backend log-in, with Game Center's identity-verification signature.
/// Until its first update has ended it knows nothing, and asking it throws `InvalidOperationError`.
class GameCenterTarvoAuthPlatform : public ITarvoAuthPlatform {
public:
    static constexpr const char* NAME = "GameCenter";

    std::string name() const override { return NAME; }
    /// "playerId", "publicKeyUrl", "salt", "signature" and "timestamp".
    std::optional<Identity> value() const override;
    /// Changes with the player.
    std::optional<std::string> signature() const override;
    /// Waits for Game Center's first authentication, and then for the signature, each for as long as it takes.
    RoutineHandle UpdateAsync() override;

private:
    Routine Update();
    void RequireUpdated() const;

    bool _updated = false;
    std::optional<Identity> _value;
    std::optional<std::string> _signature;
};

}  // namespace zemlin
