// Banners: `do slide-in KIND` queues one as the game would, with a sample text, to look at it.

#include "drive/Vocabulary.h"
#include "engine/reflect/Enum.h"
#include "ui/UIScreenController.h"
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
    screens->QueueSlideIn(slideIn);
}

/// How many requests wait behind the banner that shows.
Reading WaitingBanners() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    return Reading(screens ? screens->waitingSlideIns() : 0);
}

const Teach SLIDE_IN(Deed{"slide-in", &QueueBanner});
const Teach WAITING(Probe{"slide-ins-waiting", &WaitingBanners});

}  // namespace
}  // namespace zemlin::drive
