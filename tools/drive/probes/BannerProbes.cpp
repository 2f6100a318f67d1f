// Banners and the friends strip, to look at and time: `do slide-in KIND` queues a banner as the game would, with a
// sample text, and prints how long the queue took to show it; `do friends-strip` lays the game-over screen's strip over
// the middle of the screen, and `do count-up` tells it that the coins start to count up.

#include <chrono>

#include <fmt/core.h>

#include "drive/Driver.h"
#include "drive/Vocabulary.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "ui/UIScreenController.h"
#include "ui/screens/GameOverScreen.h"
#include "ui/slideins/SlideIn.h"

namespace zemlin::drive {
namespace {

void QueueBanner(const std::string& kind) {
    const auto type = TryParseEnum<SlideInData::SlideInType>(kind, true);
    if (!type) {
        throw ScriptFailure("There is no kind of banner '" + kind + "'.");
    }
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    if (!screens) {
        throw ScriptFailure("There is no interface yet to show a banner.");
    }
    SlideIn slideIn;
    slideIn.type = *type;
    slideIn.stringValue = "Jump 10 times";
    slideIn.value = 3;
    slideIn.awardTierType = AwardTierType::Gold;
    slideIn.facebookState = FacebookSlideInState::ConnectSucceeded;
    slideIn.cloudSaveState = CloudSaveState::Error;
    const auto started = std::chrono::steady_clock::now();
    screens->QueueSlideIn(slideIn);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
    fmt::print("slide-in.ms={:.1f}\n", took.count());
}

/// How many requests wait behind the banner that shows.
Reading WaitingBanners() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    return Reading(screens ? screens->waitingSlideIns() : 0);
}

/// On the layer of the screens, as the game-over screen holds it. Prints how long the copy took to make and fill.
void ShowFriendsStrip(const std::string&) {
    const auto started = std::chrono::steady_clock::now();
    const Ref<SceneObject> original = Resources::Load<SceneObject>("Prefabs/Screens/Parts/GameOverFriendsList");
    if (!original) {
        throw ScriptFailure("The friends strip has no template.");
    }
    Instantiate(original, Ref<Transform>(&Driver::Find("UI/Screens").Node()));
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
    fmt::print("friends-strip.ms={:.1f}\n", took.count());
}

const Teach SLIDE_IN(Deed{"slide-in", &QueueBanner});
const Teach FRIENDS_STRIP(Deed{"friends-strip", &ShowFriendsStrip});
const Teach COUNT_UP(Deed{"count-up", [](const std::string&) { GameOverScreen::onCountUpStarted.Raise(); }});
const Teach WAITING(Probe{"slide-ins-waiting", &WaitingBanners});

}  // namespace
}  // namespace zemlin::drive
