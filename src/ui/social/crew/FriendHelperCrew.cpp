/*
 * Binds a crew row to a real or a placeholder friend and pays out its coin pouch. InitFriend and
 * InitDummyFriend may run many times on one row, so each drops the previous friend's update
 * handler before it takes the new one, then shows either the collect button or the progress bar.
 * CollectReward pays, switches the row to the bar and saves, with _isDummyFriend deciding which
 * kind it treats. A real friend's update event refreshes just the name and picture, so a changed
 * count of games shows after the next InitFriend.
 */
#include "ui/social/crew/FriendHelperCrew.h"

#include <algorithm>
#include <string>

#include "analytics/Flurry.h"
#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/input/Slider.h"
#include "foundation/random/TRandom.h"
#include "meta/missions/MissionsManager.h"
#include "save/facades/InventorySave.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/UserSave.h"
#include "save/stats/StatTools.h"
#include "save/store/SaveManager.h"
#include "social/SocialManager.h"
#include "social/friends/CollectCoinsDummy.h"
#include "social/friends/Friend.h"
#include "storage/logging/QuexDebug.h"
#include "ui/UIScreenController.h"
#include "ui/helpers/IfSet.h"
#include "ui/social/CellLook.h"
#include "ui/social/crew/FriendCrewPokeHelper.h"
#include "ui/social/crew/FriendProgressHelper.h"

namespace zemlin {

ENGINE_REGISTER(FriendHelperCrew);

namespace {

/// The pouch's look while no log-in lets it fill.
constexpr const char* LOCKED_POUCH = "ic_lock";
constexpr const char* REWARD_SOURCE = "FriendReward";

bool LoggedInAnywhere() {
    const Ref<SocialManager> social = SocialManager::instance();
    return social && (social->facebookIsLoggedIn() || social->gamecenterIsLoggedIn());
}

bool LoggedInToFacebook() {
    const Ref<SocialManager> social = SocialManager::instance();
    return social && social->facebookIsLoggedIn();
}

}  // namespace

void FriendHelperCrew::Describe(TypeBuilder<FriendHelperCrew>& type) {
    type.Base<Component>()
        .Field("CELL_BACKGROUND_COLOR_CLEAR", &FriendHelperCrew::CELL_BACKGROUND_COLOR_CLEAR)
        .Field("CELL_BACKGROUND_COLOR_DARK", &FriendHelperCrew::CELL_BACKGROUND_COLOR_DARK)
        .Field("COLLECT_POSITION", &FriendHelperCrew::COLLECT_POSITION)
        .Field("_collectButton", &FriendHelperCrew::_collectButton)
        .Field("_collectButtonLabel", &FriendHelperCrew::_collectButtonLabel)
        .Field("_progress", &FriendHelperCrew::_progress)
        .Field("_friendName", &FriendHelperCrew::_friendName)
        .Field("_friendPicture", &FriendHelperCrew::_friendPicture)
        .Field("_friendBackground", &FriendHelperCrew::_friendBackground)
        .Field("_pokeHelper", &FriendHelperCrew::_pokeHelper)
        .Field("_dummyImage", &FriendHelperCrew::_dummyImage)
        .Field("_dummyFriendImage", &FriendHelperCrew::_dummyFriendImage)
        .Field("_coinpouchSprite", &FriendHelperCrew::_coinpouchSprite)
        .Handler("CollectReward", &FriendHelperCrew::CollectReward);
}

// Looks the entry up by index on each call rather than keeping a pointer, which a replaced list
// would leave dangling. The result is null for an index out of range, such as the initial -1, so
// callers test it.
CollectCoinsDummy* FriendHelperCrew::Dummy() const {
    std::vector<CollectCoinsDummy>& dummies = UserSave::collectCoinsDummyData();
    if (_dummyFriend < 0 || _dummyFriend >= static_cast<int>(dummies.size())) {
        return nullptr;
    }
    return &dummies[_dummyFriend];
}

void FriendHelperCrew::InitFriend(const Shared<Friend>& friendToShow, bool useDarkBackground) {
    // Either log-in unlocks a real friend's row, while a placeholder's needs Facebook: with Game
    // Center alone, friends can be collected and placeholders can't.
    _collectLocked = !LoggedInAnywhere();
    if (_collectLocked && _coinpouchSprite) {
        _coinpouchSprite->SetSpriteName(LOCKED_POUCH);
    }
    // Has to run while _friend is still the old one, since the handler is removed through it.
    StopHearingFriend();  // A recycled row stops hearing the friend that it showed before.
    _friend = friendToShow;
    _isDummyFriend = false;
    SetBackground(useDarkBackground);
    WriteLabel(_friendName, friendToShow->name().value_or(""), PaletteColor(&ColorData::midnight));
    if (_friendPicture) {
        const Ref<Texture> picture = FriendPicture();
        _friendPicture->SetTexture(picture ? picture : _dummyImage);
    }
    friendToShow->updated.Add({this, &FriendHelperCrew::OnFriendUpdatedHandler});
    _hasAddedFriendUpdateHandler = true;

    // A count of 25 or more offers the collection and hides the bar; 24 still shows the bar. The
    // clamp below then matters for a negative count, which shows as 0.
    const int games = friendToShow->gamesToCashIn();
    if (games >= RUNS_TO_COLLECT) {
        ShowCollectButton();
        return;
    }
    ShowProgress(std::clamp(games, 0, RUNS_TO_COLLECT));
    if (!_pokeHelper) {
        return;
    }
    if (friendToShow->shouldBePoked()) {
        _pokeHelper->ActivatePoke(friendToShow);
        return;
    }
    if (friendToShow->status->lastPokeTime == DateTime::Min()) {
        // The first poke falls due a day after the friend first shows here.
        if (const Ref<SocialManager> social = SocialManager::instance()) {
            social->SetPokeFirstTime(friendToShow);
        }
    }
    _pokeHelper->DeactivatePoke();
}

void FriendHelperCrew::InitDummyFriend(int dummyIndex, bool useDarkBackground) {
    _collectLocked = !LoggedInToFacebook();
    if (_collectLocked && _coinpouchSprite) {
        _coinpouchSprite->SetSpriteName(LOCKED_POUCH);
    }
    StopHearingFriend();
    _friend.reset();
    _dummyFriend = dummyIndex;
    _isDummyFriend = true;
    SetBackground(useDarkBackground);
    CollectCoinsDummy* dummy = Dummy();
    if (!dummy) {
        return;
    }
    // The pointer leads into the saved list, so a name assigned here, and the reduced progress
    // further down, change the save's own data and not a copy.
    if (!Strings::IsMapped(dummy->name)) {
        dummy->AssignRandomDummyFriendName();
    }
    WriteLabel(_friendName, Strings::Get(dummy->name), PaletteColor(&ColorData::midnight));
    if (_friendPicture) {
        _friendPicture->SetTexture(_dummyFriendImage);
    }
    // A placeholder pays once: after hasBeenCollected is set, the row gets the bar instead.
    if (!dummy->hasBeenCollected) {
        ShowCollectButton();
        return;
    }
    // A saved progress of 30 becomes 5, while exactly 25 stays and shows a full bar.
    if (dummy->fakeProgress > RUNS_TO_COLLECT) {
        dummy->fakeProgress -= RUNS_TO_COLLECT;
    }
    ShowProgress(dummy->fakeProgress);
    if (_pokeHelper) {
        _pokeHelper->DeactivatePoke();
    }
}

void FriendHelperCrew::SetBackground(bool useDarkBackground) {
    if (_friendBackground) {
        _friendBackground->SetColor(
            (useDarkBackground ? CELL_BACKGROUND_COLOR_DARK : CELL_BACKGROUND_COLOR_CLEAR).ToColor());
    }
}

void FriendHelperCrew::ShowCollectButton() {
    SetShown(_progress, false);
    SetShown(_collectButton, true);
    if (_collectButton) {
        _collectButton->Node().SetLocalPosition(COLLECT_POSITION);
        // Set both ways, because a reused row may still carry the collider state of its previous
        // binding.
        if (const Ref<Collider> touch = _collectButton->Get<Collider>()) {
            touch->SetEnabled(!_collectLocked);
        }
    }
    SetText(_collectButtonLabel, Strings::Get(StringID::TOPRUN_COLLECT_BUTTON_TITLE));
    if (_pokeHelper) {
        _pokeHelper->DeactivatePoke();
    }
}

void FriendHelperCrew::ShowProgress(int progress) {
    SetShown(_progress, true);
    SetShown(_collectButton, false);
    const Ref<FriendProgressHelper> helper = _progress ? _progress->Get<FriendProgressHelper>() : nullptr;
    if (!helper) {
        return;
    }
    SetText(helper->label, Format(Strings::Get(StringID::TOPRUN_COLLECT_PROGRESS), progress, RUNS_TO_COLLECT));
    if (helper->slider) {
        // The cast comes before the division, as two integers would give 0 for a count from 0 to
        // 24; 10 games give 0.4.
        helper->slider->SetValue(static_cast<float>(progress) / RUNS_TO_COLLECT);
    }
}

void FriendHelperCrew::ShowFloatingCoins(int amount) {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    const Ref<FriendProgressHelper> helper = _progress ? _progress->Get<FriendProgressHelper>() : nullptr;
    if (screens && helper) {
        screens->SpawnCollectText(helper->GetCoinPouchGlobalPosition(), std::to_string(amount));
    }
}

void FriendHelperCrew::CollectReward() {
    OnboardingSave::SetHasCollectedFromFriends(true);
    if (_isDummyFriend) {
        const int amount = PayoutAndReturnReward();
        // Also hides the collect button, so the row takes no second tap for this pouch.
        ShowProgress(0);
        ShowFloatingCoins(amount);
        if (CollectCoinsDummy* dummy = Dummy()) {
            dummy->hasBeenCollected = true;
        }
        // Saved last, so that the coins and the mark that the placeholder is used up are written
        // together.
        SaveManager::Save();
        return;
    }
    if (!_friend) {
        QuexDebug::LogError("FriendHelperCrew.CollectReward called for non-dummy friend, but _friend is not set");
        return;
    }
    MissionsManager::Instance().PlayerDidThis(MissionTarget::CollectCoinPouch, 1);
    if (const Ref<SocialManager> social = SocialManager::instance()) {
        social->CollectFriendReward(*_friend);
    }
    const int amount = PayoutAndReturnReward();
    // Read again after CollectFriendReward, so the bar shows what that call left. A remainder of
    // 25 or more shows as a full bar, since the button returns only when the row is bound again.
    ShowProgress(std::clamp((*_friend)->gamesToCashIn(), 0, RUNS_TO_COLLECT));
    ShowFloatingCoins(amount);
    SaveManager::Save();
    Flurry::LogEvent("Friend reward collect");
}

// Draws the amount once and gives the same number to the inventory, the statistics, the event's
// listeners and the caller, which shows it as floating text. Nothing is saved here; CollectReward
// does so after its own changes.
int FriendHelperCrew::PayoutAndReturnReward() {
    const int amount = TRandom::Range(REWARD_MIN, REWARD_MAX);
    InventorySave::IncreaseCoins(amount, REWARD_SOURCE);
    StatTools::AddValue(Stat::CoinsFriends, amount);
    OnFriendCoinsReceived.Raise(amount);
    return amount;
}

Ref<Texture> FriendHelperCrew::FriendPicture() const {
    return _friend ? RowPicture(**_friend) : Ref<Texture>();
}

void FriendHelperCrew::OnFriendUpdatedHandler() {
    if (!_friend) {
        QuexDebug::LogError("FriendHelperCrew.OnFriendUpdatedHandler called but _friend is not set");
        return;
    }
    // A missing picture or an empty name leaves what the row already shows, so an update with
    // partial data doesn't blank it.
    if (const Ref<Texture> picture = FriendPicture(); picture && _friendPicture) {
        _friendPicture->SetTexture(picture);
    }
    if (const std::optional<std::string> name = (*_friend)->name(); name && !name->empty() && _friendName) {
        WriteLabel(_friendName, *name, PaletteColor(&ColorData::midnight));
    }
}

// A repeated call does nothing, as the flag tells whether a handler is registered. Without the
// removal, the friend's event would keep an entry bound to this row after the row shows someone
// else or is destroyed.
void FriendHelperCrew::StopHearingFriend() {
    if (!_hasAddedFriendUpdateHandler) {
        return;
    }
    _hasAddedFriendUpdateHandler = false;
    if (!_friend) {
        QuexDebug::LogError("FriendHelperCrew: the friend whose updates it heard is not set");
        return;
    }
    (*_friend)->updated.Remove({this, &FriendHelperCrew::OnFriendUpdatedHandler});
}

void FriendHelperCrew::WhenDestroyed() {
    StopHearingFriend();
}

}  // namespace zemlin
