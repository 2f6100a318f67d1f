/*
 * Connects the foundation's hooks to the game, picks the store links for the platform, reports
 * which services the player is signed in to and adds events to animation clips. The store links
 * come from a table of patterns and ids, and one lookup chooses the store for both kinds of link.
 * Animation events are remembered in a list shared by all calls, so that the same event is not
 * added twice.
 */
#include "data/globals/Globals.h"

#include <algorithm>

#include "analytics/Flurry.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/text/Text.h"
#include "foundation/GameHooks.h"
#include "foundation/application/PlatformManager.h"
#include "social/SocialManager.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

/// In the pattern "{0}" stands for the id.
struct StoreLink {
    ConfigValue pattern;
    ConfigValue appId;

    // A pattern that ends in id{0}, with the id 1000000000, ends in id1000000000. Pattern and id
    // are both read anew at each call.
    std::string Get() const { return Text::Replace(pattern.Get(), "{0}", appId.Get()); }
};

struct Store {
    StoreLink rating;
    StoreLink page;
};

constexpr ConfigValue APP_STORE_ID{"store.appStore.id", "1000000000"};
constexpr ConfigValue AMAZON_PRODUCT_ID{"store.amazon.id", "B000000000"};
constexpr ConfigValue PACKAGE_ID{"store.packageId", "example.zemlin.trekkers"};

constexpr Store APP_STORE{
    {{"store.appStore.ratingUrl", "itms-apps://appstore.example/app/id{0}"}, APP_STORE_ID},
    {{"store.appStore.pageUrl", "https://appstore.example/app/zemlin-trekkers/id{0}"}, APP_STORE_ID},
};
// The two links use different ids: the rating goes by the product id, the page by the package id.
constexpr Store AMAZON{
    {{"store.amazon.ratingUrl", "https://amazon.example/reviews/{0}"}, AMAZON_PRODUCT_ID},
    {{"store.amazon.pageUrl", "https://amazon.example/apps?p={0}"}, PACKAGE_ID},
};
constexpr Store GOOGLE_PLAY{
    {{"store.googlePlay.ratingUrl", "market://details?id={0}"}, PACKAGE_ID},
    {{"store.googlePlay.pageUrl", "https://play.example/store/apps/details?id={0}"}, PACKAGE_ID},
};

const Store* FindStore() {
    switch (PlatformManager::Get()) {
        case PlatformKind::iOS:
            return &APP_STORE;
        case PlatformKind::Android:
            // A Kindle reports itself as Android here, so the two stores can be told apart only by
            // this second question.
            return GameHooks::isKindleDevice() ? &AMAZON : &GOOGLE_PLAY;
        default:
            return nullptr;
    }
}

struct AddedAnimationEventInfo {
    Ref<ClipPlayer> animation;
    std::string clipName;
    float time;
    std::string functionName;

    // Compares all four members, the time exactly: events at 0.5 and 0.501 on the same clip are
    // two different events.
    bool operator==(const AddedAnimationEventInfo&) const = default;
};

constinit FirstUse<std::vector<AddedAnimationEventInfo>> addedAnimEvents;

}  // namespace

// The checksum is never verified. A value ends where the next key begins, with or without a line break.
const std::string_view Globals::fakeOnlineSettings =
    "0000000000000000000000000000000000000000\n"
    "[latestversion] 1.0.0\n"
    "[latestversion_changelist] New boards and a smoother ride.\n"
    "[video_providers] supersonic,adcolony,vungle\n"
    "[hoverboard_starttime_flamingo] 01-01-2019 00:00:00\n"
    "[hoverboard_expiretime_flamingo] 31-12-2099 00:00:00\n"
    "[character_starttime_nick] 01-01-2019 00:00:00\n"
    "[character_expiretime_nick] 31-12-2099 00:00:00\n"
    "[enable_local_notifications] true"
    "[save_me_locales] all"
    "[offerwall_disabled] false"
    "[event_id] 1[event_type] SuperMysteryBox[event_start] 1546300800[event_end] 4102358400"
    "[interstitials_limit_per_hour] 4[interstitials_limit_per_day] 12"
    "[keys_rewarded_for_video_ad] 3"
    "[quex_analytics_enabled] true"
    "[default_interstitial_list] supersonic_default:1,chartboost_default:1"
    "[default_video_list] supersonic_default:1,adcolony_default:1,vungle_default:1";

void Globals::InstallHooks() {
    // The plus turns the lambda into a plain function pointer, which works only as long as it
    // captures nothing.
    GameHooks::isDebug = +[] { return DEBUG; };
    GameHooks::tryAddAnimationEvent = &TryAddAnimationEvent;
    GameHooks::logEventWithAParameter = &Flurry::LogEventWithAParameter;
}

std::string Globals::DAILY_QUEST_URL() {
    // The path brings its own slash, so the configured base should not end in one.
    return BASE_URL.Get() + "/vd_dailyquests2.php";
}

std::string Globals::RatingURL() {
    const Store* store = FindStore();
    return store ? store->rating.Get() : "";
}

std::string Globals::AppStoreURL() {
    const Store* store = FindStore();
    // In an editor, or on another platform that FindStore does not list, the result is this word
    // and not a link.
    return store ? store->page.Get() : "test";
}

std::vector<Shared<Friend>> Globals::GetDebugFriends(int count) {
    // The entries are default-constructed and hold no friend data. A negative count would turn
    // into a huge size and fail.
    return std::vector<Shared<Friend>>(count);
}

Globals::LogInState Globals::GetLoginState() {
    // The debug state wins before the social manager is asked at all.
    if (DEBUG_USE_DEBUG_LOGIN_STATE) {
        return DEBUG_LOGIN_STATE;
    }
    const Ref<SocialManager> social = SocialManager::instance();
    if (social->gamecenterIsLoggedIn()) {
        return social->facebookIsLoggedIn() ? LogInState::Both : LogInState::GameCenter;
    }
    return social->facebookIsLoggedIn() ? LogInState::Facebook : LogInState::Offline;
}

bool Globals::TryAddAnimationEvent(ClipPlayer& animation, std::string_view clipName, const ClipEvent& event) {
    const Ref<ClipState> state = animation.FindState(clipName);
    const AddedAnimationEventInfo info{&animation, std::string(clipName), event.time, event.handler};
    // An unknown clip is refused before anything is remembered, so the same call can succeed
    // later, once the player has that clip. A repeated event is refused because the clip would
    // otherwise hold it twice.
    if (!state || std::ranges::count(*addedAnimEvents, info) > 0) {
        return false;
    }
    addedAnimEvents->push_back(info);
    state->Clip()->AddEvent(event);
    // Play is called again only for a clip that is already playing; one that is stopped stays
    // stopped.
    if (animation.IsPlaying(clipName)) {
        animation.Play(clipName);
    }
    return true;
}

void Globals::LogError(std::string_view message, const Object* context) {
    QuexDebug::LogError("GlobalDebug: " + std::string(message), context);
}

}  // namespace zemlin
