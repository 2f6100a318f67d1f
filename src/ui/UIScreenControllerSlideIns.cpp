// The queue of slide-in banners, and the banners that the controller queues itself.

#include <algorithm>

#include "data/options/AgeRestriction.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/scene/SceneObjectUtil.h"
#include "meta/missions/MissionsManager.h"
#include "presentation/audio/So.h"
#include "storage/logging/QuexDebug.h"
#include "ui/UIScreenController.h"
#include "ui/UIScreens.h"
#include "ui/slideins/SlideInData.h"
#include "ui/slideins/UISlideIn.h"
#include "ui/slideins/UISlideInMissionSetHelper.h"

namespace zemlin {

namespace {

using enum SlideInData::SlideInType;

// The banner that shows each kind, in the order in which the banners are made.
struct BannerRow {
    // The class name as the reflection system knows it. PreloadAllSlideIn() looks it up with
    // Type::Find(), and a name that isn't found skips the whole row, leaving its kinds without a
    // banner.
    const char* bannerType;
    // One banner can serve several kinds, each of which is then mapped to the same instance.
    std::vector<SlideInData::SlideInType> kinds;
};

// The table is built on the first call and shared afterwards. Its order is also the order of
// _allSlideIns and of the entries that BannerFor() searches.
const std::vector<BannerRow>& Banners() {
    static const std::vector<BannerRow> rows = {
        {"UISlideInMissionHelper", {Mission}},
        {"UISlideInMissionSetHelper", {MissionSet, LettersCompleteMysteryBox, LettersCompleteCoins}},
        {"UISlideInLettersHelper", {Letters}},
        {"UISlideInErrorMessage", {ErrorMessage}},
        {"UISlideInItemHunt", {WeeklyHunt}},
        {"UISlideInBrag", {Brag}},
        {"UISlideInText", {Text}},
        {"UISlideInVideoPayoutHelper", {VideoPayout}},
        {"UISlideInOfferPayoutHelper", {OfferWall}},
        {"UISlideInAwards", {Awards}},
        {"UISlideInFacebook", {Facebook}},
        {"UISlideInTopRunTimer", {TopRunTimer}},
        {"UISlideInCharacterEventHelper", {CharacterEventWord}},
        {"UISlideInCharacterEventRewardHelper", {CharacterEventWordReward}},
        {"UISlideInCloudSave", {CloudSave}},
        {"UISlideInCloudSaveMessage", {CloudSaveMessage}},
    };
    return rows;
}

}  // namespace

// Adds a request to the back of the queue and starts it at once when nothing is showing and
// showing is allowed. Otherwise it waits until ReadyForNextSlide() or PrepareSlideIns() takes it.
void UIScreenController::QueueSlideIn(const SlideIn& slideIn) {
    // A request made during this wait is dropped, not kept for later.
    if (AgeRestriction::waitForAgeRestriction()) {
        return;
    }
    // Uniqueness is judged against waiting requests only, because ShowSlideIn() removes a request
    // from the queue before showing it. With one of a unique type on screen, a second may still
    // wait behind it, while a third is dropped.
    const bool unique =
        std::find(_uniqueSlideInTypes.begin(), _uniqueSlideInTypes.end(), slideIn.type) != _uniqueSlideInTypes.end();
    if (unique && std::any_of(_slideInQueue.begin(), _slideInQueue.end(),
                              [&](const SlideIn& waiting) { return waiting.type == slideIn.type; })) {
        return;
    }
    _slideInQueue.push_back(slideIn);
    // ShowSlideIn() checks neither flag itself, so this test is what keeps a new request from
    // replacing the banner on screen.
    if (!_slideInActive && _allowShowingSlideIns) {
        ShowSlideIn();
    }
}

void UIScreenController::QueueErrorMessageSlidein(const std::string& message) {
    SlideIn slideIn;
    slideIn.type = ErrorMessage;
    slideIn.stringValue = message;
    QueueSlideIn(slideIn);
}

// Ends the current banner's turn and moves to the next request. With an empty queue the flag stays
// false, so the next QueueSlideIn() can show its banner directly.
void UIScreenController::ReadyForNextSlide() {
    _slideInActive = false;
    ShowSlideIn();
}

// Shows the first waiting request that has a banner and leaves the rest queued. For example, with
// A lacking a banner and B and C having one, A is logged and dropped, B shows and C waits for
// ReadyForNextSlide().
void UIScreenController::ShowSlideIn() {
    // A kind without its banner is dropped, so that the requests behind it still show.
    while (!_slideInQueue.empty()) {
        // Copied, not referenced, since the erase below would leave a reference to the front
        // element invalid.
        const SlideIn slideIn = _slideInQueue.front();
        _slideInQueue.erase(_slideInQueue.begin());
        const Ref<UISlideIn> banner = BannerFor(slideIn.type);
        if (!banner) {
            QuexDebug::LogWarning("[UIScreenController] No banner shows the slide-in " +
                                  std::string(EnumName(slideIn.type)));
            continue;
        }
        // Active before the set-up, since a banner may report back from inside it.
        _slideInActive = true;
        // If the banner calls ReadyForNextSlide() in here, a nested ShowSlideIn() runs and its
        // result must stand. Setting the flag after this call would mark a banner as active even
        // when the queue had run empty, and later requests would wait for a report that never
        // comes.
        banner->SetupSlideIn(slideIn);
        // The sound is optional: without either singleton the banner still shows, silently.
        if (const Ref<SlideInData> data = SlideInData::instance(); data && So::Instance) {
            So::Instance->playSound(data->GetSlideInSound(slideIn));
        }
        return;
    }
}

// Returns the first usable banner registered for the kind, or an empty Ref when there is none, as
// before PreloadAllSlideIn() or after ClearSlideIns(). Callers must test the result.
Ref<UISlideIn> UIScreenController::BannerFor(SlideInData::SlideInType type) const {
    for (const auto& [kind, banner] : _bannerOfKind) {
        if (kind == type && banner) {
            return banner;
        }
    }
    return {};
}

// Creates one instance per table row, registers it for its kinds and then starts the preloading.
// It has to run before requests are shown, since a kind without a registered banner is dropped.
void UIScreenController::PreloadAllSlideIn() {
    if (_slideHasPreloaded) {
        return;
    }
    // Set before the checks below, so a call counts as done even if it returns early. SlideInData
    // and the overlay layer should therefore exist by the first call; ClearSlideIns() makes
    // another attempt possible.
    _slideHasPreloaded = true;
    const Ref<SlideInData> data = SlideInData::instance();
    if (!data || !_overlayLayer) {
        return;
    }
    // The dedicated layer is preferred, with the overlay as the fallback parent.
    const Ref<SceneObject> layer = _slideInLayer ? _slideInLayer : _overlayLayer;
    for (const BannerRow& row : Banners()) {
        const Type* type = Type::Find(row.bannerType);
        if (!type) {
            continue;
        }
        const Ref<SceneObject> copy = data->InstantiateSlideIn(*type, Ref<Transform>(&layer->Node()));
        const Ref<UISlideIn> banner = copy ? copy->Get<UISlideIn>() : Ref<UISlideIn>();
        if (!banner) {
            continue;
        }
        // Drawn and touched with the layer that holds them, whichever camera that is.
        SetLayerRecursively(*copy, layer->Layer());
        _allSlideIns.push_back(banner);
        // The mission-set row, for instance, adds three entries that all point to one banner.
        for (const SlideInData::SlideInType kind : row.kinds) {
            _bannerOfKind.emplace_back(kind, banner);
        }
    }
    // Preloading starts only after the whole table is registered, and each routine runs on its own
    // banner.
    for (const Ref<UISlideIn>& banner : _allSlideIns) {
        banner->StartRoutine(banner->PreloadSlideIn());
    }
}

// Discards waiting requests and all banner instances, and clears the preload flag so that
// PreloadAllSlideIn() can build a new set. Whether showing is allowed is left as it was.
void UIScreenController::ClearSlideIns() {
    _slideInQueue.clear();
    _slideInActive = false;
    for (const Ref<UISlideIn>& banner : _allSlideIns) {
        if (banner) {
            // Switched off first, so that the banner is hidden no matter when the destruction
            // takes effect.
            banner->Owner().SetActive(false);
            Destroy(Ref<Object>(&banner->Owner()));
        }
    }
    _slideHasPreloaded = false;
    _allSlideIns.clear();
    _bannerOfKind.clear();
}

// Opens the gate for showing and starts on whatever was queued while it was closed. Clearing the
// active flag means that no report from an earlier banner is awaited.
void UIScreenController::PrepareSlideIns() {
    _allowShowingSlideIns = true;
    _slideInActive = false;
    ShowSlideIn();
}

Routine UIScreenController::PrepareSlideInsNextFrame() {
    co_await NextFrame();
    PrepareSlideIns();
}

// Passes the amount to the banner registered for LettersCompleteCoins, which also serves
// MissionSet. Before preloading the Ref is empty, the cast gives null and the amount is not
// stored.
void UIScreenController::SetCoinRewardAmount(int coins) {
    const Ref<UISlideIn> banner = BannerFor(SlideInData::SlideInType::LettersCompleteCoins);
    if (const auto missionSet = dynamic_cast<UISlideInMissionSetHelper*>(banner.Get())) {
        missionSet->NewCoinAmount(coins);
    }
}

// Tells whether mission banners should be left out at the moment. An empty optional equals none of
// the names, so having no top screen does not by itself block them.
bool UIScreenController::BannersAreUnwelcome() const {
    const std::optional<std::string> top = GetTopScreenName();
    return top == UIScreens::CHALLENGES_SCREEN || top == UIScreens::PAUSE_SCREEN ||
           GetCurrentPopupName() == UIScreens::DEBUGSETTINGSPOPUP;
}

// A mission finished while banners are unwelcome gets none later either, because the request is
// never queued.
void UIScreenController::OnMissionComplete(const std::string& message, std::int32_t /*missionIndex*/) {
    if (BannersAreUnwelcome()) {
        return;
    }
    SlideIn slideIn;
    slideIn.type = SlideInData::SlideInType::Mission;
    slideIn.stringValue = message;
    QueueSlideIn(slideIn);
}

void UIScreenController::OnMissionSetComplete() {
    // The missions manager reports the set reached itself; a second report here would count every set twice.
    if (BannersAreUnwelcome()) {
        return;
    }
    SlideIn slideIn;
    slideIn.type = MissionSet;
    QueueSlideIn(slideIn);
}

// Unlike the mission banners, this one is queued whatever screen or popup is in front.
void UIScreenController::OnPickedUpLetter() {
    SlideIn slideIn;
    slideIn.type = Letters;
    QueueSlideIn(slideIn);
}

void UIScreenController::OnCloudSaveStateChanged(CloudSaveState state) {
    // These three states get no banner; any other is queued with the state attached, for the
    // banner to read.
    if (state == CloudSaveState::OptedOut || state == CloudSaveState::Active || state == CloudSaveState::Conflict) {
        return;
    }
    SlideIn slideIn;
    slideIn.type = CloudSave;
    slideIn.cloudSaveState = state;
    QueueSlideIn(slideIn);
}

}  // namespace zemlin
