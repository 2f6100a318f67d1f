#pragma once

#include <string>
#include <vector>

#include "data/globals/DebugSwitches.h"
#include "data/globals/TextCodecs.h"
#include "engine/platform/Configuration.h"
#include "engine/runtime/Shared.h"

namespace engine {
class ClipPlayer;
struct ClipEvent;
}  // namespace engine

namespace zemlin {

class Friend;

/// The build's fixed values, and a few small services that belong to no one system. Main thread only.
class Globals : public DebugSwitches, public TextCodecs {
public:
    ENGINE_NESTED_ENUM(BuildPurpose, UNDEFINED, DEV, QA, LIVE, REGRESSION);

    static constexpr BuildPurpose BUILD_PURPOSE = BuildPurpose::LIVE;
    static constexpr int DEFAULT_BUNDLES_VERSION = 1;

    static constexpr int MAX_MULTIPLIER = 30;  ///< The most that mission sets can earn.
    static constexpr int MAX_RANK = 1;
    static constexpr int BONUS_FACEBOOK = 5000;
    static constexpr int INITIAL_AMOUNT_OF_KEYS = 5;
    static constexpr int GIFT_BREADCRUMBS_TO_SHOW = 30;
    static constexpr int MIN_FRIEND_SCORE_REQUEST_INTERVAL = 15;
    static constexpr int DAILY_QUEST_MIN_REQUEST_INTERVAL = 120;
    static constexpr float BUTTON_TWEEN_DURATION = 0;
    /// Keeps the pickers from ever choosing the jetpack.
    static constexpr bool DEBUG_DISABLE_JETPACK = false;
    // Let the event pickups spawn whatever the events and hunts say.
    static constexpr bool DEBUG_FORCE_SUPER_MYSTERY_BOX = false;
    static constexpr bool DEBUG_FORCE_MYSTERY_POWERUP = false;
    static constexpr bool DEBUG_FORCE_CHARACTER_LETTERS = false;
    static constexpr bool DEBUG_FORCE_DAILY_LETTERS = false;

    // The legacy player file.
    static constexpr int PLAYERINFO_REDUNDANT_FILES = 1;
    static constexpr int PLAYERINFO_BACKUP_SLOTS = 5;
    static constexpr int PLAYERINFO_ALTERNATE_REDUNDANT_FILES = 0;
    static constexpr int PLAYERINFO_ALTERNATE_BACKUP_SLOTS = 0;

    static constexpr int LAYER_2DOVERLAY_CLIP = 26;
    static constexpr int LAYER_2DOVERLAY = 28;
    static constexpr int LAYER_3DCLIP = 29;
    static constexpr int LAYER_2DGUI = 30;
    static constexpr int LAYER_3DGUI = 31;

    /// The legacy game server. A script's path follows it, so it ends without a slash.
    static constexpr ConfigValue BASE_URL{"game.url", "http://game.zemlin.example"};
    /// Shared with the server, for the checksums of the daily word.
    static constexpr ConfigValue DAILY_QUEST_SECRET{"game.dailyQuestSecret",
                                                    "w7Kq2mZr9TfB4xHc6NvL1sYd8GpJ3aUe5RkX0iQo7C"};
    /// Shared with the server, for the checksums of the settings and of the social forms.
    static constexpr ConfigValue SERVER_SALT{"game.salt", "k3v9x1qz7m4c8b2n6t0r5w3y9h1j7d4f8g2s6l0p5a3e9u1o"};
    static constexpr ConfigValue URL_FOR_FACEBOOK_POST{"social.postLink", "https://get.zemlin.example/trekkers"};

    static constexpr ConfigValue DEFAULT_PRIVACY_POLICY_URL{"links.privacy", "https://zemlin.example/privacy"};
    static constexpr ConfigValue DEFAULT_CONTACT_SUPPORT_URL{"links.support", "https://zemlin.example/support"};
    static constexpr ConfigValue DEFAULT_CONTACT_SUPPORT_SHORT_URL{"links.supportShort", "zemlin.example/support"};
    static constexpr std::string_view ONLINESETTINGS_PRIVACY_POLICY_KEY = "privacy_policy_url";
    static constexpr std::string_view ONLINESETTINGS_CONTACT_SUPPORT_URL_KEY = "contact_support_url";
    static constexpr std::string_view ONLINESETTINGS_CONTACT_SUPPORT_SHORT_URL_KEY = "contact_support_short_url";

    static constexpr std::string_view ONLINESETTINGS_SET = "";
    static constexpr ConfigValue OVERRIDEN_ONLINE_SETTINGS_BASE_URL{"debug.settingsUrl", "http://settings.zemlin.test"};
    static constexpr ConfigValue OVERRIDEN_NEW_ONLINE_SETTINGS_BASE_URL{"debug.newSettingsUrl", ""};
    /// What `DEBUG_USE_FAKE_ONLINE_SETTINGS` reads in place of a download.
    static const std::string_view fakeOnlineSettings;
    static constexpr std::string_view FAKE_NEW_ONLINE_SETTINGS = "";

    /// Lends `DEBUG` and `TryAddAnimationEvent` to the layers below the game.
    static void InstallHooks();

    static std::string DAILY_QUEST_URL();
    /// The app's pages in the store of this platform.
    static std::string RatingURL();
    static std::string AppStoreURL();

    // The online settings can replace these, but only with a web address that is safe to put in a label's markup.
    static std::string GetPrivacyPolicyUrl();
    static std::string GetContactSupportUrl();
    /// Only for showing: it has no scheme.
    static std::string GetContactSupportShortUrl();

    /// That many empty slots, for laying out lists of friends.
    static std::vector<Shared<Friend>> GetDebugFriends(int count);
    static LogInState GetLoginState();

    /// False if this player has added the same call at the same time before, or has no such clip.
    static bool TryAddAnimationEvent(ClipPlayer& animation, std::string_view clipName, const ClipEvent& event);

    static void LogError(std::string_view message, const Object* context = nullptr);
};

}  // namespace zemlin
