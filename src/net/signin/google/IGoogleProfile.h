#pragma once

#include <optional>
#include <string>

namespace zemlin {

/// A signed-in Google account, as the game sees it.
struct IGoogleProfile {
    std::string displayName;
    std::string photoUrl;
    std::string serverAuthCode;  ///< A one-time code with which the backend proves the account to Google.
    std::string userId;          ///< Google's own id of the account.

    bool operator==(const IGoogleProfile&) const = default;
};

/// None while nobody is signed in, or while it is not known yet.
using GoogleProfileOrNone = std::optional<IGoogleProfile>;

}  // namespace zemlin
