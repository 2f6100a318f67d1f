/*
 * Shows the board on offer as a 3D model with its texts, countdown and theme buttons, and reports
 * at closing what the player owns. The board and the shown theme index live in the offer manager,
 * where 0 stands for the board's own look and 1 upwards for its themes. Init wires up the parts,
 * Show subscribes and draws, and Hide undoes the subscriptions before it sends the analytics. A
 * theme click stores the new index, sets which theme parts the model displays and puts the model
 * up again. Each of those model updates ends in UpdateUIElements, which rebuilds texts, countdown,
 * layout and buttons from the manager's state.
 */
#include "ui/popups/limited/LimitedBoardPopup.h"

#include <fmt/core.h>

#include "analytics/Flurry.h"
#include "data/catalogues/Boards.h"
#include "data/colors/GlobalColorsGenerated.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/Widgets.h"
#include "foundation/time/CDateTime.h"
#include "meta/events/ZTEventsManagerController.h"
#include "powerups/hoverboard/BoardAbility.h"
#include "powerups/hoverboard/HoverboardThemes.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/previews/HoverboardModelPreviewFactory.h"
#include "save/ownership/BoardManager.h"
#include "ui/Navigation.h"
#include "ui/UIScreenEvents.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/IfSet.h"
#include "ui/helpers/SetSubscribed.h"
#include "ui/menus/boards/BoardScreenManager.h"
#include "ui/menus/boards/BoardSelectButton.h"
#include "ui/menus/boards/UIHoverboardThemeShifter.h"
#include "ui/models/UIModelController.h"
#include "ui/popups/LimitedBoardPopupManager.h"
#include "ui/popups/PopupScheme.h"
#include "ui/popups/limited/LimitedPopupParts.h"
#include "ui/timers/TimerHelper.h"

namespace zemlin {

ENGINE_REGISTER(LimitedBoardPopup);

namespace {

// A board that an event brings back after its own end is offered until the event ends, so that is what the countdown
// shows; its own end, long past, would read "0s" throughout.
Duration OfferTimeLeft(BoardId board) {
    if (BoardManager::IsBoardEventLimitedExpiredBoard(board)) {
        return Duration::Seconds(static_cast<double>(ZTEventsManagerController::instance().TimeLeftInSeconds()));
    }
    return BoardManager::BoardExpirationDate(board) - CDateTime::Now();
}

using ModelScreen = UIModelController::ModelScreen;
using Context = BoardManager::ScreenContext;

// Handed to Navigation::CloseActivePopups to say which popup to close, so it has to agree with the
// name used there.
constexpr char POPUP_NAME[] = "LimitedBoardPopup";
constexpr char CLOSED_EVENT[] = "Limited board popup closed";

// Fetched afresh at each use instead of being kept in a member, so every method reads the
// manager's present board and theme index.
LimitedBoardPopupManager& Offer() {
    return LimitedBoardPopupManager::instance();
}

// Turns the 1-based index of the buttons into an entry of the 0-based theme list. With three
// themes, index 3 gives entry 2, while 0 and 4 give null, as does a board without custom themes.
// The result points into the catalogue's own list, so callers must not delete it.
const HoverboardThemes::HoverboardTheme* ThemeAt(BoardId board, int themeIndex) {
    const HoverboardThemes::ThemeList* themes = HoverboardThemes::TryGetCustomThemesForBoard(board);
    if (!themes || themeIndex < 1 || themeIndex > std::ssize(*themes)) {
        return nullptr;
    }
    return &(*themes)[static_cast<std::size_t>(themeIndex - 1)];
}

// The same shift by one as in ThemeAt: index 1 asks for slot 0. Index 0, the board's own look,
// gives ThemeIdentifier::none. There is no upper bound check here, so the index should come from a
// button the board really has.
ThemeIdentifier ThemeFor(BoardId board, int themeIndex) {
    return themeIndex >= 1 ? HoverboardThemes::GetThemeIdentifier(board, themeIndex - 1) : ThemeIdentifier::none;
}

}  // namespace

// Registers the members under the given strings. The select button, the timer and the measured
// sizes are left out because Init and FitBody fill them at run time.
void LimitedBoardPopup::Describe(TypeBuilder<LimitedBoardPopup>& type) {
    type.Base<UIPopup>()
        .Field("_modelAnchor", &LimitedBoardPopup::_modelAnchor)
        .Field("_modelStage", &LimitedBoardPopup::_modelStage)
        .Field("_nameLabel", &LimitedBoardPopup::_nameLabel)
        .Field("_staticPowerupLabel", &LimitedBoardPopup::_staticPowerupLabel)
        .Field("_descriptionLabel", &LimitedBoardPopup::_descriptionLabel)
        .Field("_powerIcon", &LimitedBoardPopup::_powerIcon)
        .Field("_themeLimitedLabel", &LimitedBoardPopup::_themeLimitedLabel)
        .Field("_themePower", &LimitedBoardPopup::_themePower)
        .Field("_themePowerLabel", &LimitedBoardPopup::_themePowerLabel)
        .Field("_hoverboardThemeShifter", &LimitedBoardPopup::_hoverboardThemeShifter)
        .Field("_boardSelectButtonPrefab", &LimitedBoardPopup::_boardSelectButtonPrefab)
        .Field("_boardSelectButtonParent", &LimitedBoardPopup::_boardSelectButtonParent)
        .Field("_timerPrefab", &LimitedBoardPopup::_timerPrefab)
        .Field("_timerParent", &LimitedBoardPopup::_timerParent);
}

// Lifecycle.

void LimitedBoardPopup::Init() {
    // An anchor that the model controller already holds is kept; this popup's own is set only when
    // there is none.
    if (const Ref<UIModelController> models = UIModelController::Instance();
        models && _modelAnchor && !models->limitedBoardPopupAnchor()) {
        models->SetLimitedBoardPopupAnchor(_modelAnchor);
    }
    if (const Ref<UIModelController> models = UIModelController::Instance(); models && _modelStage) {
        models->SetModelStage(ModelScreen::LimitedBoardPopup, _modelStage);
    }
    // Either step can yield null, the instantiation or the lookup of the component, so the other
    // methods test _boardSelectButton before using it.
    if (const Ref<SceneObject> button = InstantiateSelectButton(_boardSelectButtonPrefab, _boardSelectButtonParent)) {
        _boardSelectButton = button->Get<BoardSelectButton>();
        if (_boardSelectButton) {
            _boardSelectButton->InitButton(Context::LimitedBoardPopup);
        }
    }
    _timer = InstantiateOfferTimer(_timerPrefab, _timerParent);
    if (_hoverboardThemeShifter) {
        _hoverboardThemeShifter->Init(Context::LimitedBoardPopup);
    }
}

void LimitedBoardPopup::Show() {
    // The index outlives the popup in the manager. Without this reset, opening would start with
    // the title of the theme viewed last time, since UpdateUIElements reads it.
    Offer().currentlyShownThemeIndex = 0;
    if (_boardSelectButton) {
        _boardSelectButton->UpdateCurrentThemeIndex();
    }
    if (_hoverboardThemeShifter) {
        // Paired with the removal in Hide; a Show without a matching Hide would register the
        // handler again.
        _hoverboardThemeShifter->OnClickedTheme.Add(this, &LimitedBoardPopup::ThemeButtonClicked);
        _hoverboardThemeShifter->ResetThemeSelection();
    }
    UpdateThemeShifter(Offer().currentBoardId());
    Subscribe(true);
    const BoardId board = Offer().currentBoardId();
    if (!BoardManager::HasBoardBeenSeen(board)) {
        BoardManager::MarkHoverboardAsSeen(board);
    }
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->ActivateHoverboardModel(ModelScreen::LimitedBoardPopup);
    }
    ShowHoverboardInMenu(true, ALLOW_SIGNATURE_ANIMATIONS, BoardAbility::None);
    UpdateUIElements();
}

// Puts back what LoseFocus switched off. ShowHoverboardInMenu also refreshes the texts, so a
// purchase made while another popup was in front shows up in the countdown.
void LimitedBoardPopup::GainFocus() {
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->ActivateHoverboardModel(ModelScreen::LimitedBoardPopup);
    }
    ShowHoverboardInMenu(true, ALLOW_SIGNATURE_ANIMATIONS, BoardAbility::None);
}

// Only the model screen is switched off. The subscriptions and the shown theme index stay as they
// are, so the popup goes on reacting to theme and unlock events in the background.
void LimitedBoardPopup::LoseFocus() {
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->DeactivateModelScreen(ModelScreen::LimitedBoardPopup);
    }
}

void LimitedBoardPopup::Hide() {
    if (_hoverboardThemeShifter) {
        _hoverboardThemeShifter->OnClickedTheme.Remove(this, &LimitedBoardPopup::ThemeButtonClicked);
    }
    Subscribe(false);
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->ClearScreenAnchor(ModelScreen::LimitedBoardPopup);
        models->DeactivateModelScreen(ModelScreen::LimitedBoardPopup);
    }
    SendAnalytics();
}

// One list serves both directions, so an event added here is subscribed in Show and released in
// Hide without a second place to keep in step.
void LimitedBoardPopup::Subscribe(bool subscribe) {
    SetSubscribed(subscribe, BoardManager::themeActiveStateChanged, this,
                  &LimitedBoardPopup::OnThemeActiveStateChanged);
    SetSubscribed(subscribe, UIScreenEvents::OnApplicationResumed, this, &LimitedBoardPopup::CloseIfNoLongerAvailable);
    SetSubscribed(subscribe, BoardManager::boardUnlocked, this, &LimitedBoardPopup::OnBoardUnlocked);
}

// Leaves a flag for the board screen, which has to rebuild itself to show the new ownership; the
// popup itself is not redrawn by this handler.
void LimitedBoardPopup::OnBoardUnlocked(BoardId /*board*/) {
    BoardScreenManager::Instance().forceRefreshOnBoardScreen = true;
}

// Runs when the application resumes, because the offer can run out while the game is in the
// background.
void LimitedBoardPopup::CloseIfNoLongerAvailable() {
    if (Offer().IsBoardAvailable()) {
        return;
    }
    Navigation::CloseActivePopups(POPUP_NAME);
}

// Contents.

void LimitedBoardPopup::UpdateUIElements() {
    const BoardId board = Offer().currentBoardId();
    const int themeIndex = Offer().currentlyShownThemeIndex;
    const Boards::Board& entry = Boards::boardData().at(board);
    const std::string description = Strings::Get(entry.description);
    const std::string limited = Strings::Get(entry.limitedDescription);
    // Must come before ShowThemeTitle: both write _themeLimitedLabel, and the later one has to win
    // when a theme is shown.
    ShowTexts(board, description, limited);
    ShowThemeTitle(board, themeIndex);
    ShowCountdown(board, limited);
    UpdateThemeShifter(board);
    // The power row counts as present when the board has a description, the row of looks when it
    // has a custom theme list.
    FitBody(!description.empty(), HoverboardThemes::TryGetCustomThemesForBoard(board) != nullptr);
    if (_boardSelectButton) {
        _boardSelectButton->UpdateSticker(board, themeIndex);
    }
}

void LimitedBoardPopup::ShowTexts(BoardId board, const std::string& description, const std::string& limited) {
    const Boards::Board& entry = Boards::boardData().at(board);
    SetText(_nameLabel, Strings::Get(entry.name));
    SetText(_descriptionLabel, description);
    SetText(_themeLimitedLabel, limited);
    SetText(_staticPowerupLabel, Strings::Get("BOARD_SCREEN_SPECIAL_POWER"));
    if (const Ref<ColorData> colors = ColorData::instance()) {
        SetColor(_nameLabel, colors->midnight);
        SetColor(_descriptionLabel, colors->peacock);
    }
    EnableSprite(_powerIcon, !description.empty());
    if (_staticPowerupLabel) {
        _staticPowerupLabel->SetEnabled(!description.empty());
    }
    if (_themeLimitedLabel) {
        _themeLimitedLabel->SetEnabled(!limited.empty());
    }
}

void LimitedBoardPopup::ShowThemeTitle(BoardId board, int themeIndex) {
    // The board's name and the theme's title take turns: index 0 shows the name, any other index
    // the title in its place.
    const bool themeShown = themeIndex != 0;
    SetShown(_themePower, themeShown);
    SetShown(_nameLabel, !themeShown);
    if (!themeShown) {
        return;
    }
    const HoverboardThemes::HoverboardTheme* theme = ThemeAt(board, themeIndex);
    SetText(_themePowerLabel, theme ? Strings::Get(theme->title) : std::string());
    // Blanks the text that ShowTexts has just written. The countdown is not affected, since it
    // judges by the string passed to it and not by this label.
    SetText(_themeLimitedLabel, "");
}

void LimitedBoardPopup::ShowCountdown(BoardId board, const std::string& limited) {
    if (!_timer) {
        return;
    }
    // Only a board with a limited text that the player does not own yet counts down. Once it is
    // bought, the next refresh hides the timer and stops it.
    const bool counting = !limited.empty() && !BoardManager::IsBoardOwned(board);
    _timer->Owner().SetActive(counting);
    if (counting) {
        _timer->StartTimer(OfferTimeLeft(board));
    } else {
        _timer->StopTimer();
    }
}

void LimitedBoardPopup::FitBody(bool powerShown, bool looksShown) {
    const Ref<Transform> body = PopupScheme::TryFindChild(Node(), {"BGFill"});
    const Ref<Widget> fill = body ? body->Owner().Get<Widget>() : nullptr;
    if (!fill) {
        return;
    }
    AnchoredRect* looks = _hoverboardThemeShifter ? AnchoredRect::On(_hoverboardThemeShifter->Node()) : nullptr;
    // The designed sizes are measured once, on the first call, and zero means not measured yet.
    // Later calls start from these values and not from the current ones; otherwise the body would
    // shrink further with each refresh.
    if (_fullHeight == 0) {
        _fullHeight = fill->Height();
        _looksTop = looks ? looks->AnchorAt(Edge::Top).offset : 0;
    }
    // A board with neither power nor themes loses two rows, one with only themes loses one, and
    // one with both keeps the full height.
    const int missingRows = (powerShown ? 0 : 1) + (looksShown ? 0 : 1);
    fill->SetHeight(_fullHeight - missingRows * ROW_HEIGHT);
    if (looks) {
        // Without the power row, the looks move up by one row to take its place.
        looks->SetAnchorOffset(Edge::Top, powerShown ? _looksTop : _looksTop + ROW_HEIGHT);
    }
    // Comes last so that the anchored widgets under the popup follow the new height and offset
    // together.
    Widgets::UpdateAnchors(Node());
}

void LimitedBoardPopup::UpdateThemeShifter(BoardId board) {
    if (!_hoverboardThemeShifter) {
        return;
    }
    if (const HoverboardThemes::ThemeList* themes = HoverboardThemes::TryGetCustomThemesForBoard(board)) {
        _hoverboardThemeShifter->MakeCustomThemesAvailable(*themes);
    } else {
        _hoverboardThemeShifter->DisableThemeShifter();
    }
}

// Themes.

void LimitedBoardPopup::ThemeButtonClicked(int index) {
    LimitedBoardPopupManager& offer = Offer();
    const BoardId board = offer.currentBoardId();
    // Index 0 counts as not owned here even when the player has the board, because ownership is
    // asked of themes only.
    const bool owned = index != 0 && BoardManager::IsThemeOwned(board, ThemeFor(board, index));
    // A second click on the shown theme acts as the select button if the theme is owned, and then
    // goes on to redraw it. If it is not owned, the click ends here, as its preview is already up.
    // A repeated click on index 0 simply redraws.
    if (index == offer.currentlyShownThemeIndex) {
        if (owned) {
            if (_boardSelectButton) {
                _boardSelectButton->OnClick();
            }
        } else if (index != 0) {
            return;
        }
    }
    // Has to be stored before the model is updated, because that update ends in UpdateUIElements,
    // which takes the title and sticker from this index.
    offer.currentlyShownThemeIndex = index;
    if (_boardSelectButton) {
        _boardSelectButton->UpdateCurrentThemeIndex();
    }
    UpdateDisplayedModelWithTheme(board, index);
    if (!owned) {
        PreviewThemeAbility(board, index);
    }
}

// Goes through the shifter when there is one, and otherwise calls the click handler directly with
// index 0.
void LimitedBoardPopup::ShowTheBoardsOwnLook() {
    if (_hoverboardThemeShifter) {
        _hoverboardThemeShifter->ClickedTheme(0);
    } else {
        ThemeButtonClicked(0);
    }
}

// Swaps the board under the character for one with the theme's power, so the player can see it
// before buying. It needs the controller, the factory and a character with both a board object and
// an animation, and does nothing if one is missing. Index 0 has no theme and so previews
// BoardAbility::None.
void LimitedBoardPopup::PreviewThemeAbility(BoardId board, int themeIndex) {
    const Ref<UIModelController> models = UIModelController::Instance();
    const Ref<HoverboardModelPreviewFactory> factory = HoverboardModelPreviewFactory::Instance();
    if (!models || !factory) {
        return;
    }
    const Ref<CharacterModel> character = models->GetActiveCharacterModel(ModelScreen::LimitedBoardPopup);
    if (!character || !character->GetHoverboardSceneObject() || !character->CharacterAnimation()) {
        return;
    }
    const HoverboardThemes::HoverboardTheme* theme = ThemeAt(board, themeIndex);
    factory->ChangeHoverboard(board, character->GetHoverboardSceneObject(), character->CharacterAnimation(), true, true,
                              theme ? theme->power : BoardAbility::None);
}

void LimitedBoardPopup::UpdateDisplayedModelWithTheme(BoardId board, int themeIndex) {
    for (int slot = 0; slot < BoardManager::MAX_THEMES_PER_BOARD; ++slot) {
        const ThemeIdentifier theme = HoverboardThemes::GetThemeIdentifier(board, slot);
        const bool active = BoardManager::IsThemeActive(board, theme);
        // With index 2, slot 1 is the previewed one and the other slots show only if active. With
        // index 0 no slot is previewed, so the model wears just the active themes.
        const bool previewed = themeIndex >= 1 && slot == themeIndex - 1;
        // A previewed theme shows even when not owned; an owned one that is switched off does not.
        BoardManager::DisplayCustomSet(slot,
                                       previewed ? !(BoardManager::IsThemeOwned(board, theme) && !active) : active);
    }
    // Follows the loop so that the model is shown with the display flags already set for all
    // slots.
    ShowHoverboardInMenu(false, true, BoardAbility::None);
}

// The board under the character.

void LimitedBoardPopup::ShowHoverboardInMenu(bool willUpdateAnimation, bool willAllowSignatureAnimation,
                                             BoardAbility ability) {
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->ShowHoverboardMenuModel(Offer().currentBoardId(), ModelScreen::LimitedBoardPopup, willUpdateAnimation,
                                        willAllowSignatureAnimation, ability);
    }
    // Runs even without a model controller, so the texts stay current when no model can be shown.
    UpdateUIElements();
}

// Passes on the ability that came with the event, where the other callers in this class give None.
void LimitedBoardPopup::OnThemeActiveStateChanged(BoardAbility ability) {
    ShowHoverboardInMenu(true, true, ability);
}

// Analytics.

void LimitedBoardPopup::AnalyticsPairs(BoardId board, std::string& keys, std::string& values) {
    const std::string name = Text::ToLower(Strings::Get(Boards::boardData().at(board).name));
    // Keys and values grow together, one entry each per call, so that they still match by position
    // when sent. A board without custom themes yields this pair alone.
    AppendAnalyticsPair(keys, values, fmt::format("Board {0} bought", name), BoardManager::IsBoardOwned(board));
    const HoverboardThemes::ThemeList* themes = HoverboardThemes::TryGetCustomThemesForBoard(board);
    if (!themes) {
        return;
    }
    for (const HoverboardThemes::HoverboardTheme& theme : *themes) {
        AppendAnalyticsPair(keys, values, fmt::format("{0}_{1} bought", name, EnumName(theme.identifier)),
                            BoardManager::IsThemeOwned(board, theme.identifier));
    }
}

void LimitedBoardPopup::SendAnalytics() {
    std::string keys;
    std::string values;
    // Reads the manager's board at closing time, so ownership gained while the popup was open is
    // included.
    AnalyticsPairs(Offer().currentBoardId(), keys, values);
    Flurry::LogEventWithSeveralParameters(CLOSED_EVENT, keys, values);
}

}  // namespace zemlin
