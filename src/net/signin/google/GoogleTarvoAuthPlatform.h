#pragma once

#include "net/backend/ITarvoAuth.h"
#include "net/signin/google/IGoogleProfile.h"

namespace zemlin {

/// Vouches for the Google player at each backend log-in, with a fresh server code from a silent sign-in.
class GoogleTarvoAuthPlatform : public ITarvoAuthPlatform {
public:
    static constexpr const char* NAME = "Google";

    std::string name() const override { return NAME; }
    /// "googleId" and "serverAuthCode".
    std::optional<Identity> value() const override;
    /// Changes with the Google account.
    std::optional<std::string> signature() const override;
    /// Waits for the plug-in's `Init`, for as long as that takes.
    RoutineHandle UpdateAsync() override;

private:
    Routine Update();

    GoogleProfileOrNone _profile;  ///< Only one that has both a user id and a server code.
};

}  // namespace zemlin
