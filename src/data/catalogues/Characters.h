#pragma once

#include <optional>
#include <span>
#include <string>

#include "data/catalogues/CharacterId.h"
#include "data/catalogues/MissionTarget.h"
#include "data/catalogues/PurchaseData.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Every playable character. It never changes, and knows nothing of what the player owns.
class Characters {
public:
    using CharacterId = zemlin::CharacterId;

    struct Model {
        std::string name;       ///< A text key.
        std::string modelName;  ///< The name of its `CharacterId`.
        int Price = 0;          ///< In the tokens, coins or keys that `unlockType` names; otherwise no cost.
        PurchaseData::UnlockType unlockType = PurchaseData::UnlockType::AlwaysUnlocked;
        std::string tokenName;  ///< A text key.
        std::string tokenSprite2dName;
        MissionTarget missionTargetKey = MissionTarget::none;  ///< Reported when the character is bought.
        std::string characterLimitedDescription;               ///< The text key of its tag.
        bool isNewInThisUpdate = false;
        bool hasOnlineSettings = false;  ///< On offer only between two dates, which downloaded settings may replace.
        DateTime defaultExpirationDate;  ///< Midnight, in the device's local time.
        DateTime defaultStartDate;
        bool isPartOfBundle = false;
    };

    // Each is followed by the `modelName`.
    static constexpr char ONLINE_SETTINGS_CHARACTER_PREFIX_EXPIRE[] = "character_expiretime_";
    static constexpr char ONLINE_SETTINGS_CHARACTER_PREFIX_START[] = "character_starttime_";

    static const OrderedMap<CharacterId, Model>& characterData();
    /// As the character screen lists them.
    static std::span<const CharacterId> characterOrder();

    /// By the exact name shown in the current language.
    static std::optional<CharacterId> GetCharacterTypeForName(std::string_view name);
};

}  // namespace zemlin
