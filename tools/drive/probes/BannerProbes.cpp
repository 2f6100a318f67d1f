// Banners and the friends strip, to look at and time: `do slide-in KIND` queues a banner as the game would, with a
// sample text, and prints how long the queue took to show it; `do friends-strip` fills the game-over screen's own strip
// again, where the screen lays one, and `do count-up` tells it that the coins start to count up.

#include <chrono>

#include <fmt/core.h>

#include "drive/Driver.h"
#include "drive/Vocabulary.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/screens/GameOverScreen.h"
#include "ui/slideins/SlideIn.h"
#include "ui/social/GameOverFriendsListHandler.h"

namespace zemlin::drive {
namespace {

void QueueBanner(const std::string& kind) {
    const auto type = TryParseEnum<SlideInData::SlideInType>(kind, true);
    if (!type) {
        throw ScriptFailure("There is no kind of banner '" + kind + "'.");
    }
    if (!Navigation::IsInstanced()) {
        throw ScriptFailure("There is no interface yet to show a banner.");
    }
    SlideIn slideIn;
    slideIn.type = *type;
    // A found name comes as the name event gives it, in capitals; the other banners take a mission's line.
    const bool isFoundName = *type == SlideInData::SlideInType::CharacterEventWord ||
                             *type == SlideInData::SlideInType::CharacterEventWordReward;
    slideIn.stringValue = isFoundName ? "DASH" : "Jump 10 times";
    slideIn.value = 3;
    slideIn.awardTierType = AwardTierType::Gold;
    slideIn.facebookState = FacebookSlideInState::ConnectSucceeded;
    slideIn.cloudSaveState = CloudSaveState::Error;
    const auto started = std::chrono::steady_clock::now();
    Navigation::QueueSlideIn(slideIn);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
    fmt::print("slide-in.ms={:.1f}\n", took.count());
}

/// How many requests wait behind the banner that shows.
Reading WaitingBanners() {
    return Reading(Navigation::WaitingSlideIns());
}

/// The strip that the result tab shows, as the screen laid it: a second strip of the driver's would lie over the
/// screen's own and under the character, where no player sees one. Prints how long the strip took to fill.
void ShowFriendsStrip(const std::string&) {
    if (Navigation::GetTopScreenName() != UIScreens::GAMEOVER_SCREEN) {
        throw ScriptFailure("The friends strip is the game-over screen's, which is not on top.");
    }
    const Ref<Transform> strip =
        Driver::Find("UI/Screens/GameOverScreen").Node().Find("TabArea/GameOverContent/FriendsList");
    const Ref<GameOverFriendsListHandler> friends =
        strip ? strip->Owner().GetInChildren<GameOverFriendsListHandler>(Inactive::Include)
              : Ref<GameOverFriendsListHandler>();
    if (!friends) {
        throw ScriptFailure("The game-over screen has no friends strip.");
    }
    if (!strip->Owner().IsActive()) {
        throw ScriptFailure(
            "The game-over screen lays no friends strip now: only its result tab has one, and beside "
            "the coin bonus only on a screen less than 0.57 times as wide as it is high. Take the bonus first (tap "
            "Bonus).");
    }
    const auto started = std::chrono::steady_clock::now();
    friends->ReloadFriends();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
    fmt::print("friends-strip.ms={:.1f}\n", took.count());
}

const Teach SLIDE_IN(Deed{"slide-in", &QueueBanner});
const Teach FRIENDS_STRIP(Deed{"friends-strip", &ShowFriendsStrip});
const Teach COUNT_UP(Deed{"count-up", [](const std::string&) { GameOverScreen::onCountUpStarted.Raise(); }});
const Teach WAITING(Probe{"slide-ins-waiting", &WaitingBanners});

}  // namespace
}  // namespace zemlin::drive
