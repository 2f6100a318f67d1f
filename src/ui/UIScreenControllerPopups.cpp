// The popup queue, and the celebration that reveals and pays rewards.

#include <algorithm>

#include "data/catalogues/Characters.h"
#include "data/catalogues/Outfits.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Panel.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/RewardManager.h"
#include "meta/tournaments/TopRunEventsHandler.h"
#include "meta/tournaments/TopRunRewardHelper.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/previews/HoverboardModelPreviewFactory.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "save/ownership/CharacterManager.h"
#include "storage/logging/QuexDebug.h"
#include "ui/UIScreen.h"
#include "ui/UIScreenController.h"
#include "ui/UIScreens.h"
#include "ui/buttons/UIButtonChangeScreen.h"
#include "ui/models/UIModelController.h"
#include "ui/popups/UIPopup.h"
#include "ui/screens/GameOverScreen.h"

namespace zemlin {

namespace {

// Marks "no depth to stack on". A popup whose panels all lie below 0 gives the same result as one
// without panels, because HighestPanelDepth starts from this value.
constexpr int NO_DEPTH = -1;

int HighestPanelDepth(const SceneObject& popup) {
    int highest = NO_DEPTH;
    // Inactive panels count as well, since they may be switched on later while the popup is
    // covered.
    for (const Ref<Panel>& panel : popup.GetAll<Panel>(Reach::Subtree, Inactive::Include)) {
        highest = std::max(highest, panel->Depth());
    }
    return highest;
}

}  // namespace

std::string UIScreenController::SenderPopupName(Ref<SceneObject> sender) {
    // A missing sender, or one without the component, gives an empty name.
    const Ref<UIButtonChangeScreen> button = sender ? sender->Get<UIButtonChangeScreen>() : Ref<UIButtonChangeScreen>();
    return button ? button->GetScreenOrPopupName() : std::string();
}

void UIScreenController::QueuePopup(std::string_view popupName) {
    if (messageHelper) {
        messageHelper->DisableShowLabel();
    }
    _popupQueue.emplace_back(popupName);
    // While a popup is active the new name only waits; its template is not looked for until it
    // reaches the front.
    if (!_popupActive) {
        _ActivateNextPopup("");
    }
}

void UIScreenController::QueuePopup(Ref<SceneObject> sender) {
    QueuePopup(SenderPopupName(sender));
}

void UIScreenController::PushPopup(std::string_view popupName) {
    // The old head is read before the insertion, because afterwards the front of the queue is the
    // new popup. Its name also becomes the parentScreen of the pushed one when that is shown.
    const std::string oldHead = GetCurrentPopupName();
    const Ref<UIScreen> covered = oldHead.empty() ? Ref<UIScreen>() : CachedScreen(oldHead);
    const int coveredDepth = covered ? HighestPanelDepth(covered->Owner()) : NO_DEPTH;
    _popupQueue.insert(_popupQueue.begin(), std::string(popupName));
    _ActivateNextPopup(oldHead);
    const Ref<UIScreen> pushed = CachedScreen(popupName);
    // The name had no template, and _ActivateNextPopup has already dropped it and given the front
    // back to the covered popup.
    if (!pushed) {
        return;
    }
    const Ref<Panel> firstActive = pushed->Owner().GetInChildren<Panel>();
    if (!firstActive) {
        return;
    }
    // Lifts the first panel to one above the highest covered one. With 12 as the highest covered
    // depth and 5 for the first panel the shift is 8: that panel moves to 13, and one at 7 moves
    // to 15. Pushed again over the same popup, the shift is 12 - 13 + 1 = 0, so depths don't grow
    // with each push.
    const int shift = coveredDepth - firstActive->Depth() + 1;
    // Nothing to stack on, or the popup already lies higher; a negative shift would pull it down.
    if (coveredDepth < 0 || shift < 0) {
        return;
    }
    // Raised depths stay raised after the covered popup has gone.
    for (const Ref<Panel>& panel : pushed->Owner().GetAll<Panel>(Reach::Subtree, Inactive::Include)) {
        panel->SetDepth(panel->Depth() + shift);
    }
}

void UIScreenController::PushPopup(Ref<SceneObject> sender) {
    PushPopup(SenderPopupName(sender));
}

void UIScreenController::QueuePopupRightAfterCurrentActivePopup(std::string_view popupName) {
    if (_popupQueue.empty()) {
        QueuePopup(popupName);
        return;
    }
    // The popup in front is untouched, so nothing needs activating: C queued into A, B gives A, C,
    // B.
    _popupQueue.insert(_popupQueue.begin() + 1, std::string(popupName));
}

// A name without a template is dropped, so that it never blocks those behind it.
void UIScreenController::DropPopupsWithoutTemplate() {
    while (!_popupQueue.empty()) {
        // The cache is asked first, so a template is loaded only once. The loop ends at the first
        // name that has one; names behind it are tested when they get to the front.
        if (CachedScreen(_popupQueue.front()) || _LoadScreenToCache(_popupQueue.front(), _popupLayer)) {
            break;
        }
        const std::string dropped = _popupQueue.front();
        _popupQueue.erase(_popupQueue.begin());
        QuexDebug::LogWarning("[UIScreenController] Dropped the popup " + dropped + ", which has no template");
        if (dropped == UIScreens::CELEBRATION_POPUP) {
            // The run's coins wait for the celebration; without one they are paid at once.
            const std::optional<std::string> top = GetTopScreenName();
            const Ref<UIScreen> screen = top ? CachedScreen(*top) : Ref<UIScreen>();
            if (const Ref<GameOverScreen> gameOver = screen ? screen.As<GameOverScreen>() : Ref<GameOverScreen>()) {
                gameOver->SetupAfterMysteryBox();
            }
        }
    }
}

// Makes the head of the queue the focused popup. It can run again with a head that is already
// shown, which then only regains focus. oldPopupName is the popup being covered, or empty when
// none is.
void UIScreenController::_ActivateNextPopup(const std::string& oldPopupName) {
    DropPopupsWithoutTemplate();
    // The empty name tells the handlers of OnPopupShown that no popup is in front any more.
    if (_popupQueue.empty()) {
        ActivateModelAnchors(true);
        OnPopupShown.Raise("");
        return;
    }
    const std::string head = _popupQueue.front();
    // DropPopupsWithoutTemplate has just made sure that the head has a screen, so this is used
    // below without a test.
    const Ref<UIScreen> current = CachedScreen(head);
    bool anyShown = false;
    // Shown popups behind the head lose focus before the head gains it, so two never hold it
    // together. Queued popups that were not shown yet are passed over.
    for (const std::string& name : _popupQueue) {
        const Ref<UIScreen> queued = CachedScreen(name);
        if (!queued || !queued->isActive()) {
            continue;
        }
        anyShown = true;
        if (name != head) {
            queued->LoseFocus();
        }
    }
    if (current->isActive()) {
        current->GainFocus();
        ShowTopBar(current->ShouldShowTopBar());
    }
    ActivateModelAnchors(false);
    // The top screen loses focus only when the first popup opens over it; with a popup already
    // shown it has lost it before.
    if (!anyShown) {
        if (const std::optional<std::string> top = GetTopScreenName()) {
            if (const Ref<UIScreen> screen = CachedScreen(*top); screen && screen->isActive()) {
                screen->LoseFocus();
            }
        }
    }
    // Set before the popup shows. Over the game-over screen this overrides a false that
    // OnCharacterUnlocked or OnOutfitUnlocked may have stored.
    if (head == UIScreens::CELEBRATION_POPUP && GetTopScreenName() == UIScreens::GAMEOVER_SCREEN) {
        RewardManager::canShowMultipleQueuedCelebrations = true;
    }
    if (!current->isActive()) {
        // An empty name leaves parentScreen alone; RemovePopup clears it when the popup closes.
        if (!oldPopupName.empty()) {
            current->parentScreen = oldPopupName;
        }
        ShowTopBar(current->ShouldShowTopBar());
        current->PreShow();
        current->Show();
        FitToScreen(*current);
    }
    _popupActive = true;
    OnChangedScreen.Raise(head);
    OnPopupShown.Raise(head);
}

// Closing runs in a fixed order: take the name off the queue, hide the popup, tell the handlers,
// give focus back, park the rest if asked, show the next popup, and finish the celebration if that
// was the one closed.
void UIScreenController::RemovePopup(std::string_view popupName) {
    if (_popupQueue.empty()) {
        return;
    }
    std::string name(popupName);
    if (name.empty()) {
        name = _popupQueue.front();
        _popupQueue.erase(_popupQueue.begin());
    } else if (const auto found = std::find(_popupQueue.begin(), _popupQueue.end(), name); found != _popupQueue.end()) {
        _popupQueue.erase(found);
    }
    if (const Ref<UIScreen> popup = CachedScreen(name)) {
        popup->HideIfActive();
        popup->parentScreen.clear();
    }
    OnPopupClosed.Raise(name);
    // Cleared only after OnPopupClosed: a popup that a handler queues just joins the queue, and
    // the _ActivateNextPopup below shows it.
    _popupActive = false;
    // Read once here, so the celebration steps at the end deal with the screen that was on top
    // before the next popup was activated.
    const std::optional<std::string> top = GetTopScreenName();
    if (_popupQueue.empty()) {
        OnChangedScreen.Raise(top.value_or(""));
        if (const Ref<UIScreen> screen = top ? CachedScreen(*top) : Ref<UIScreen>()) {
            screen->GainFocus();
            ShowTopBar(screen->ShouldShowTopBar());
        }
    }
    // Must come before _ActivateNextPopup, which would otherwise show the next popup instead of
    // leaving it parked.
    if (doSaveAndDelayRemainingPopups) {
        SaveAndDelayPopups();
    }
    _ActivateNextPopup("");
    if (name == UIScreens::CELEBRATION_POPUP && top) {
        if (*top != UIScreens::GAMEOVER_SCREEN) {
            if (const Ref<UIScreen> screen = CachedScreen(*top)) {
                screen->ShowIfInactive();
            }
            const std::string next = GetCurrentPopupName();
            // Showing the screen again comes after _ActivateNextPopup has switched the models off,
            // so for these two popups they are switched off once more.
            if (next == UIScreens::STORE_POPUP || next == UIScreens::NOT_ENOUGH_CURRENCY_POPUP) {
                ActivateModelAnchors(false);
            }
        } else if (const Ref<UIScreen> screen = CachedScreen(*top)) {
            // Over the game-over screen, closing the celebration lets that screen carry on with
            // its setup, as it does when the celebration has no template.
            if (const Ref<GameOverScreen> gameOver = screen.As<GameOverScreen>()) {
                gameOver->SetupAfterMysteryBox();
            }
        }
    }
    // Tested after the next popup had its chance, so a popup queued by a handler holds the event
    // back. Parked popups don't count as queued. The ignore flag skips one event and is used up
    // only when there are handlers.
    if (_popupQueue.empty() && OnLastPopupClosed.HasHandlers()) {
        if (ignoreLastPopupClosed) {
            ignoreLastPopupClosed = false;
        } else {
            OnLastPopupClosed.Raise();
        }
    }
}

void UIScreenController::CloseAllPopups() {
    // A copy, because RemovePopup changes the queue. Going from front to back, each removal
    // activates the next popup before that one is closed in turn.
    const std::vector<std::string> queued = _popupQueue;
    for (const std::string& name : queued) {
        RemovePopup(name);
    }
}

void UIScreenController::CloseActivePopups(std::string_view popupToStopAt) {
    if (!IsPopupInQueue(popupToStopAt)) {
        return;
    }
    // The names are gathered before anything closes. Removing the front popup may bring up one
    // that was waiting, and that one must stay. If the popup to stop at is queued but not shown,
    // all shown ones close.
    std::vector<std::string> shown;
    for (const std::string& name : _popupQueue) {
        const Ref<UIScreen> popup = CachedScreen(name);
        if (popup && popup->isActive()) {
            shown.push_back(name);
            if (name == popupToStopAt) {
                break;
            }
        }
    }
    for (const std::string& name : shown) {
        RemovePopup(name);
    }
}

void UIScreenController::DebugCloseAllPopups() {
    // From back to front, so waiting popups leave the queue without ever being shown and the front
    // one closes last.
    const std::vector<std::string> queued(_popupQueue.rbegin(), _popupQueue.rend());
    for (const std::string& name : queued) {
        RemovePopup(name);
    }
}

std::string UIScreenController::GetCurrentPopupName() const {
    return _popupQueue.empty() ? std::string() : _popupQueue.front();
}

// True for waiting popups as well as shown ones.
bool UIScreenController::IsPopupInQueue(std::string_view popupName) const {
    return std::find(_popupQueue.begin(), _popupQueue.end(), popupName) != _popupQueue.end();
}

bool UIScreenController::IsPopupInQueue(const std::vector<std::string>& popupNames) const {
    return std::any_of(popupNames.begin(), popupNames.end(),
                       [this](const std::string& name) { return IsPopupInQueue(name); });
}

void UIScreenController::SaveAndDelayPopups() {
    // The flag works for one closing only; left set, the next RemovePopup would park the queue
    // again. Popups parked earlier stay ahead of those added now.
    doSaveAndDelayRemainingPopups = false;
    _delayedPopups.insert(_delayedPopups.end(), _popupQueue.begin(), _popupQueue.end());
    _popupQueue.clear();
}

void UIScreenController::RequeueDelayedPopups() {
    // The list is moved out first, because showing a popup runs handlers that may park popups
    // again, which would change the vector during the loop.
    const std::vector<std::string> parked = std::move(_delayedPopups);
    _delayedPopups.clear();
    for (const std::string& name : parked) {
        QueuePopup(name);
    }
}

void UIScreenController::ActivateModelAnchors(bool active) {
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        for (const Ref<SceneObject>& anchor : {models->CharacterAnchor, models->GameOverAnchor,
                                               models->CelebrationPopupAnchor, models->PauseScreenAnchor}) {
            if (anchor) {
                anchor->SetActive(active);
            }
        }
    }
    if (MenuElements3D) {
        _PauseAnimations(MenuElements3D->Node(), !active);
    }
}

void UIScreenController::_PauseAnimations(Transform& node, bool pause) {
    // Children come first, and the walk goes on below nodes without a model, so models at any
    // depth are reached.
    for (Transform* child : node.Children()) {
        _PauseAnimations(*child, pause);
    }
    const Ref<CharacterModel> model = node.Owner().Get<CharacterModel>();
    if (!model) {
        return;
    }
    // Pausing applies to inactive models too, but idling starts again only on active ones. On the
    // board screen the teleport effect is reset instead and idling is not started.
    if (pause) {
        model->StopIdleAnimations();
    } else if (GetTopScreenName() == UIScreens::BOARD_SCREEN) {
        if (const Ref<HoverboardModelPreviewFactory> previews = HoverboardModelPreviewFactory::Instance()) {
            previews->ResetTeleportFX();
        }
    } else if (node.Owner().IsActive()) {
        model->StartIdleAnimations(UIModelController::ModelScreen::Character);
    }
}

// The celebration.

void UIScreenController::PushCelebrationPopup() {
    // Unlocks that follow each other share the popup already in front; it is not pushed a second
    // time.
    if (RewardManager::GetRewardsToUnlockForCelebration().empty() ||
        GetCurrentPopupName() == UIScreens::CELEBRATION_POPUP) {
        return;
    }
    // On an empty queue there is nothing to cover, so the plain queue call is enough; otherwise
    // PushPopup puts it in front and above the covered panels.
    if (_popupQueue.empty()) {
        QueuePopup(UIScreens::CELEBRATION_POPUP);
    } else {
        PushPopup(UIScreens::CELEBRATION_POPUP);
    }
}

bool UIScreenController::IsCelebrationPopupBlocked() {
    const Ref<UIScreenController> screens = Instance();
    if (!screens) {
        return false;
    }
    // A popup in front decides alone; the top screen is asked only when no popup is queued.
    // Without a controller or a loaded screen nothing blocks.
    std::string name = screens->GetCurrentPopupName();
    if (name.empty()) {
        name = screens->GetTopScreenName().value_or("");
    }
    const Ref<UIScreen> current = name.empty() ? Ref<UIScreen>() : screens->CachedScreen(name);
    return current && current->BlocksCelebrationPopup();
}

void UIScreenController::ShowUnlockAnimationForCharacter(CharacterId ctype, int themeIndex) {
    // The reward goes in first, since PushCelebrationPopup does nothing while no reward waits.
    RewardManager::AddRewardToUnlock(CelebrationReward::CharacterUnlock(ctype, themeIndex));
    PushCelebrationPopup();
}

void UIScreenController::ShowUnlockAnimationForHoverboard(BoardId boardId, BoardAbility boardPower) {
    RewardManager::AddRewardToUnlock(CelebrationReward::BoardUnlock(boardId, boardPower));
    PushCelebrationPopup();
}

void UIScreenController::OnCharacterUnlocked(CharacterId id, bool unlockedByRestore) {
    // Restored characters are not celebrated.
    if (unlockedByRestore) {
        return;
    }
    const auto& characters = Characters::characterData();
    const auto entry = characters.find(id);
    // Set before the popup is pushed. Only a character unlocked by tokens allows several
    // celebrations; an id missing from the catalogue counts as not allowing them.
    RewardManager::canShowMultipleQueuedCelebrations =
        entry != characters.end() && entry->second.unlockType == PurchaseData::UnlockType::Tokens;
    ShowUnlockAnimationForCharacter(id, 0);
}

void UIScreenController::OnOutfitUnlocked(CharacterId id, int outfitIndex) {
    const std::optional<Outfit> outfit = Outfits::GetOutfitForCharacter(id, outfitIndex);
    // An unknown outfit gives false here, yet its unlock is still celebrated.
    RewardManager::canShowMultipleQueuedCelebrations = outfit && outfit->unlockType == PurchaseData::UnlockType::Tokens;
    ShowUnlockAnimationForCharacter(id, outfitIndex);
}

void UIScreenController::PayoutCelebrationReward(Shared<CelebrationReward> reward) {
    // Coins and keys are booked with the name of the reward's origin; the other types don't use
    // it.
    const std::string source(EnumName(reward->CelebrationRewardOrigin));
    switch (reward->rewardType) {
        case CelebrationRewardType::coins:
            InventorySave::IncreaseCoins(reward->amount, source);
            break;
        case CelebrationRewardType::powerup:
            InventorySave::IncreaseAmount(reward->upgradeType, reward->amount);
            break;
        case CelebrationRewardType::token:
            CharacterManager::CollectToken(reward->characterId, reward->amount);
            break;
        case CelebrationRewardType::trophy:
            PlayerSave::UnlockTrophy(reward->trophyType);
            break;
        case CelebrationRewardType::keys:
            InventorySave::IncreaseKeys(reward->amount, source);
            break;
        case CelebrationRewardType::topRun:
            // Nothing to pay: the screens redraw with the result counted.
            TopRunRewardHelper::TrackRewardStats(*reward);
            TopRunEventsHandler::instance().TriggerOnTopRunChanged(this, TournamentChangedEventArgs{});
            break;
        default:
            break;  // Paid where it is revealed, or not at all.
    }
    // Runs for every type, also those that pay nothing here, so that no reward stays pending. The
    // parameter is a shared reference of its own, which keeps the reward alive through this call.
    RewardManager::RewardPaidOut(reward);
}

void UIScreenController::PayWeeklyHuntIfNeeded() {
    // These rewards are paid directly, without the celebration popup.
    for (const Shared<CelebrationReward>& reward : RewardManager::GetWeeklyHuntRewardsToUnlock()) {
        PayoutCelebrationReward(reward);
    }
}

}  // namespace zemlin
