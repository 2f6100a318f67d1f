/*
 * Presents the running event in a popup: its titles, description, countdown and, for some event
 * types, a 3D model standing on the splat sprite, and offers a button that leads to the screen of
 * the event's item. Show takes the active event manager, lays the body out for its type, fills the
 * texts, presents the model and then starts the countdown; Hide puts the models out of sight,
 * unsubscribes and stops the timer. The board and character models outlive a Hide and are used
 * again while the cached ids still match the event. While it is shown, the popup listens for a
 * finished event, a resumed application and newly downloaded settings, and closes if the active
 * event is no longer the one it presents. ShowIfNeeded is the automatic way in, which queues a
 * popup for an event whose id differs from the last one recorded.
 */
#include "ui/popups/events/ZTEventsPopup.h"

#include <algorithm>
#include <exception>

#include "analytics/Flurry.h"
#include "data/catalogues/Boards.h"
#include "data/catalogues/Characters.h"
#include "data/catalogues/Outfits.h"
#include "data/colors/GlobalColors.h"
#include "data/globals/Globals.h"
#include "data/settings/OnlineSettings.h"
#include "data/texts/Strings.h"
#include "debug/tools/EventTesterManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "foundation/frames/Timer.h"
#include "foundation/layout/WidgetUtils.h"
#include "meta/events/IEventManager.h"
#include "meta/events/ZTEventsManagerController.h"
#include "meta/rewards/MysteryBox.h"
#include "presentation/previews/CharacterModelPreviewFactory.h"
#include "presentation/previews/HoverboardModelPreviewFactory.h"
#include "save/facades/EventsSave.h"
#include "save/facades/OnboardingSave.h"
#include "save/ownership/BoardManager.h"
#include "save/ownership/CharacterManager.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"
#include "ui/UIScreenEvents.h"
#include "ui/UIScreens.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/Layout.h"
#include "ui/menus/boards/BoardScreenManager.h"
#include "ui/menus/characters/CharacterScreen.h"
#include "ui/menus/store/StoreScreen.h"
#include "ui/models/UIModelController.h"
#include "ui/timers/TimerHelper.h"

namespace zemlin {

ENGINE_REGISTER(ZTEventsPopup);

namespace {

using ModelScreen = UIModelController::ModelScreen;

/// What the popup shows around the description for one event type.
struct TypeLayout {
    // The key that LayoutOf searches by; the first match wins, so a type should have a single row
    // in the table.
    ZTEventType type;
    // A type with true here needs a branch in GoToEventItem, or its button would do nothing when
    // pressed.
    bool checkOutButton;
    int fillHeight;
    int descriptionBoxHeight;
    /// Under the body's top. Over an item the box stands lower, under the feet of the character shown there, and the
    /// button under it takes the room that a body without a button leaves under its box.
    int descriptionBoxTop;
};

// The two tops differ by 10 units: 134 places the box lower for the layouts with a button, 124 is
// for the layout without one.
constexpr int ITEM_DESCRIPTION_BOX_TOP = 134;
constexpr int NO_ITEM_DESCRIPTION_BOX_TOP = 124;

constexpr TypeLayout TYPE_LAYOUTS[] = {
    {ZTEventType::SpecialPowerBoard, true, ZTEventsPopup::DIMENSIONS_BG_FILL_CHECK_OUT_ITEM_EVENT,
     ZTEventsPopup::DESCRIPTION_BOX_NORMAL_HEIGHT, ITEM_DESCRIPTION_BOX_TOP},
    {ZTEventType::ExpiredLimitedBoard, true, ZTEventsPopup::DIMENSIONS_BG_FILL_CHECK_OUT_ITEM_EVENT,
     ZTEventsPopup::DESCRIPTION_BOX_NORMAL_HEIGHT, ITEM_DESCRIPTION_BOX_TOP},
    {ZTEventType::ExpiredLimitedCharacter, true, ZTEventsPopup::DIMENSIONS_BG_FILL_CHECK_OUT_ITEM_EVENT,
     ZTEventsPopup::DESCRIPTION_BOX_NORMAL_HEIGHT, ITEM_DESCRIPTION_BOX_TOP},
    {ZTEventType::CharacterDay, true, ZTEventsPopup::DIMENSIONS_BG_FILL_CHECK_OUT_ITEM_EVENT,
     ZTEventsPopup::DESCRIPTION_BOX_NORMAL_HEIGHT, ITEM_DESCRIPTION_BOX_TOP},
    {ZTEventType::BiggerJackpot, true, ZTEventsPopup::DIMENSIONS_BG_FILL_EXTENDED_CHECK_OUT_ITEM_EVENT,
     ZTEventsPopup::DESCRIPTION_BOX_EXTENDED_HEIGHT, ITEM_DESCRIPTION_BOX_TOP},
};

// The fallback of LayoutOf, which serves MysteryPowerup, None and whatever else has no row above.
// Its own type field is not read for the choice.
constexpr TypeLayout NO_ITEM_LAYOUT{ZTEventType::None, false, ZTEventsPopup::DIMENSIONS_BG_FILL_NORMAL_EVENT,
                                    ZTEventsPopup::DESCRIPTION_BOX_NORMAL_HEIGHT, NO_ITEM_DESCRIPTION_BOX_TOP};

// The reference stays valid for good, because both the table and the fallback have static storage.
// BiggerJackpot, for example, finds its row with the extended heights, while MysteryPowerup
// reaches the end of the table and gets NO_ITEM_LAYOUT.
const TypeLayout& LayoutOf(ZTEventType type) {
    const auto found = std::ranges::find(TYPE_LAYOUTS, type, &TypeLayout::type);
    return found != std::end(TYPE_LAYOUTS) ? *found : NO_ITEM_LAYOUT;
}

// The grouping decides which model slot is used, which kind of value is asked of the manager (a
// BoardId here) and which screen the button opens, so a new board type has to be added here as
// well as to the layout table.
bool IsBoardEvent(ZTEventType type) {
    return type == ZTEventType::SpecialPowerBoard || type == ZTEventType::ExpiredLimitedBoard;
}

// Members of this group must have a manager that yields a CharacterId from GetEventValue; without
// one no model is built for them.
bool IsCharacterEvent(ZTEventType type) {
    return type == ZTEventType::ExpiredLimitedCharacter || type == ZTEventType::CharacterDay;
}

// Falls back on the default title colour when there is no ColorData instance to read from.
Color Midnight() {
    const Ref<ColorData> colors = ColorData::instance();
    return colors ? colors->midnight : GlobalColors::EVENTS_POPUP_CATEGORY_DEFAULT_TITLE_LINE_1_COLOR.ToColor();
}

// The popup has no model anchor of its own and borrows the tutorial popup's, which is why Show and
// Hide switch the TutorialPopup model screen on and off. The result is null when there is no model
// controller.
Ref<SceneObject> TutorialPopupAnchor() {
    const Ref<UIModelController> models = UIModelController::Instance();
    return models ? models->TutorialPopupAnchor : Ref<SceneObject>();
}

/// The models take the layer of the anchor they stand under, which the popup models' camera draws.
int ModelLayer() {
    const Ref<SceneObject> anchor = TutorialPopupAnchor();
    return anchor ? anchor->Layer() : 0;
}

void UpdateAnchors(const Ref<Widget>& widget) {
    if (widget) {
        widget->UpdateAnchors();
    }
}

}  // namespace

void ZTEventsPopup::EventTypeSceneObjectPair::Describe(TypeBuilder<EventTypeSceneObjectPair>& type) {
    type.Field("eventType", &EventTypeSceneObjectPair::eventType)
        .Field("sceneObject", &EventTypeSceneObjectPair::sceneObject);
}

// The strings are the names under which reflection knows the members, and GoToEventItem is
// likewise registered by name, so renaming a string here must go together with the data that
// refers to it.
void ZTEventsPopup::Describe(TypeBuilder<ZTEventsPopup>& type) {
    type.Base<UIPopup>()
        .Field("_stateSceneObjects", &ZTEventsPopup::_stateSceneObjects)
        .Field("_specialPowerBoard", &ZTEventsPopup::_specialPowerBoard)
        .Field("_limitedCharacter", &ZTEventsPopup::_limitedCharacter)
        .Field("_mysteryPowerup", &ZTEventsPopup::_mysteryPowerup)
        .Field("_bgFill", &ZTEventsPopup::_bgFill)
        .Field("_bgOutline", &ZTEventsPopup::_bgOutline)
        .Field("_closeButton", &ZTEventsPopup::_closeButton)
        .Field("_topAlign", &ZTEventsPopup::_topAlign)
        .Field("_bottomAlign", &ZTEventsPopup::_bottomAlign)
        .Field("_timerContainer", &ZTEventsPopup::_timerContainer)
        .Field("_eventTitleLine1", &ZTEventsPopup::_eventTitleLine1)
        .Field("_eventTitleLine2", &ZTEventsPopup::_eventTitleLine2)
        .Field("_messageTitleLabel", &ZTEventsPopup::_messageTitleLabel)
        .Field("_messageSecondTitleLabel", &ZTEventsPopup::_messageSecondTitleLabel)
        .Field("_twoLinesDescription", &ZTEventsPopup::_twoLinesDescription)
        .Field("_twoLinesLayout", &ZTEventsPopup::_twoLinesLayout)
        .Field("_jackpotBottomElements", &ZTEventsPopup::_jackpotBottomElements)
        .Field("_jackpotTopElements", &ZTEventsPopup::_jackpotTopElements)
        .Field("_jackpotTopElementsNormal", &ZTEventsPopup::_jackpotTopElementsNormal)
        .Field("_jackpotTopElementsHearts", &ZTEventsPopup::_jackpotTopElementsHearts)
        .Field("_jackpotsDescriptionLabel", &ZTEventsPopup::_jackpotsDescriptionLabel)
        .Field("_MBJackpotLabel", &ZTEventsPopup::_MBJackpotLabel)
        .Field("_SMBJackpotLabel", &ZTEventsPopup::_SMBJackpotLabel)
        .Field("_coinLeft", &ZTEventsPopup::_coinLeft)
        .Field("_coinRight", &ZTEventsPopup::_coinRight)
        .Field("_goToItemButton", &ZTEventsPopup::_goToItemButton)
        .Field("_checkItOutLabel", &ZTEventsPopup::_checkItOutLabel)
        .Field("_bottomDescriptionBoxSprite", &ZTEventsPopup::_bottomDescriptionBoxSprite)
        .Field("_topSplatSprite", &ZTEventsPopup::_topSplatSprite)
        .Field("_glowEffectSprite", &ZTEventsPopup::_glowEffectSprite)
        .Field("_listBgStripes", &ZTEventsPopup::_listBgStripes)
        .Field("_mysteryPowerupPrefab", &ZTEventsPopup::_mysteryPowerupPrefab)
        .Field("_timerPrefab", &ZTEventsPopup::_timerPrefab)
        .Handler("GoToEventItem", &ZTEventsPopup::GoToEventItem);
}

// Prepares what does not depend on the event. The timer is created once here and reused by each
// Show; if its prefab or container is absent, _timer stays null, which StartTimer and StopTimer
// both accept.
void ZTEventsPopup::Init() {
    _timerBackgroundColor = GlobalColors::EVENTS_POPUP_CATEGORY_DEFAULT_TIMER_COLOR.ToColor();
    _timerContentColor = GlobalColors::EVENTS_POPUP_CATEGORY_DEFAULT_TIMER_CONTENT_COLOR.ToColor();
    // Read by IsSpecialItemAllowed when a character model is requested: these characters are built
    // without the special item.
    _specialItemUnsupportedCharacters = {CharacterId::monacoCharacter01, CharacterId::transylvaniaCharacter01};
    if (_timerPrefab && _timerContainer) {
        const Ref<SceneObject> timer = Instantiate(_timerPrefab, Ref<Transform>(&_timerContainer->Node()));
        _timer = timer->Get<TimerHelper>();
    }
}

// None stands both for no manager and for a manager that reports None, so code that must tell the
// two apart checks the pointer first, as PresentCurrentEvent does.
ZTEventType ZTEventsPopup::ActiveType() const {
    return _activeEventManager ? _activeEventManager->GetEventType() : ZTEventType::None;
}

void ZTEventsPopup::SetActiveIfExists(const Ref<SceneObject>& object, bool active) const {
    SetShown(object, active);
}

// The order matters. The manager comes first because all the rest reads it; the labels precede
// PresentCurrentEvent, which may replace a title; and the timer comes last because the event's
// category can change the timer's background colour.
void ZTEventsPopup::Show() {
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->ActivateModelScreen(ModelScreen::TutorialPopup);
    }
    // The request is made with None rather than a certain type, and the type is then read from the
    // manager that comes back. The pointer is kept so that HidePopupIfNeeded can compare its event
    // with the one active later.
    _activeEventManager = ZTEventsManagerController::instance().GetActiveEventManager(ZTEventType::None);
    if (_activeEventManager) {
        const ZTEventType type = ActiveType();
        // Models kept from an earlier Show were switched off by Hide. They must be switched on
        // here, since the functions that add them return early for an unchanged board or character
        // without touching its visibility.
        SetActiveIfExists(_specialPowerBoard, IsBoardEvent(type));
        SetActiveIfExists(_limitedCharacter, IsCharacterEvent(type));
        SetActiveIfExists(_mysteryPowerup, type == ZTEventType::MysteryPowerup);
    }
    // Subscribing before the refresh means that a resize of the splat caused by the new layout is
    // not missed. It also happens without an active event, so that the popup can still be closed
    // by HidePopupIfNeeded.
    SubscribeToEvents(true);
    if (_activeEventManager) {
        RefreshUIElements();
        SetLabels();
        PresentCurrentEvent();
    }
    StartTimer();
}

// Mirrors Show. The models are only hidden, not destroyed, and the cached ids are left alone, so
// showing the same event again need not build them anew.
void ZTEventsPopup::Hide() {
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->DeactivateModelScreen(ModelScreen::TutorialPopup);
    }
    SetActiveIfExists(_specialPowerBoard, false);
    SetActiveIfExists(_limitedCharacter, false);
    SetActiveIfExists(_mysteryPowerup, false);
    SubscribeToEvents(false);
    StopTimer();
}

// Each Add in the first half has its Remove in the second, with the same object and method; a
// handler added to one half must be added to the other, or it would stay registered after Hide.
void ZTEventsPopup::SubscribeToEvents(bool subscribe) {
    Info::OnlineSettings& settings = Info::OnlineSettings::instance();
    if (subscribe) {
        ZTEventsManagerController::OnZTEventFinishedHandler.Add(this, &ZTEventsPopup::HidePopupIfNeeded);
        UIScreenEvents::OnApplicationResumed.Add(this, &ZTEventsPopup::HidePopupIfNeeded);
        settings.AddOnFinishedDownloadingOnlineSettingsHandler({this, &ZTEventsPopup::HidePopupIfNeeded});
        if (_topSplatSprite) {
            _topSplatSprite->OnResized.Add(this, &ZTEventsPopup::HandleSplatPositionChange);
        }
        return;
    }
    // Three of these signals share one handler, which does nothing while the event shown is still
    // the active one.
    ZTEventsManagerController::OnZTEventFinishedHandler.Remove(this, &ZTEventsPopup::HidePopupIfNeeded);
    UIScreenEvents::OnApplicationResumed.Remove(this, &ZTEventsPopup::HidePopupIfNeeded);
    settings.RemoveOnFinishedDownloadingOnlineSettingsHandler({this, &ZTEventsPopup::HidePopupIfNeeded});
    if (_topSplatSprite) {
        _topSplatSprite->OnResized.Remove(this, &ZTEventsPopup::HandleSplatPositionChange);
    }
}

// Sets the whole look for the type, defaults included, because the popup is reused: a jackpot
// shown earlier may have left its own colours, heights and timer background behind. Category
// colours are laid over this later by SetCategorySpecificElements.
void ZTEventsPopup::RefreshUIElements() {
    const ZTEventType type = ActiveType();
    const bool jackpot = type == ZTEventType::BiggerJackpot;
    const TypeLayout& layout = LayoutOf(type);
    SetColor(_bottomDescriptionBoxSprite, jackpot ? GlobalColors::EVENTS_POPUP_DESCRIPTION_BOX_JACKPOT_EVENT_COLOR
                                                  : GlobalColors::EVENTS_POPUP_DESCRIPTION_BOX_NORMAL_COLOR);
    // For a jackpot the splat takes the colour that the description box has in other events, while
    // the box above gets a colour of its own.
    SetColor(_topSplatSprite, jackpot ? GlobalColors::EVENTS_POPUP_DESCRIPTION_BOX_NORMAL_COLOR
                                      : GlobalColors::EVENTS_POPUP_SPLASH_COLOR);
    SetColor(_glowEffectSprite,
             jackpot ? GlobalColors::EVENTS_POPUP_GLOW_JACKPOT_COLOR : GlobalColors::EVENTS_POPUP_GLOW_DEFAULT_COLOR);
    SetShown(_goToItemButton, layout.checkOutButton);
    if (_bgFill) {
        _bgFill->SetHeight(layout.fillHeight);
    }
    if (_bottomDescriptionBoxSprite) {
        _bottomDescriptionBoxSprite->SetHeight(layout.descriptionBoxHeight);
        // Anchor offsets grow upwards while the layout counts downwards from the body's top, hence
        // the sign: a top of 134 becomes an offset of -134.
        _bottomDescriptionBoxSprite->SetAnchorOffset(Edge::Top, -layout.descriptionBoxTop);
        // The box has just changed its height and place, so the sprites anchored below it are
        // brought up to date as well, inactive ones included, since they may be shown later.
        for (const Ref<Sprite>& sprite :
             _bottomDescriptionBoxSprite->Owner().GetAll<Sprite>(Reach::Subtree, Inactive::Include)) {
            UpdateAnchors(Ref<Widget>(sprite));
        }
    }
    // Runs after both heights are set, with the body itself first, so that the outline, the
    // alignment widgets, the close button and the timer's container are updated against the new
    // size.
    for (const Ref<Widget>& widget : {_bgFill, _bgOutline, _topAlign, _bottomAlign, _closeButton, _timerContainer}) {
        UpdateAnchors(widget);
    }
    SetColor(_eventTitleLine1, Midnight());
    SetColor(_eventTitleLine2, GlobalColors::EVENTS_POPUP_CATEGORY_DEFAULT_TITLE_LINE_2_COLOR.ToColor());
    _timerBackgroundColor = GlobalColors::EVENTS_POPUP_CATEGORY_DEFAULT_TIMER_COLOR.ToColor();
    for (const Ref<Sprite>& stripe : _listBgStripes) {
        SetColor(stripe,
                 jackpot ? GlobalColors::EVENTS_POPUP_STRIPES_JACKPOT : GlobalColors::EVENTS_POPUP_STRIPES_NORMAL);
    }
}

// Needs an active manager, which Show checks before the call. The jackpot uses only the first
// description line and fills the rest with amounts; the other types use both lines.
void ZTEventsPopup::SetLabels() {
    std::string title1;
    std::string title2;
    std::string description1;
    std::string description2;
    _activeEventManager->GetPopupTitle(title1, title2);
    _activeEventManager->GetPopupDescription(description1, description2);
    SetText(_eventTitleLine1, title1);
    SetText(_eventTitleLine2, title2);
    const bool jackpot = ActiveType() == ZTEventType::BiggerJackpot;
    SetShown(_twoLinesDescription, !jackpot);
    SetShown(_jackpotTopElements, jackpot);
    SetShown(_jackpotBottomElements, jackpot);
    if (jackpot) {
        SetText(_jackpotsDescriptionLabel, description1);
        SetText(_MBJackpotLabel, Format("{0:#,###0}", MysteryBox::GetMegaJackpotAmount(MysteryBox::Type::Normal)));
        SetText(_SMBJackpotLabel, Format("{0:#,###0}", MysteryBox::GetMegaJackpotAmount(MysteryBox::Type::Super)));
    } else {
        SetText(_messageTitleLabel, description1);
        SetText(_messageSecondTitleLabel, description2);
        // Once now, and once more when the new texts have been measured.
        Align(_twoLinesLayout);
        Timer::ExecuteNextFrame({this, [this] { Align(_twoLinesLayout); }});
    }
    SetText(_checkItOutLabel, Strings::Get("EVENTS_POPUP_CHECKOUT_BUTTON_TITLE"));
}

// The models are placed relative to the splat, so a change of its size presents the event again.
// Everything that PresentCurrentEvent calls must therefore bear being run repeatedly during one
// Show.
void ZTEventsPopup::HandleSplatPositionChange() {
    PresentCurrentEvent();
}

void ZTEventsPopup::PresentCurrentEvent() {
    if (!_activeEventManager) {
        return;
    }
    // Hiding every state object first leaves at most the one of the current type visible, whatever
    // an earlier event had switched on.
    for (const EventTypeSceneObjectPair& pair : _stateSceneObjects) {
        SetShown(pair.sceneObject, false);
    }
    const ZTEventType type = ActiveType();
    // Reached only when a manager exists but reports None; with no manager at all the function has
    // already returned. The text replaces the description that SetLabels wrote.
    if (type == ZTEventType::None) {
        SetText(_messageTitleLabel, Strings::Get("EVENT_POPUP_NOT_AVAILABLE_DESCRIPTION"));
        SetText(_messageSecondTitleLabel, "");
    } else if (const auto pair = std::ranges::find(_stateSceneObjects, type, &EventTypeSceneObjectPair::eventType);
               pair != _stateSceneObjects.end()) {
        SetShown(pair->sceneObject, true);
    }
    if (IsBoardEvent(type)) {
        AddBoard3DElement();
    } else if (IsCharacterEvent(type)) {
        AddLimitedCharacter3DElements();
    } else if (type == ZTEventType::BiggerJackpot) {
        // The coins are placed from the amount labels' positions before the category decides which
        // of the jackpot's top elements are shown.
        PlaceCoinIcons();
        SetCategorySpecificElements();
    } else if (type == ZTEventType::MysteryPowerup) {
        AddMysteryPowerupElement();
    }
}

// The passed values are defaults. Three online settings can replace offset, rotation and scale
// independently of each other, and the same three keys apply to whichever model is being placed,
// be it board, character or powerup.
void ZTEventsPopup::PositionOnSplat(const Ref<SceneObject>& object, Vec3 offset, Vec3 rotation, Vec3 scale) {
    PositionModelOnSprite(Ref<Widget>(_topSplatSprite), object,
                          VerifySettingOnline(ONLINE_SETTING_EVENT_ELEMENT_NEW_POSITION_OFFSET, offset),
                          VerifySettingOnline(ONLINE_SETTING_EVENT_ELEMENT_NEW_ROTATION, rotation),
                          VerifySettingOnline(ONLINE_SETTING_EVENT_ELEMENT_NEW_SCALE, scale));
}

// Keeps the present board model if it already shows the event's board, otherwise destroys it and
// builds another. Without a board id from the manager nothing is changed.
void ZTEventsPopup::AddBoard3DElement() {
    const std::optional<BoardId> board = _activeEventManager->GetEventValue<BoardId>();
    if (!board) {
        return;
    }
    if (_specialPowerBoard) {
        if (board == _cachedBoardID) {
            return;
        }
        Destroy(Ref<Object>(_specialPowerBoard));
        // Cleared at once because the steps below can return without a new model, and the pointer
        // must not go on naming the destroyed one. A null pointer also makes the next call try
        // again, whatever id is cached.
        _specialPowerBoard = nullptr;
    }
    const auto& boards = Boards::boardData();
    const auto entry = boards.find(*board);
    const Ref<HoverboardModelPreviewFactory> factory = HoverboardModelPreviewFactory::Instance();
    if (entry == boards.end() || !factory) {
        return;
    }
    _specialPowerBoard = factory->GetHoverboardModelPreview(entry->second.boardModelName, *board);
    if (!_specialPowerBoard) {
        return;
    }
    PlaceModelUnderAnchor(_specialPowerBoard, TutorialPopupAnchor(), ModelLayer());
    // The board itself plays its hover clip, which would undo a placement; its holder stands still.
    PositionOnSplat(_specialPowerBoard, SPECIAL_POWER_BOARD_POSITION_OFFSET, SPECIAL_POWER_BOARD_ROTATION,
                    SPECIAL_POWER_BOARD_SCALE);
    // Recorded only after a model has been built and placed, so the cached id describes the model
    // that _specialPowerBoard holds.
    _cachedBoardID = board;
}

// Requests the event's character in the outfit that applies: the theme from the online settings if
// there is one, else the player's chosen outfit if the character is owned, else 0. The model
// arrives through OnCharacterModelBuilt.
void ZTEventsPopup::AddLimitedCharacter3DElements() {
    if (!_activeEventManager) {
        return;
    }
    const std::optional<CharacterId> character = _activeEventManager->GetEventValue<CharacterId>();
    if (!character) {
        return;
    }
    const Info::OnlineSettings& settings = Info::OnlineSettings::instance();
    const bool themeFromSettings = settings.HasValue(ZTEventsManagerController::ONLINE_SETTING_EVENT_THEME);
    // A changed outfit counts only when the settings give no theme, because with one the player's
    // own choice has no influence on the model. A changed character always calls for a rebuild.
    const bool rebuild =
        character != _cachedCharacterID ||
        (_cachedCharacterOutfitIndex != CharacterManager::GetOutfitIndex(*character) && !themeFromSettings);
    if (_limitedCharacter) {
        if (!rebuild) {
            return;
        }
        Destroy(Ref<Object>(_limitedCharacter));
        _limitedCharacter = nullptr;
    }
    try {
        int outfit = 0;
        if (themeFromSettings) {
            outfit = settings.GetValue(ZTEventsManagerController::ONLINE_SETTING_EVENT_THEME, std::int32_t{0});
        } else if (CharacterManager::IsCharacterOwned(*character)) {
            outfit = CharacterManager::GetOutfitIndex(*character);
        }
        // Index 0 is valid besides the counted themes, so the count itself is still allowed: with
        // 2 themes, 0, 1 and 2 pass, and 3 is logged and replaced by 0.
        if (outfit > Outfits::GetThemeCount(*character)) {
            QuexDebug::LogError("ZTEventsPopupError: Attempted to use a non-existing theme for character!");
            outfit = 0;
        }
        const auto& characters = Characters::characterData();
        const auto entry = characters.find(*character);
        const Ref<CharacterModelPreviewFactory> factory = CharacterModelPreviewFactory::Instance();
        if (entry == characters.end()) {
            // Caught at the end of this function, where it becomes a log entry; the popup then
            // stays open without a character.
            throw std::invalid_argument("no character " + EnumName(*character));
        }
        if (!factory) {
            return;
        }
        const ZTEventType type = ActiveType();
        const CharacterId id = *character;
        // The id, outfit and type are captured by value, so the callback caches and places the
        // model by what was requested, even if the active event has changed by then.
        factory->GetEventPopupModel(entry->second.modelName, outfit, IsSpecialItemAllowed(id),
                                    {this, [this, id, outfit, type](Ref<SceneObject> model) {
                                         OnCharacterModelBuilt(model, id, outfit, type);
                                     }});
    } catch (const std::invalid_argument& error) {
        QuexDebug::LogError(std::string("Limited character name is not accurate from Online Setting! : ") +
                            error.what());
    }
}

// The cached id and outfit are written here and not at the request, so a request that brings no
// model leaves them as they were. The outfit is the one really used, after a possible fallback to
// 0.
void ZTEventsPopup::OnCharacterModelBuilt(Ref<SceneObject> model, CharacterId character, int outfit, ZTEventType type) {
    _limitedCharacter = model;
    if (!_limitedCharacter) {
        return;
    }
    _cachedCharacterID = character;
    _cachedCharacterOutfitIndex = outfit;
    PlaceModelUnderAnchor(_limitedCharacter, TutorialPopupAnchor(), ModelLayer());
    if (type == ZTEventType::CharacterDay) {
        PositionOnSplat(_limitedCharacter, CHARACTER_DAY_MODEL_POSITION_OFFSET, CHARACTER_DAY_MODEL_ROTATION,
                        CHARACTER_DAY_MODEL_SCALE);
    } else {
        PositionOnSplat(_limitedCharacter, LIMITED_CHAR_POSITION_OFFSET, LIMITED_CHAR_ROTATION, LIMITED_CHAR_SCALE);
    }
}

// The powerup looks the same for each event, so it is instantiated once and needs no cached id;
// later calls only place it again.
void ZTEventsPopup::AddMysteryPowerupElement() {
    if (!_mysteryPowerup && _mysteryPowerupPrefab) {
        _mysteryPowerup = PlacePrefabUnderAnchor(_mysteryPowerupPrefab, TutorialPopupAnchor(), ModelLayer());
    }
    PositionOnSplat(_mysteryPowerup, MYSTERY_POWERUP_POSITION_OFFSET, MYSTERY_POWERUP_ROTATION, MYSTERY_POWERUP_SCALE);
}

// Each coin is set beside its amount label, at the label's x plus COIN_SPRITE_OFFSET and at the
// same height. A pair lacking either part is skipped.
void ZTEventsPopup::PlaceCoinIcons() {
    const auto beside = [](const Ref<Sprite>& coin, const Ref<Label>& amount) {
        if (coin && amount) {
            const Vec3 at = amount->Node().LocalPosition();
            coin->Node().SetLocalPosition({at.x + COIN_SPRITE_OFFSET, at.y, 0});
        }
    };
    beside(_coinLeft, _MBJackpotLabel);
    beside(_coinRight, _SMBJackpotLabel);
}

// Called for the jackpot only. It must follow SetLabels, whose first title Cat1 replaces, and
// precede StartTimer, which hands _timerBackgroundColor to the timer.
void ZTEventsPopup::SetCategorySpecificElements() {
    const ZTEventCategory category = GetEventCategory();
    if (category == ZTEventCategory::Cat1) {
        SetColor(_eventTitleLine1, GlobalColors::EVENTS_POPUP_CATEGORY_VALENTINE_TITLE_LINE_1_COLOR.ToColor());
        SetColor(_eventTitleLine2, GlobalColors::EVENTS_POPUP_CATEGORY_VALENTINE_TITLE_LINE_2_COLOR.ToColor());
        _timerBackgroundColor = GlobalColors::EVENTS_POPUP_CATEGORY_VALENTINE_TIMER_COLOR.ToColor();
        SetColor(_topSplatSprite, GlobalColors::EVENTS_POPUP_CATEGORY_VALENTINE_SPLASH_COLOR);
        SetText(_eventTitleLine1, Strings::Get("EVENTS_POPUP_CATEGORY_VALENTINE_TITLE"));
    } else {
        SetColor(_eventTitleLine1, Midnight());
        SetColor(_eventTitleLine2, GlobalColors::EVENTS_POPUP_CATEGORY_DEFAULT_TITLE_LINE_2_COLOR.ToColor());
        _timerBackgroundColor = GlobalColors::EVENTS_POPUP_CATEGORY_DEFAULT_TIMER_COLOR.ToColor();
    }
    // None shows the normal top elements and Cat1 the hearts; a category other than these two
    // would hide both.
    SetShown(_jackpotTopElementsNormal, category == ZTEventCategory::None);
    SetShown(_jackpotTopElementsHearts, category == ZTEventCategory::Cat1);
}

// The debug tester, when enabled, takes precedence over the online setting. A missing setting, a
// text that names no category and a category outside _supportedCategories all end as None, so
// callers need not handle unknown values.
ZTEventCategory ZTEventsPopup::GetEventCategory() const {
    ZTEventCategory category = ZTEventCategory::None;
    if (Globals::DEBUG_USE_EVENT_TESTER) {
        category = EventTesterManager::Instance().GetEventCategory();
    } else if (std::string text; Info::OnlineSettings::instance().TryGetValue(
                   ZTEventsManagerController::ONLINE_SETTING_EVENT_CATEGORY, text)) {
        category = TryParseEnum<ZTEventCategory>(text).value_or(ZTEventCategory::None);
    }
    return std::ranges::find(_supportedCategories, category) != _supportedCategories.end() ? category
                                                                                           : ZTEventCategory::None;
}

void ZTEventsPopup::StartTimer() {
    RunEventCountdown(_timer, _timerContentColor, _timerBackgroundColor);
}

// Works only on its arguments and the events controller, not on the popup's own state. The
// remaining time is read once, at the start, and given to the timer as a duration.
void ZTEventsPopup::RunEventCountdown(const Ref<TimerHelper>& timer, Color content, Color background) {
    if (!timer) {
        return;
    }
    const auto secondsLeft = static_cast<double>(ZTEventsManagerController::instance().TimeLeftInSeconds());
    timer->StartTimer(Duration::Seconds(secondsLeft));
    timer->SetTimerColors(content, background);
}

void ZTEventsPopup::StopTimer() {
    if (_timer) {
        _timer->StopTimer();
    }
}

bool ZTEventsPopup::IsSpecialItemAllowed(CharacterId characterID) const {
    return std::ranges::find(_specialItemUnsupportedCharacters, characterID) == _specialItemUnsupportedCharacters.end();
}

// Reads a vector written as three numbers separated by commas; spaces around them are allowed. "0,
// 4.5, -10" gives (0, 4.5, -10), while "1,2" or "1,2,x" gives the default as a whole: a partly
// readable text never mixes with default axes.
Vec3 ZTEventsPopup::VerifySettingOnline(std::string_view key, Vec3 defaultVal) {
    std::string text;
    if (!Info::OnlineSettings::instance().TryGetValue(key, text)) {
        return defaultVal;
    }
    const std::vector<std::string> parts = Text::Split(text, ',');
    if (parts.size() != 3) {
        return defaultVal;
    }
    Vec3 value;
    for (int axis = 0; axis < 3; ++axis) {
        const std::optional<float> number = TryParseNumber<float>(Text::Trim(parts[axis]));
        if (!number) {
            return defaultVal;
        }
        value[axis] = *number;
    }
    return value;
}

// A null model is handed back untouched, and a null anchor is passed on as a null transform. The
// returned object is the one that callers should keep.
Ref<SceneObject> ZTEventsPopup::PlaceModelUnderAnchor(Ref<SceneObject> model, Ref<SceneObject> anchor, int layer) {
    if (!model) {
        return model;
    }
    return WidgetUtils::PlaceModelUnderAnchor(model, anchor ? Ref<Transform>(&anchor->Node()) : Ref<Transform>(),
                                              layer);
}

// Returns the new instance, not the prefab, so the caller has to store the result to be able to
// hide or move it later.
Ref<SceneObject> ZTEventsPopup::PlacePrefabUnderAnchor(Ref<SceneObject> prefab, Ref<SceneObject> anchor, int layer) {
    if (!prefab) {
        return prefab;
    }
    return PlaceModelUnderAnchor(Instantiate(prefab, Vec3{}, Quat{}), anchor, layer);
}

void ZTEventsPopup::PositionModelOnSprite(Ref<Widget> tracker, Ref<SceneObject> objectToPosition, Vec3 positionOffset,
                                          Vec3 newRotation, Vec3 newScale) {
    WidgetUtils::PositionModelOnSprite(tracker, objectToPosition, positionOffset, newRotation, newScale);
}

// Meant to be called repeatedly: it queues a popup only once for the current event and returns
// quietly while there is no event, no navigation or an unfinished tutorial. Those checks come
// before the id is recorded, so an event met too early still gets its popup on a later call.
void ZTEventsPopup::ShowIfNeeded() {
    const Shared<IEventManager> manager =
        ZTEventsManagerController::instance().GetActiveEventManager(ZTEventType::None);
    if (!manager || !Navigation::IsInstanced() || !OnboardingSave::isTutorialCompleted()) {
        return;
    }
    const std::int64_t id = manager->GetEventID();
    // Only the last id is compared. With 7 recorded, 7 is skipped and 8 is shown and recorded in
    // its place. Ids of 0 or less are never shown automatically.
    if (id <= 0 || id == EventsSave::lastTimeEventPopupWasForceShown()) {
        return;
    }
    Navigation::QueuePopup(manager->GetEventType() == ZTEventType::CharacterName ? UIScreens::CHARACTER_NAME_EVENT_POPUP
                                                                                 : UIScreens::EVENTS_POPUP);
    EventsSave::SetLastTimeEventPopupWasForceShown(id);
    Flurry::LogEvent("Event Popup was shown");
}

// Compares event ids rather than types or managers, so a new event of the same type closes the
// popup too. A popup opened without an event has nothing to match and is closed by the first
// signal that arrives.
void ZTEventsPopup::HidePopupIfNeeded() {
    const Shared<IEventManager> active = ZTEventsManagerController::instance().GetActiveEventManager(ZTEventType::None);
    if (active && _activeEventManager && active->GetEventID() == _activeEventManager->GetEventID()) {
        return;
    }
    SetActiveIfExists(_limitedCharacter, false);
    SetActiveIfExists(_specialPowerBoard, false);
    Navigation::CloseActivePopups(UIScreens::EVENTS_POPUP);
}

// Both flags are set before the close so that they already apply while the popups are being
// closed; the new screen is pushed only afterwards.
void ZTEventsPopup::LeaveFor(std::string_view screen) {
    Navigation::SetIgnoreLastPopupClosed(true);
    Navigation::SetSaveAndDelayRemainingPopups(true);
    Navigation::CloseActivePopups(UIScreens::EVENTS_POPUP);
    Navigation::PushScreen(screen);
}

// Answers the check-out button. Its branches cover the types whose layout shows that button; the
// others fall through without effect. The target screen is told where to scroll before LeaveFor
// pushes it, so the request is in place when the screen appears.
void ZTEventsPopup::GoToEventItem() {
    if (!_activeEventManager || !Navigation::IsInstanced()) {
        return;
    }
    const ZTEventType type = ActiveType();
    if (IsBoardEvent(type)) {
        SetActiveIfExists(_specialPowerBoard, false);
        BoardScreenManager& boardScreen = BoardScreenManager::Instance();
        boardScreen.forceCenterOnSpecificBoard = true;
        // Without an event board the screen's forceSpecificBoard keeps the value it had.
        if (const std::optional<BoardId> board = BoardManager::GetEventBoardType()) {
            boardScreen.forceSpecificBoard = *board;
        }
        LeaveFor(UIScreens::BOARD_SCREEN);
    } else if (IsCharacterEvent(type)) {
        SetActiveIfExists(_limitedCharacter, false);
        CharacterScreen::forceCenterOnEventCharacter = true;
        LeaveFor(UIScreens::CHARACTER_SCREEN);
    } else if (type == ZTEventType::BiggerJackpot) {
        StoreScreen::ScrollToInterestPointOnNextShow(StoreScreen::StoreInterestPoint::MysteryBox);
        LeaveFor(UIScreens::STORE_SCREEN);
    }
}

}  // namespace zemlin
