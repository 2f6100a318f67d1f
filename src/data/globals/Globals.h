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
    static constexpr ConfigValue URL_FOR_FACEBOOK_POST{"social.postLink", "https://get.zemlin.example/trekkers"};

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

    /// That many empty slots, for laying out lists of friends.
    static std::vector<Shared<Friend>> GetDebugFriends(int count);
    static LogInState GetLoginState();

    /// False if this player has added the same call at the same time before, or has no such clip.
    static bool TryAddAnimationEvent(ClipPlayer& animation, std::string_view clipName, const ClipEvent& event);

    static void LogError(std::string_view message, const Object* context = nullptr);
};

}  // namespace zemlin
