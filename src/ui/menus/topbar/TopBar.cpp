/*
 * Shows the score, boards, keys and coins, follows their changes in the save, and slides the bar
 * in and out. Change events reach the setters unless that value is locked, and Align then lays out
 * the three groups again. ShowTopBar only picks a direction; EachFrame moves the bar and enables
 * its buttons once it rests. Expand and Shrink switch coins and keys between full and short
 * numbers: the text fades out, the new text resizes the container, OnContainerChange widens or
 * narrows the boxes, and OnTweenFinish fades the text back in.
 */
#include "ui/menus/topbar/TopBar.h"

#include <algorithm>
#include <string>

#include "data/consumables/SellConsumable.h"
#include "data/consumables/SellableConsumable.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/input/Button.h"
#include "engine/widgets/tweens/Tweens.h"
#include "foundation/application/SafeArea.h"
#include "foundation/text/DisplayText.h"
#include "net/device/IOSViewController.h"
#include "run/game/Game.h"
#include "save/facades/InventorySave.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/PlayerSave.h"
#include "ui/Navigation.h"
#include "ui/UIScreenEvents.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/TutorialIconAnimation.h"
#include "ui/layout/Layout.h"

namespace zemlin {

ENGINE_REGISTER(TopBar);

namespace {

constexpr Color BACKGROUND_TOP = Color32{0x54, 0x66, 0x6d, 0xff}.ToColor();
constexpr Color BACKGROUND_BOTTOM = Color32{0x61, 0x7b, 0x85, 0xff}.ToColor();
/// The longest frame that a slide takes a step for, in seconds: 0.3 of the way at the default duration.
constexpr float LONGEST_SLIDE_STEP = 0.075f;
/// The interface's own, under every popup.
constexpr int DEPTH_WHILE_HIDDEN = 0;
constexpr std::string_view ELLIPSIS = "...";
constexpr std::string_view GAME_OVER_SCREEN = "GameOverScreen";
constexpr std::string_view HOVERBOARD_TUTORIAL_POPUP = "TutorialHoverboardsPopup";

std::string Abbreviated(int value) {
    return FormatSI(value);
}

std::string Full(int value) {
    return std::to_string(value);
}

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

std::string CurrentPopup() {
    return Navigation::GetCurrentPopupName();
}

bool IsPopupShowing() {
    return !CurrentPopup().empty();
}

bool IsPopupQueued(std::string_view popup) {
    return Navigation::IsPopupInQueue(popup);
}

void CloseAllPopups() {
    Navigation::CloseAllPopups();
}

/// The layouts below a node, deepest first, so that a row is sized before the row that holds it.
std::vector<Ref<Layout>> LayoutsDeepestFirst(const SceneObject& root) {
    std::vector<Ref<Layout>> layouts = root.GetAll<Layout>(Reach::Subtree);
    const auto depth = [&root](const Ref<Layout>& layout) {
        int levels = 0;
        for (const Transform* node = &layout->Node(); node && node != &root.Node(); node = node->Parent().Get()) {
            ++levels;
        }
        return levels;
    };
    // Layouts at levels 1, 3 and 2 come out as 3, 2, 1, and those at the same level keep the order
    // in which they were found.
    std::ranges::stable_sort(layouts, std::greater<>(), depth);
    return layouts;
}

void AlignOnce(const Ref<Layout>& layout) {
    if (layout) {
        layout->Align(true);
    }
}

void QueuePopup(std::string_view popup) {
    Navigation::QueuePopup(popup);
}

void SetAlpha(const Ref<Label>& label, float alpha) {
    if (label) {
        label->SetAlpha(alpha);
    }
}

void Grow(const Ref<Label>& label, int units) {
    if (label) {
        label->SetWidth(label->Width() + units);
    }
}

void UpdateAnchors(const Ref<Widget>& widget) {
    if (widget) {
        widget->UpdateAnchors();
    }
}

int WidthOf(const Ref<Widget>& widget) {
    return widget ? widget->Width() : 0;
}

/// The width of what a group shows, measured in the bar's space.
float WidthOf(const Ref<Layout>& group, const Transform& bar) {
    // The extents are half sizes, so a measure of 40 means a group 80 wide.
    return group ? Widgets::Measure(group->Node(), bar).extents.x * 2 : 0;
}

}  // namespace

void TopBar::Describe(TypeBuilder<TopBar>& type) {
    type.Base<Component>()
        .Field("_background", &TopBar::_background)
        .Field("_settingsIcon", &TopBar::_settingsIcon)
        .Field("_coinboxFunds", &TopBar::_coinboxFunds)
        .Field("_coinboxFundsBackground", &TopBar::_coinboxFundsBackground)
        .Field("_buttonBackgrounds", &TopBar::_buttonBackgrounds)
        .Field("_buttonShadows", &TopBar::_buttonShadows)
        .Field("_scoreLabel", &TopBar::_scoreLabel)
        .Field("_hoverboardsLabel", &TopBar::_hoverboardsLabel)
        .Field("_keysLabel", &TopBar::_keysLabel)
        .Field("_coinsLabel", &TopBar::_coinsLabel)
        .Field("_leftLayout", &TopBar::_leftLayout)
        .Field("_centerLayout", &TopBar::_centerLayout)
        .Field("_rightLayout", &TopBar::_rightLayout)
        .Field("_hoverboardTutorial", &TopBar::_hoverboardTutorial)
        .Field("_clickAreasLockedDuringTutorial", &TopBar::_clickAreasLockedDuringTutorial)
        .Field("_animationDuration", &TopBar::_animationDuration)
        .Field("_currencyBackground", &TopBar::_currencyBackground)
        .Field("_currencyShadow", &TopBar::_currencyShadow)
        .Field("_scoreBackground", &TopBar::_scoreBackground)
        .Field("_scoreShadow", &TopBar::_scoreShadow)
        .Field("_scoreContainer", &TopBar::_scoreContainer)
        .Field("_currencyTextWidget", &TopBar::_currencyTextWidget)
        .Field("_currencyContainer", &TopBar::_currencyContainer)
        .Field("_startDelay", &TopBar::_startDelay)
        .Field("_fadeDuration", &TopBar::_fadeDuration)
        .Field("_extendDuration", &TopBar::_extendDuration)
        .Field("_labelExtention", &TopBar::_labelExtention)
        .Field("_shadowOffset", &TopBar::_shadowOffset)
        .Field("_widthThreshold", &TopBar::_widthThreshold)
        .Field("_screensToDisplayFullStats", &TopBar::_screensToDisplayFullStats)
        .Field("_popupsToDisplayFullStats", &TopBar::_popupsToDisplayFullStats)
        .Field("_dummyCurrency", &TopBar::_dummyCurrency)
        .Handler("SettingsClicked", &TopBar::SettingsClicked)
        .Handler("ScoreClicked", &TopBar::ScoreClicked)
        .Handler("HoverboardsClicked", &TopBar::HoverboardsClicked)
        .Handler("CoinboxClicked", &TopBar::CoinboxClicked)
        .Handler("Editor_ShowBar", &TopBar::Editor_ShowBar)
        .Handler("Editor_HideBar", &TopBar::Editor_HideBar);
}

void TopBar::Init(TopBarPayload payload) {
    // Under a phone's notch the container is taller than the bar's own rows: the background fills all of it, and
    // the rows keep to its foot, below the notch.
    if (const Ref<Widget> bar = Owner().Get<Widget>()) {
        // Needs the bar's original height and so must come before Align, which sets the bar to the
        // payload's height. A container of 120 around a bar of 90 moves the rows down by 15; a
        // container that is no taller moves nothing.
        const float drop = (static_cast<float>(payload.height) - bar->Height()) / 2;
        for (const Ref<Layout>& group :
             {Ref<Layout>(_leftLayout), Ref<Layout>(_centerLayout), Ref<Layout>(_rightLayout)}) {
            if (group && drop > 0) {
                group->Node().SetLocalPosition(group->Node().LocalPosition() - Vec3(0, drop, 0));
            }
        }
    }
    _payload = payload;
    _topBarOffset = -_payload.height - 2;
    _hiddenPosition = static_cast<float>(_payload.height + 20);
    // The bar starts out of view; a height of 100 puts it at 120, and ShowTopBar has to be called
    // to bring it in.
    Node().SetLocalPosition({Node().LocalPosition().x, _hiddenPosition, Node().LocalPosition().z});
    SetupBasic();
    if (_hoverboardTutorial) {
        _hoverboardTutorial->InitAnimation("Hoverboard");  // The guideline buttons' name for the board hint.
    }
    // The four values are set without aligning, since the Align at the end covers them all.
    SetHighScore(PlayerSave::highScore(), false);
    SetHoverboards(InventorySave::GetAmount(UpgradeType::hoverboard), false);
    SetCoins(InventorySave::coins(), false);
    SetKeys(InventorySave::keys(), false);
    Subscribe();
    DetermineHoverboardTutorialVisibility();
    Align();
}

void TopBar::SetupBasic() {
    const Ref<ColorData> palette = ColorData::instance();
    if (_settingsIcon) {
        _settingsIcon->SetColor(palette->stroking);
    }
    if (_background) {
        _background->SetGradient(BACKGROUND_TOP, BACKGROUND_BOTTOM);
    }
    for (const Ref<Sprite>& background : _buttonBackgrounds) {
        if (background) {
            background->SetGradient(palette->rock, palette->iron);
        }
    }
    for (const Ref<Sprite>& shadow : _buttonShadows) {
        if (shadow) {
            shadow->SetColor(palette->shadow);
        }
    }
}

// Each Add here has its Remove in Unsubscribe, which runs when the bar is destroyed. The events
// belong to the save and the interface, not to the bar, so an entry added to one list has to be
// added to the other.
void TopBar::Subscribe() {
    InventorySave::coinsChanged.Add(this, &TopBar::CoinsChanged);
    InventorySave::keysChanged.Add(this, &TopBar::KeysChanged);
    PlayerSave::highScoreChanged.Add(this, &TopBar::HighScoreChanged);
    InventorySave::powerupsChanged.Add(this, &TopBar::PowerupsChanged);
    if (_currencyContainer) {
        _currencyContainer->OnResized.Add(this, &TopBar::OnContainerChange);
    }
    UIScreenEvents::OnPopupShown.Add(this, &TopBar::OnPopupShown);
    UIScreenEvents::OnChangedScreen.Add(this, &TopBar::ChangedScreen);
}

void TopBar::Unsubscribe() {
    InventorySave::coinsChanged.Remove(this, &TopBar::CoinsChanged);
    InventorySave::keysChanged.Remove(this, &TopBar::KeysChanged);
    PlayerSave::highScoreChanged.Remove(this, &TopBar::HighScoreChanged);
    InventorySave::powerupsChanged.Remove(this, &TopBar::PowerupsChanged);
    if (_currencyContainer) {
        _currencyContainer->OnResized.Remove(this, &TopBar::OnContainerChange);
    }
    UIScreenEvents::OnPopupShown.Remove(this, &TopBar::OnPopupShown);
    UIScreenEvents::OnChangedScreen.Remove(this, &TopBar::ChangedScreen);
}

void TopBar::WhenDestroyed() {
    Unsubscribe();
}

void TopBar::RefreshCoinBoxAnchors() {
    UpdateAnchors(_coinboxFunds);
    UpdateAnchors(_coinboxFundsBackground);
}

// Lays out the whole bar from the inside out: inner layouts get their sizes first, then the three
// groups, whose measured widths decide where they stand, and last the anchored widgets. It is
// called after text changes, because a longer number widens its group and shifts the centre.
void TopBar::Align() {
    if (const Ref<Widget> bar = Owner().Get<Widget>()) {
        bar->SetSize(_payload.width, _payload.height);
    }
    for (const Ref<Layout>& layout : LayoutsDeepestFirst(Owner())) {
        layout->Align(true);
    }
    RefreshCoinBoxAnchors();
    AlignOnce(_leftLayout);
    AlignOnce(_rightLayout);
    AlignOnce(_centerLayout);
    const float leftWidth = WidthOf(_leftLayout, Node());
    const float rightWidth = WidthOf(_rightLayout, Node());
    // Leaves 5 units free at either side: a width of 640 gives an edge of 315, where half the bar
    // is 320.
    const float edge = static_cast<float>((_payload.width - 10) / 2);
    const auto placeAt = [](const Ref<Layout>& group, float x) {
        if (group) {
            const Vec3 at = group->Node().LocalPosition();
            group->Node().SetLocalPosition({x, at.y, at.z});
        }
    };
    placeAt(_leftLayout, -edge);
    placeAt(_rightLayout, edge);
    // Centres the group in the gap between the other two, not on the screen. With an edge of 315,
    // a left width of 200 and a right width of 260, the gap runs from -115 to 55 and its middle is
    // (200 - 260) / 2 = -30.
    placeAt(_centerLayout, (leftWidth - rightWidth) * 0.5f);
    // Deepest first, so that a widget follows parents that have already moved.
    std::vector<Ref<AnchoredRect>> rects = Owner().GetAll<AnchoredRect>(Reach::Subtree);
    const auto depth = [](const Ref<AnchoredRect>& rect) {
        int levels = 0;
        for (const Transform* node = &rect->Node(); node->Parent(); node = node->Parent().Get()) {
            ++levels;
        }
        return levels;
    };
    std::ranges::stable_sort(rects, std::greater<>(), depth);
    for (const Ref<AnchoredRect>& rect : rects) {
        rect->UpdateAnchors();
    }
    if (_dummyCurrency && _coinsLabel) {
        // The second coins label stands where the row has put the first, which moves as the box widens.
        _dummyCurrency->Node().SetPosition(_coinsLabel->Node().Position());
    }
}

void TopBar::ShowTopBar(bool show) {
    // Until the tutorial is completed only the left group shows, and the listed click areas stay
    // off. This is read again at each call, so the rest appears the next time the bar is shown or
    // hidden after completion.
    const bool tutorialDone = OnboardingSave::isTutorialCompleted();
    if (_rightLayout) {
        _rightLayout->Owner().SetActive(tutorialDone);
    }
    if (_centerLayout) {
        _centerLayout->Owner().SetActive(tutorialDone);
    }
    for (const Ref<Collider>& area : _clickAreasLockedDuringTutorial) {
        if (area) {
            area->SetEnabled(tutorialDone);
        }
    }
    _currentAnimationDirection = show ? AnimationDirection::In : AnimationDirection::Out;
    // Over the popups that keep the bar, so that it takes its taps over their dim; under the popups while it slides
    // away, so that one that hides it, such as a celebration, covers it at once.
    if (const Ref<Panel> panel = Owner().Get<Panel>()) {
        // The panel's own depth is recorded on the first call only. Later the panel may already
        // stand at the hidden depth, and reading it then would lose the original.
        _depthWhileShown = _depthWhileShown.value_or(panel->Depth());
        panel->SetDepth(show ? *_depthWhileShown : DEPTH_WHILE_HIDDEN);
    }
    Align();
    if (SafeArea::deviceUsesStatusBar()) {
        IOSViewController::ShowStatusBar(show);
    }
    // Puts off the first step of the slide by some frames, which EachFrame counts down.
    _currentFrameDelays = FRAME_DELAYS_BEFORE_ANIMATION;
}

void TopBar::EachFrame() {
    if (_currentFrameDelays < 1) {
        UpdateAnimation();
    } else {
        --_currentFrameDelays;
    }
    // The direction is set from the moment ShowTopBar is called, so the buttons are unavailable
    // during the delay as well as during the slide. The buttons are walked only when the answer
    // changes, not on every frame.
    const bool allowed = _currentAnimationDirection == AnimationDirection::None;
    if (allowed != _interactionAllowed) {
        // While the bar slides its buttons still take the touches that land on them, so that none reaches a popup's
        // background beneath and closes it, but they say that a tap does nothing.
        for (const Ref<Button>& button : Owner().GetAll<Button>(Reach::Subtree, Inactive::Include)) {
            button->SetAvailable(allowed);
        }
    }
    _interactionAllowed = allowed;
}

void TopBar::UpdateAnimation() {
    if (_currentAnimationDirection == AnimationDirection::None) {
        return;
    }
    // Unscaled time lets the bar slide while the game's time is slowed or stopped.
    const float deltaFactor = std::min(Time::UnscaledDelta(), LONGEST_SLIDE_STEP) / _animationDuration;
    const bool out = _currentAnimationDirection == AnimationDirection::Out;
    // The factor is 0 when the bar is fully shown and 1 when it is hidden. A call that reverses
    // the direction halfway carries on from the current factor, so the bar turns round without a
    // jump.
    _currentFactor = Clamp(_currentFactor + (out ? deltaFactor : -deltaFactor), 0.0f, 1.0f);
    const Vec3 at = Node().LocalPosition();
    // Cubing the factor makes the bar leave slowly and arrive gently. Going out, a first step to
    // 0.3 covers 0.027 of the way; coming in, a first step from 1 to 0.7 leaves only 0.343 of the
    // way to go.
    Node().SetLocalPosition(
        {at.x, Lerp(SHOWN_POSITION, _hiddenPosition, _currentFactor * _currentFactor * _currentFactor), at.z});
    if ((out && _currentFactor >= 1) || (!out && _currentFactor <= 0)) {
        _currentAnimationDirection = AnimationDirection::None;
    }
}

void TopBar::SetHighScore(int score, bool align) {
    if (_scoreLabel) {
        _scoreLabel->SetText(Abbreviated(score));
    }
    if (align) {
        Align();
    }
}

void TopBar::SetHoverboards(int hoverboards, bool align) {
    if (_hoverboardsLabel) {
        _hoverboardsLabel->SetText(Abbreviated(hoverboards));
    }
    if (align) {
        Align();
    }
}

void TopBar::SetCoins(int coins, bool align) {
    // Remembers the amount last passed in, even when no label shows it. ChangedScreen uses it to
    // resume a count-up at the right number.
    _shownCoins = coins;
    if (_isExtended) {
        // A count-up holds the coins locked: its frames leave the hidden coins label at the total that sized the box,
        // so that the box holds still. A total from the save, once unlocked, resizes the box under the second label.
        const bool countingOnGameOver = IsTopScreen(GAME_OVER_SCREEN) && !IsPopupShowing() && _coinsLocked;
        if (_coinsLabel && !countingOnGameOver) {
            _coinsLabel->SetText(Full(coins));
        }
        if (_dummyCurrency) {
            _dummyCurrency->SetText(Full(coins));
        }
    } else if (_coinsLabel) {
        _coinsLabel->SetText(Abbreviated(coins));
    }
    if (align) {
        Align();
    }
}

void TopBar::SetKeys(int keys, bool align) {
    if (_keysLabel) {
        _keysLabel->SetText(_isExtended ? Full(keys) : Abbreviated(keys));
    }
    // With full numbers on show the bar is aligned even if the caller asked for no alignment.
    if (align || _isExtended) {
        Align();
    }
}

// While the coins are locked the change is ignored, not queued. SetCoinsLock(false) calls this
// again, so if the save went from 100 to 150 and then 180 under the lock, the label goes straight
// to 180. The keys, high score and boards follow the same scheme.
void TopBar::CoinsChanged() {
    if (!_coinsLocked) {
        SetCoins(InventorySave::coins(), true);
    }
}

void TopBar::KeysChanged() {
    if (!_keysLocked) {
        SetKeys(InventorySave::keys(), true);
    }
}

void TopBar::HighScoreChanged() {
    if (!_highScoreLocked) {
        SetHighScore(PlayerSave::highScore(), true);
    }
}

void TopBar::PowerupsChanged(UpgradeType type, int /*amount*/) {
    if (type == UpgradeType::hoverboard) {
        HoverboardsChanged();
    }
}

void TopBar::HoverboardsChanged() {
    if (!_hoverboardsLocked) {
        SetHoverboards(InventorySave::GetAmount(UpgradeType::hoverboard), true);
    }
}

void TopBar::SetHighScoreLock(bool locked) {
    _highScoreLocked = locked;
    if (!locked) {
        HighScoreChanged();
    }
}

void TopBar::SetCoinsLock(bool locked) {
    _coinsLocked = locked;
    if (!locked) {
        CoinsChanged();
    }
}

void TopBar::SetKeysLock(bool locked) {
    _keysLocked = locked;
    if (!locked) {
        KeysChanged();
    }
}

void TopBar::SetHoverboardLock(bool locked) {
    _hoverboardsLocked = locked;
    if (!locked) {
        HoverboardsChanged();
    }
}

// A lighter pass than Align: it sizes the layouts of the right group and its coin box but does not
// move the three groups.
void TopBar::UpdateCoinBoxLayout() {
    if (_rightLayout) {
        for (const Ref<Layout>& layout : LayoutsDeepestFirst(_rightLayout->Owner())) {
            layout->Align(true);
        }
    }
    RefreshCoinBoxAnchors();
}

// Writes the final total into the coins label before the count starts, so the box already has the
// width that the last number needs. During the count SetCoins then writes to the second label
// only.
void TopBar::BeforeCountUp(int newCoinAmount) {
    if (_coinsLabel) {
        _coinsLabel->SetText(Full(newCoinAmount));
    }
    Align();
}

bool TopBar::showHoverboardTutorial() {
    const Ref<Game> game = Game::Instance();
    // The hint is due once it has been requested and not yet shown. With no game present only
    // those two flags decide; with one, it must not be paused.
    return OnboardingSave::shouldShowHoverboardPopup() && !OnboardingSave::hasShownHoverboardPopup() &&
           (!game || !game->IsPaused());
}

void TopBar::DetermineHoverboardTutorialVisibility() {
    if (_hoverboardTutorial) {
        _hoverboardTutorial->ShowIcon(showHoverboardTutorial());
    }
}

void TopBar::SettingsClicked() {
    if (!_interactionAllowed) {
        return;
    }
    CloseOtherPopups({"SettingsPopup"});
    ShowOrClosePopup("SettingsPopup");
}

void TopBar::ScoreClicked() {
    if (!_interactionAllowed) {
        return;
    }
    CloseOtherPopups({"LeaderboardPopup"});
    ShowOrClosePopup("LeaderboardPopup");
}

void TopBar::CoinboxClicked() {
    if (!_interactionAllowed) {
        return;
    }
    Navigation::ShowStore();
}

void TopBar::HoverboardsClicked() {
    if (!_interactionAllowed) {
        return;
    }
    // Chosen before any popup is queued, so that the selling popup finds the board as its item.
    SellConsumable::SetActiveConsumable(SellableConsumable::hoverboard());
    CloseOtherPopups({std::string(HOVERBOARD_TUTORIAL_POPUP), SellConsumable::POPUP_NAME});
    // Three outcomes: a first tap while the hint is due opens the tutorial, a tap while the
    // tutorial is queued closes it, and any other tap opens or closes the selling popup.
    if (showHoverboardTutorial()) {
        QueuePopup(HOVERBOARD_TUTORIAL_POPUP);
        // Both flags change before the visibility is worked out again, because
        // showHoverboardTutorial reads them; in the other order the hint icon would stay.
        OnboardingSave::SetHasShownHoverboardPopup(true);
        OnboardingSave::SetShouldShowHoverboardPopup(false);
        DetermineHoverboardTutorialVisibility();
    } else if (IsPopupQueued(HOVERBOARD_TUTORIAL_POPUP)) {
        Navigation::CloseActivePopups(HOVERBOARD_TUTORIAL_POPUP);
    } else {
        ShowOrClosePopup(SellConsumable::POPUP_NAME);
    }
}

// Clears the way for the popup that the caller is about to queue. If one of the excluded popups is
// already queued nothing is closed here, which leaves it to the caller to close it, so a second
// tap on a button works as a toggle.
void TopBar::CloseOtherPopups(const std::vector<std::string>& excludedPopups) {
    if (!IsPopupShowing()) {
        return;
    }
    if (std::ranges::any_of(excludedPopups, [](const std::string& name) { return IsPopupQueued(name); })) {
        return;
    }
    // Set ahead of the closing, so the flag is already on while the popups go; the caller queues
    // the next one right afterwards.
    Navigation::SetIgnoreLastPopupClosed(true);
    CloseAllPopups();
}

void TopBar::ShowOrClosePopup(const std::string& popupName) {
    if (IsPopupQueued(popupName)) {
        CloseAllPopups();
    } else {
        QueuePopup(popupName);
    }
}

bool TopBar::IsTopScreen(std::string_view screen) const {
    const std::optional<std::string> top = Navigation::GetTopScreenName();
    // An empty optional compares unequal to any name, so with no screen up the answer is false.
    return top == screen;
}

bool TopBar::ShowsFullStatsOnScreen(const std::optional<std::string>& screen) const {
    return screen && Contains(_screensToDisplayFullStats, *screen);
}

bool TopBar::ShowsFullStatsInPopup(const std::string& popup) const {
    return Contains(_popupsToDisplayFullStats, popup);
}

void TopBar::ChangedScreen(const std::string& screen) {
    // While a popup is up, a change of screen beneath it alters neither the number form nor the
    // labels.
    if (IsPopupShowing()) {
        return;
    }
    DetermineHoverboardTutorialVisibility();
    if (ShowsFullStatsOnScreen(screen)) {
        Expand();
    } else {
        Shrink();
    }
    if (screen == GAME_OVER_SCREEN && _dummyCurrency && _coinsLabel) {
        // While a count-up holds the coins, the amount that it starts from, not the total already paid.
        _dummyCurrency->SetText(Full(_coinsLocked ? _shownCoins : InventorySave::coins()));
        if (_coinsLocked) {
            // The count may have begun while the bar still had the short form, which took the box's size back to
            // where the count starts; the total, already paid, sizes it again for where the count ends.
            _coinsLabel->SetText(Full(InventorySave::coins()));
            Align();
        }
        _dummyCurrency->Node().SetPosition(_coinsLabel->Node().Position());
        // The second label is the visible one on this screen. The first stays in the row at alpha
        // 0 and still sizes the box, so the digits can count without the box changing width.
        _dummyCurrency->SetAlpha(1);
        _coinsLabel->SetAlpha(0);
    } else {
        SetAlpha(_coinsLabel, 1);
        SetAlpha(_dummyCurrency, 0);
    }
}

void TopBar::OnPopupShown(const std::string& popup) {
    if (popup.empty()) {
        return;
    }
    if (ShowsFullStatsInPopup(popup)) {
        Expand();
        return;
    }
    // A popup outside the list shortens the numbers only if the screen beneath does not ask for
    // full ones either.
    if (!ShowsFullStatsOnScreen(Navigation::GetTopScreenName())) {
        Shrink();
    }
}

bool TopBar::IsDigitsOnly(std::string_view text) {
    // True for an empty text as well, so an empty label does not cause a switch of form.
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

void TopBar::Expand() {
    if (_isExtended) {
        return;
    }
    if (!IsTopScreen(GAME_OVER_SCREEN)) {
        SetAlpha(_coinsLabel, 1);
        SetAlpha(_dummyCurrency, 0);
    }
    // If the short forms are plain digits, say 950, the full numbers read the same and there is
    // nothing to animate. The flag below is still set, so later changes are written in full.
    const bool digitsOnly =
        (!_coinsLabel || IsDigitsOnly(_coinsLabel->Text())) && (!_keysLabel || IsDigitsOnly(_keysLabel->Text()));
    _isExtended = true;
    if (digitsOnly) {
        return;
    }
    _useTweens = true;
    if (!_currencyTextWidget) {
        // With no widget to fade, the step that would follow the fade runs at once.
        OnTweenFinishedOut();
        return;
    }
    const Ref<AlphaTween> fade = AlphaTween::Start(_currencyTextWidget->Owner(), _fadeDuration, 0);
    fade->OnFinished.Add(this, &TopBar::OnTweenFinishedOut);
}

// Runs while the text is faded out, so the jump in label width and text is not seen. A changed
// container reports its resize and OnContainerChange takes over. If the background already has the
// right width there may be no resize to wait for, so the switch is finished here; otherwise the
// text would stay invisible.
void TopBar::OnTweenFinishedOut() {
    Grow(_coinsLabel, _labelExtention);
    Grow(_keysLabel, _labelExtention);
    if (_coinsLabel) {
        _coinsLabel->SetText(Full(InventorySave::coins()));
    }
    if (_keysLabel) {
        _keysLabel->SetText(Full(InventorySave::keys()));
    }
    ShrinkScoreIfNeeded();
    Align();
    // The background takes the box's width rounded down to even; measured against the box itself, an odd box would
    // never end the switch.
    if (WidthOf(_currencyBackground) == BoxWidths()[0].width) {
        SetHighScore(PlayerSave::highScore(), true);
        OnTweenFinish();
    }
}

void TopBar::Shrink() {
    if (!_isExtended) {
        return;
    }
    // Worked out from the save, because the labels hold full numbers at this point and would
    // always pass as digits.
    const bool digitsOnly =
        IsDigitsOnly(Abbreviated(InventorySave::coins())) && IsDigitsOnly(Abbreviated(InventorySave::keys()));
    _isExtended = false;
    if (digitsOnly) {
        return;
    }
    _useTweens = true;
    // Text that is already invisible needs no fade, for instance when the bar shrinks again before
    // an expansion has faded its text back in.
    if (!_currencyTextWidget || _currencyTextWidget->Alpha() <= 0) {
        OnTweenFinishedIn();
        return;
    }
    const Ref<AlphaTween> fade = AlphaTween::Start(_currencyTextWidget->Owner(), _fadeDuration, 0);
    fade->OnFinished.Add(this, &TopBar::OnTweenFinishedIn);
}

void TopBar::OnTweenFinishedIn() {
    // Takes back the width that OnTweenFinishedOut added. The setters below write the short forms
    // because _isExtended is already false.
    Grow(_coinsLabel, -_labelExtention);
    Grow(_keysLabel, -_labelExtention);
    SetCoins(InventorySave::coins(), true);
    SetKeys(InventorySave::keys(), true);
    if (_scoreLabel && _scoreLabel->Text() == ELLIPSIS && !ShowsFullStatsInPopup(CurrentPopup())) {
        // Hidden before the real score replaces the dots, so that OnTweenFinish can fade it in
        // along with the currency.
        _scoreLabel->SetAlpha(0);
        SetHighScore(PlayerSave::highScore(), true);
    }
    if (WidthOf(_currencyBackground) == BoxWidths()[0].width) {
        OnTweenFinish();
    }
}

std::array<TopBar::BoxWidth, 4> TopBar::BoxWidths() const {
    // Odd widths put a pixel's seam down the middle of a centred box.
    const auto even = [](int width) { return width / 2 * 2; };
    // Without the contents that measure them, the boxes keep their own widths.
    const auto currencyBox = [this](const Ref<Widget>& box) { return _currencyContainer ? box : Ref<Widget>(); };
    const auto scoreBox = [this](const Ref<Widget>& box) { return _scoreContainer ? box : Ref<Widget>(); };
    const int currency = WidthOf(_currencyContainer);
    const int score = WidthOf(_scoreContainer);
    // The currency background must stay the first entry, since both ends of the fade compare its
    // width through index 0. With a container of 101 and a shadow offset of 4, the background gets
    // 100 and the shadow 104.
    return {{{currencyBox(_currencyBackground), even(currency)},
             {currencyBox(_currencyShadow), even(currency + _shadowOffset)},
             {scoreBox(_scoreBackground), even(score)},
             {scoreBox(_scoreShadow), even(score)}}};
}

void TopBar::OnContainerChange() {
    // Outside a switch of form, as when an amount gains a digit, the boxes take their new widths
    // at once. Full numbers may also crowd out the score, so that is checked first.
    if (!_useTweens) {
        if (_isExtended) {
            ShrinkScoreIfNeeded();
        }
        FixWidth();
        return;
    }
    // The boxes follow their contents' new size; the switch ends when the currency background has caught up.
    bool backgroundResizes = false;
    for (const auto& [box, width] : BoxWidths()) {
        if (!box) {
            continue;
        }
        const Ref<WidthTween> tween = WidthTween::Start(box->Owner(), _extendDuration, static_cast<float>(width));
        tween->delay = _startDelay;
        if (box == _currencyBackground) {
            // Only the currency background ends the switch, so OnTweenFinish runs once and not for
            // each of the four boxes.
            tween->OnFinished.Add(this, &TopBar::OnTweenFinish);
            backgroundResizes = true;
        }
    }
    // Without a currency background no tween would report back, and the text would stay faded out
    // with _useTweens still set.
    if (!backgroundResizes) {
        OnTweenFinish();
    }
}

void TopBar::OnTweenFinish() {
    // Deferred instead of called here; it sets the boxes to the widths their containers have by
    // then, which corrects a tween that was aimed at an earlier size.
    CallLater("FixWidth", 0, {this, &TopBar::FixWidth});
    if (_currencyTextWidget) {
        AlphaTween::Start(_currencyTextWidget->Owner(), _fadeDuration, 1);
    }
    if (_scoreLabel) {
        AlphaTween::Start(_scoreLabel->Owner(), _fadeDuration, 1);
    }
    // From here on a resize takes the immediate path in OnContainerChange again.
    _useTweens = false;
}

void TopBar::FixWidth() {
    for (const auto& [box, width] : BoxWidths()) {
        if (box) {
            box->SetWidth(width);
        }
    }
    Align();
}

// Replaces the score with dots when the row is too wide for full numbers. The real score is put
// back and aligned first, so that the measurement covers the score itself and not dots left from
// an earlier call.
void TopBar::ShrinkScoreIfNeeded() {
    SetHighScore(PlayerSave::highScore(), false);
    Align();
    const float widths = static_cast<float>(
        WidthOf(_currencyContainer) + (_hoverboardsLabel ? _hoverboardsLabel->Width() : 0) + WidthOf(_scoreContainer));
    // The limit itself still fits: with a threshold of 400, widths of 200, 60 and 140 keep the
    // score, while 200, 60 and 150 turn it into dots.
    if (_widthThreshold < widths) {
        if (_scoreLabel) {
            _scoreLabel->SetText(ELLIPSIS);
        }
    } else {
        SetHighScore(PlayerSave::highScore(), true);
    }
    Align();
}

}  // namespace zemlin
