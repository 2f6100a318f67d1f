/*
 * Runs the event popup in which the player collects the letters of characters' names, one
 * character after another, along a strip of 3D models. Show fetches the active event manager
 * first, because nearly everything else reads from it and does nothing without it; Hide undoes the
 * subscriptions, the models, the camera and the timer. The models are kept in strip order, and one
 * index marks the focused one for the select button, the scaling and the scrolling. The skips and
 * the delayed move past a completed character all end in ScrollToNextCharacter, which advances the
 * manager, adds the next model and starts the animations.
 */
#include "ui/popups/events/CharacterNameEventPopup.h"

#include <algorithm>

#include "ads/AdLocations.h"
#include "ads/AdSystemManager.h"
#include "ads/AdTrackingSystemLogger.h"
#include "data/colors/GlobalColors.h"
#include "data/settings/OnlineSettings.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Unicode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/Widgets.h"
#include "foundation/frames/Timer.h"
#include "foundation/text/DisplayText.h"
#include "meta/events/ZTEventsManagerController.h"
#include "meta/events/names/CharacterNameEventManager.h"
#include "presentation/avatar/CharacterScreenController.h"
#include "presentation/previews/CharacterModelPreviewFactory.h"
#include "save/facades/InventorySave.h"
#include "save/purchase/PurchaseHandler.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"
#include "ui/UIScreenEvents.h"
#include "ui/UIScreens.h"
#include "ui/adjusters/UICameraScreenClipping.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/IfSet.h"
#include "ui/menus/characters/CharacterScreenManager.h"
#include "ui/menus/characters/CharacterSelectButton.h"
#include "ui/popups/events/ZTEventsPopup.h"
#include "ui/timers/TimerHelper.h"

namespace zemlin {

ENGINE_REGISTER(CharacterNameEventPopup);

namespace {

/// The clipped camera's projection while the popup shows: as wide as a designed screen at that distance.
constexpr float DESIGNED_SCREEN_WIDTH = 640;
constexpr float DISTANCE_TO_UI = 450;

// The colour as text, put in front of a letter so that one label can show letters in different
// colours.
std::string Tag(Color32 color) {
    return ToUIHex(color.ToColor());
}

}  // namespace

void CharacterNameEventPopup::Describe(TypeBuilder<CharacterNameEventPopup>& type) {
    type.Base<UIPopup>()
        .Field("_characterScrollAnchor", &CharacterNameEventPopup::_characterScrollAnchor)
        .Field("_categoryModelAnchor", &CharacterNameEventPopup::_categoryModelAnchor)
        .Field("_overlayClipAnchor", &CharacterNameEventPopup::_overlayClipAnchor)
        .Field("_centerAnchor", &CharacterNameEventPopup::_centerAnchor)
        .Field("_skipWithKeysButtonWidget", &CharacterNameEventPopup::_skipWithKeysButtonWidget)
        .Field("_skipWithAdButtonWidget", &CharacterNameEventPopup::_skipWithAdButtonWidget)
        .Field("_skipButtonKeyAmount", &CharacterNameEventPopup::_skipButtonKeyAmount)
        .Field("_completeSignWidget", &CharacterNameEventPopup::_completeSignWidget)
        .Field("_selectButtonPrefab", &CharacterNameEventPopup::_selectButtonPrefab)
        .Field("_eventDescriptionBox", &CharacterNameEventPopup::_eventDescriptionBox)
        .Field("_eventDescriptionBoxTitleInactive", &CharacterNameEventPopup::_eventDescriptionBoxTitleInactive)
        .Field("_eventDescriptionBoxName", &CharacterNameEventPopup::_eventDescriptionBoxName)
        .Field("_eventDescriptionBoxActive", &CharacterNameEventPopup::_eventDescriptionBoxActive)
        .Field("_eventDescriptionTitleActive", &CharacterNameEventPopup::_eventDescriptionTitleActive)
        .Field("_eventDescriptionBoxNameActive", &CharacterNameEventPopup::_eventDescriptionBoxNameActive)
        .Field("_eventDescriptionBoxNameActiveShadow", &CharacterNameEventPopup::_eventDescriptionBoxNameActiveShadow)
        .Field("_firstTitle", &CharacterNameEventPopup::_firstTitle)
        .Field("_secondTitle", &CharacterNameEventPopup::_secondTitle)
        .Field("_lpModelPrefab", &CharacterNameEventPopup::_lpModelPrefab)
        .Field("_superMysteryBoxIcon", &CharacterNameEventPopup::_superMysteryBoxIcon)
        .Field("_movieIcon", &CharacterNameEventPopup::_movieIcon)
        .Field("_danceIcon", &CharacterNameEventPopup::_danceIcon)
        .Field("_topSplatSprite", &CharacterNameEventPopup::_topSplatSprite)
        .Field("_timerPrefab", &CharacterNameEventPopup::_timerPrefab)
        .Field("_timerContainer", &CharacterNameEventPopup::_timerContainer)
        .Field("_bgFill", &CharacterNameEventPopup::_bgFill)
        .Field("_skipsRow", &CharacterNameEventPopup::_skipsRow)
        .Handler("OnSkipClicked", &CharacterNameEventPopup::OnSkipClicked)
        .Handler("OnSkipWithAdClicked", &CharacterNameEventPopup::OnSkipWithAdClicked)
        .Handler("ScrollToNextCharacter", &CharacterNameEventPopup::ScrollToNextCharacter);
}

bool CharacterNameEventPopup::isAllowedToSkipWithAds() {
    return Info::OnlineSettings::instance().GetValue(ONLINESETTINGS_ALLOW_SKIP_WITH_ADS_KEY,
                                                     DEFAULT_ALLOW_SKIP_WITH_ADS);
}

// Characters of a name that are not collected as letters; SpelledName passes over them when it
// counts.
bool CharacterNameEventPopup::IsFilteredCharacter(char16_t character) {
    return CharacterNameEventManager::FILTERED_CHARACTERS.find(character) != std::u16string_view::npos;
}

// The strip's own position, which scrolling changes; the models keep their x within it.
float CharacterNameEventPopup::stripX() const {
    return _characterScrollAnchor ? _characterScrollAnchor->Node().LocalPosition().x : 0;
}

// Models are moved to this layer after they are built, so that they are drawn together with the
// strip they hang on.
int CharacterNameEventPopup::StripLayer() const {
    return _characterScrollAnchor ? _characterScrollAnchor->Layer() : 0;
}

void CharacterNameEventPopup::SetActiveIfExists(const Ref<SceneObject>& object, bool state) {
    SetShown(object, state);
}

// Builds the parts that last as long as the popup: the select button, the timer and the skip
// buttons' colliders. The models are left to Show and GainFocus, since they depend on the event.
void CharacterNameEventPopup::Init() {
    _timerBackgroundColor = GlobalColors::EVENTS_POPUP_CATEGORY_DEFAULT_TIMER_COLOR.ToColor();
    _timerContentColor = GlobalColors::EVENTS_POPUP_CATEGORY_DEFAULT_TIMER_CONTENT_COLOR.ToColor();
    if (_selectButtonPrefab && _centerAnchor) {
        const Ref<SceneObject> button = Instantiate(_selectButtonPrefab, Ref<Transform>(&_centerAnchor->Node()));
        // Inactive children are searched too, so a prefab saved with its button switched off still
        // works.
        _selectButton = button->GetInChildren<CharacterSelectButton>(Inactive::Include);
        if (!_selectButton) {
            QuexDebug::LogError("Failed to initialized select button", this);
        } else {
            Widgets::SetSubtreeLayer(*button, _centerAnchor->Layer());
            button->Node().SetLocalPosition(SELECT_BUTTON_POSITION);
            _selectButton->SetSticker(CharacterSelectButton::StickerType::Event);
            _selectButton->InitButton(CharacterSelectButton::ButtonContext::CharacterNameEventPopup);
        }
    }
    if (_timerPrefab && _timerContainer) {
        _timer = Instantiate(_timerPrefab, Ref<Transform>(&_timerContainer->Node()))->Get<TimerHelper>();
    }
    // The height is taken before FitBodyToSkips first changes it, because that method works out
    // both of its sizes from this one.
    if (_bgFill) {
        _fullBodyHeight = _bgFill->Height();
    }
    _skipWithKeysButtonCollider = _skipWithKeysButtonWidget ? _skipWithKeysButtonWidget->Get<BoxCollider>() : nullptr;
    _skipWithAdButtonCollider = _skipWithAdButtonWidget ? _skipWithAdButtonWidget->Get<BoxCollider>() : nullptr;
    if (!_skipWithKeysButtonCollider || !_skipWithAdButtonCollider) {
        QuexDebug::LogError("Failed to find colliders on skip buttons", this);
    }
}

void CharacterNameEventPopup::SetActiveCharacterNameEventManager() {
    _characterNameEventManager =
        ZTEventsManagerController::instance().GetTypeOfActiveEventManager<CharacterNameEventManager>();
}

// The order matters: the manager comes before all that reads it, and the strip is built before the
// select button is loaded, because the button takes its character from the focused entry of the
// strip.
void CharacterNameEventPopup::Show() {
    SetActiveCharacterNameEventManager();
    SubscribeToEvents(true);
    PrepareClipCamera(true);
    ClearScrollListOfCharacters();
    InitScrollWithCharacterModels();
    EnableUIElementsForList();
    InitCategorySpecificElements();
    SetTitles();
    RefreshDescriptionBox();
    // AnimateScrollBar switches the colliders off while it runs. Switching them on here means that
    // a new showing does not depend on an earlier scroll having finished.
    SetSkipButtonCollidersEnabled(true);
    ReloadFocusedSelectButton(true);
    StartTimer();
}

void CharacterNameEventPopup::Hide() {
    SubscribeToEvents(false);
    ClearScrollListOfCharacters();
    PrepareClipCamera(false);
    StopTimer();
}

// Builds the strip again from the manager's present state, so that whatever changed while the
// popup was not on top is shown. The old models are cleared first, or each return would add a
// second set.
void CharacterNameEventPopup::GainFocus() {
    SetActiveIfExists(_overlayClipAnchor, true);
    SetActiveIfExists(_characterScrollAnchor, true);
    SetActiveIfExists(_categoryModelAnchor, true);
    ClearScrollListOfCharacters();
    InitScrollWithCharacterModels();
    EnableUIElementsForList();
    InitCategorySpecificElements();
}

// The models are only hidden here, not destroyed; GainFocus replaces them.
void CharacterNameEventPopup::LoseFocus() {
    SetActiveIfExists(_overlayClipAnchor, false);
    SetActiveIfExists(_characterScrollAnchor, false);
    SetActiveIfExists(_categoryModelAnchor, false);
}

// One list serves both directions, so every handler added is also removed. A new event belongs in
// this list, or Hide would leave it calling a hidden popup.
void CharacterNameEventPopup::SubscribeToEvents(bool subscribe) {
    const auto toggle = [this, subscribe](auto& event, auto handler) {
        if (subscribe) {
            event.Add(this, handler);
        } else {
            event.Remove(this, handler);
        }
    };
    toggle(ZTEventsManagerController::OnZTEventFinishedHandler, &CharacterNameEventPopup::HidePopupIfNeeded);
    toggle(CharacterScreenManager::characterUnlocked, &CharacterNameEventPopup::ReloadSelectButton);
    toggle(CharacterScreenManager::onCharacterSelected, &CharacterNameEventPopup::OnSelectCharacter);
    toggle(UIScreenEvents::OnApplicationResumed, &CharacterNameEventPopup::HidePopupIfNeeded);
}

// Sets the shared clip camera for this popup with true and gives it back with false. Show and Hide
// must stay paired, because other screens would otherwise get the camera in this popup's
// perspective.
void CharacterNameEventPopup::PrepareClipCamera(bool popupSized) {
    const Ref<Camera> camera = Navigation::Camera3DClip();
    if (!camera) {
        return;
    }
    if (const Ref<UICameraScreenClipping> clipping = camera->Owner().Get<UICameraScreenClipping>()) {
        clipping->CalculateClipping(popupSized);
    }
    Navigation::SetCameraToOrtographic(camera, !popupSized);
    if (popupSized) {
        // Needed only in perspective. A width of 640 seen from a distance of 450 spans 2 *
        // atan(320 / 450), about 71 degrees.
        Navigation::CalculateCameraFieldOfView(camera, DESIGNED_SCREEN_WIDTH, DISTANCE_TO_UI);
    }
}

void CharacterNameEventPopup::SetTitles() {
    std::string first;
    std::string second;
    if (_characterNameEventManager) {
        _characterNameEventManager->GetPopupTitle(first, second);
    }
    SetText(_firstTitle, first);
    if (const Ref<ColorData> colors = ColorData::instance(); colors && _firstTitle) {
        _firstTitle->SetColor(colors->midnight);
    }
    SetText(_secondTitle, second);
}

// Destroys the models' whole objects, not just their controllers. An entry whose model could not
// be built holds null and is simply dropped.
void CharacterNameEventPopup::ClearScrollListOfCharacters() {
    for (const auto& [character, controller] : _characterControllers) {
        if (controller) {
            Destroy(Ref<Object>(&controller->Owner()));
        }
    }
    _characterControllers.clear();
}

// Lays out the strip so that the focused model stands in slot 1. If the first character is
// selected, slot 0 stays empty and entry 0 goes to slot 1; otherwise the previous character takes
// slot 0 and the focused one is entry 1 in slot 1. Either way the focus begins at STRIP_START_X
// plus one spacing.
void CharacterNameEventPopup::InitScrollWithCharacterModels() {
    if (_characterScrollAnchor) {
        Transform& strip = _characterScrollAnchor->Node();
        const Vec3 at = strip.LocalPosition();
        // Earlier scrolling has moved the strip to the left, so only x goes back to its start; y
        // and z stay as placed.
        strip.SetLocalPosition({STRIP_START_X, at.y, at.z});
    }
    if (!_characterNameEventManager) {
        return;
    }
    const std::vector<CharacterId> shown = _characterNameEventManager->GetCharactersToDisplay();
    _isFirstFocused = _characterNameEventManager->IsFirstCharacterSelected();
    _isLastFocused = _characterNameEventManager->IsLastCharacterSelected();
    // Set before the models are requested, because OnModelBuilt reads this slot and raises it for
    // each model.
    _scrollPopulationStartFromSlot = _isFirstFocused ? 1 : 0;
    _currentlyFocusedIndex = _isFirstFocused ? 0 : 1;
    // The strip is built again whenever the popup comes back on top; one pending move is enough, or the character
    // after the completed one would be skipped for nothing.
    if (_characterNameEventManager->HasCompletedCollectionForSelectedCharacter() && !_completedScrollPending) {
        _completedScrollPending = true;
        Timer::ExecuteWithDelay(COMPLETED_SCROLL_DELAY, {this, [this] {
                                                             // Lowered as the move begins, so that a later
                                                             // completed character can queue a move of its own.
                                                             _completedScrollPending = false;
                                                             ScrollToNextCharacter();
                                                         }});
    }
    for (const CharacterId character : shown) {
        InsertCharacterIntoModelsList(character, _currentlyFocusedIndex);
    }
    if (_characterScrollAnchor) {
        Widgets::SetSubtreeLayer(*_characterScrollAnchor, StripLayer());
    }
}

// Asks for the model and leaves the placing to OnModelBuilt. Without a factory it still passes on
// a null model, so the character gets its entry in the list.
void CharacterNameEventPopup::InsertCharacterIntoModelsList(CharacterId characterId, int focusedIndex) {
    if (!_characterNameEventManager) {
        return;
    }
    const int outfit = _characterNameEventManager->GetLastSelectedThemeForCharacterType(characterId);
    const Ref<CharacterModelPreviewFactory> factory = CharacterModelPreviewFactory::Instance();
    if (!factory) {
        OnModelBuilt(nullptr, characterId, focusedIndex);
        return;
    }
    factory->GetCharacterWordEventScreenModel(
        EnumName(characterId), outfit,
        {this, [this, characterId, focusedIndex](Ref<CharacterScreenController> controller) {
             OnModelBuilt(controller, characterId, focusedIndex);
         }});
}

// Adds a model at the end of the strip and gives it the look of a focused or an ordinary one at
// once, without animation. Callers must request models in strip order, because both the entry and
// the slot follow from the order of arrival.
void CharacterNameEventPopup::OnModelBuilt(Ref<CharacterScreenController> controller, CharacterId characterId,
                                           int focusedIndex) {
    // Added even when the model is null, so that the indexes still match the characters and the
    // select button can use the id.
    _characterControllers.emplace_back(characterId, controller);
    if (!controller) {
        QuexDebug::LogErrorFormat("No model for {0} on the character-name event's strip.", EnumName(characterId));
        return;
    }
    SceneObject& model = controller->Owner();
    // The number is padded to three digits, so the first model is named "001" and then its
    // character.
    model.SetName(Format("{0:000}{1}", _characterControllers.size(), EnumName(characterId)));
    Transform& node = model.Node();
    // The parent is set first, because the position, turn and scale below are meant relative to
    // the strip.
    node.SetParent(_characterScrollAnchor ? Ref<Transform>(&_characterScrollAnchor->Node()) : Ref<Transform>());
    node.SetLocalPosition({static_cast<float>(_scrollPopulationStartFromSlot) * SPACING_BETWEEN_CHARACTERS, 0, 0});
    node.SetLocalEuler({0, 180, 0});
    // The new entry is the last one, at size - 1, so it has the focus when the size is
    // focusedIndex + 1. With focusedIndex 1 that is the second model. A model added during a
    // scroll comes after the focus and therefore starts small.
    const bool focused = static_cast<int>(_characterControllers.size()) == focusedIndex + 1;
    node.SetLocalScale(Vec3(focused ? FOCUSED_SCALE_FACTOR : DEFAULT_SCALE_FACTOR));
    const Vec3 at = node.LocalPosition();
    node.SetLocalPosition({at.x, focused ? FOCUSED_Y_POSITION_ON_SCROLL : DEFAULT_Y_POSITION_ON_SCROLL, at.z});
    controller->SetFreeze(focused ? FOCUSED_FREEZE_VALUE : DEFAULT_FREEZE_VALUE);
    ++_scrollPopulationStartFromSlot;
    Widgets::SetSubtreeLayer(model, StripLayer());
}

void CharacterNameEventPopup::ReloadFocusedSelectButton(bool useOverride) {
    if (!_selectButton) {
        return;
    }
    const auto index = static_cast<std::size_t>(_currentlyFocusedIndex);
    // A negative index becomes a huge unsigned number in the cast, so this one test refuses both
    // ends as well as an empty strip.
    if (index < _characterControllers.size()) {
        _selectButton->ReloadButton(useOverride, _characterControllers[index].first);
    }
}

// Brings the complete sign, the skips, the price in keys and the select button in line with the
// focused character. It has to run after the focused index has changed, because the button reads
// that index.
void CharacterNameEventPopup::EnableUIElementsForList() {
    if (!_characterNameEventManager) {
        return;
    }
    SetActiveIfExists(_completeSignWidget, _characterNameEventManager->ShouldShowTheCompletedSign());
    UpdateSkipButtonState();
    SetText(_skipButtonKeyAmount, std::to_string(_characterNameEventManager->GetNumberOfKeysToSkip()));
    ReloadFocusedSelectButton(true);
}

// At most one of the two skips is shown. With a cached video and ads allowed it is the ad; if
// either is missing it is the keys; for a character that cannot be skipped it is neither.
void CharacterNameEventPopup::UpdateSkipButtonState() {
    const AdLocationInfo& location = AdLocations::VIZUD_OVUVIVO_VIDEOS;
    const bool video = AdSystemManager::IsCached(location);
    const bool allowed = isAllowedToSkipWithAds();
    const bool skippable = _characterNameEventManager && _characterNameEventManager->IsAbleToSkip();
    SetActiveIfExists(_skipWithKeysButtonWidget, skippable && !(video && allowed));
    SetActiveIfExists(_skipWithAdButtonWidget, video && allowed && skippable);
    FitBodyToSkips(skippable);
    // Logged whether or not a video is cached, so attempts that ended with the keys button count
    // too.
    if (skippable && allowed) {
        AdTrackingSystemLogger::LogAttemptToShowButtonFlow(location);
    }
}

// An owned character can't be skipped, nor can the last: without the skips their row would stay an empty band under
// the description box.
void CharacterNameEventPopup::FitBodyToSkips(bool skipsShown) {
    if (!_bgFill || !_skipsRow) {
        return;
    }
    // Worked out from the stored full height, not the current one, so that repeated calls do not
    // shrink the body further. With a full height of 900 and a row of 120, the body is 780 however
    // often the skips are hidden.
    _bgFill->SetHeight(skipsShown ? _fullBodyHeight : _fullBodyHeight - _skipsRow->Height());
    // The widgets anchored to the body must follow its new height at once, before the popup is
    // fitted to the screen.
    Widgets::UpdateAnchors(_bgFill->Node());
    // The skips come back while the popup is open (a video arrives, the strip moves on), and the taller body must
    // still keep to the screen.
    if (isActive()) {
        FitToScreen(*this);
    }
}

// Chooses the picture at the top by the event's category. The 3D model is created only for Cat1,
// and before the switches below, since a model that does not exist yet cannot be shown.
void CharacterNameEventPopup::InitCategorySpecificElements() {
    if (!_characterNameEventManager) {
        return;
    }
    ZTEventCategory category = _characterNameEventManager->GetEventCategory();
    // A category this build does not know is treated as None and gets the mystery box; otherwise
    // none of the tests below would match and no picture would show.
    if (!IsEnumMember(category)) {
        category = ZTEventCategory::None;
    }
    if (category == ZTEventCategory::Cat1) {
        CreateAndPositionLP3DElements();
    }
    SetActiveIfExists(_lpModel, category == ZTEventCategory::Cat1);
    SetActiveIfExists(_movieIcon, category == ZTEventCategory::Cat2);
    SetActiveIfExists(_danceIcon, category == ZTEventCategory::Cat3);
    SetActiveIfExists(_superMysteryBoxIcon, category == ZTEventCategory::None);
}

// The model is created once and kept, but it is placed again on each call, because the online
// settings or the sprite may have changed in between.
void CharacterNameEventPopup::CreateAndPositionLP3DElements() {
    if (!_lpModel && _lpModelPrefab && _categoryModelAnchor) {
        _lpModel = ZTEventsPopup::PlaceModelUnderAnchor(Instantiate(_lpModelPrefab), _categoryModelAnchor,
                                                        _categoryModelAnchor->Layer());
    }
    ZTEventsPopup::PositionModelOnSprite(
        Ref<Widget>(_topSplatSprite), _lpModel,
        ZTEventsPopup::VerifySettingOnline(ZTEventsPopup::ONLINE_SETTING_EVENT_ELEMENT_NEW_POSITION_OFFSET,
                                           _lpPositionOffset),
        ZTEventsPopup::VerifySettingOnline(ZTEventsPopup::ONLINE_SETTING_EVENT_ELEMENT_NEW_ROTATION, _lpRotation),
        ZTEventsPopup::VerifySettingOnline(ZTEventsPopup::ONLINE_SETTING_EVENT_ELEMENT_NEW_SCALE, _lpScale));
}

// The manager's two lines go to one of two boxes: the one with the letters lit by progress if the
// selected character is the focused one, otherwise the plain one.
void CharacterNameEventPopup::RefreshDescriptionBox() {
    if (!_characterNameEventManager) {
        return;
    }
    std::string line1;
    std::string line2;
    _characterNameEventManager->GetPopupDescription(line1, line2);
    if (_characterNameEventManager->SelectedCharacterMatchesFocusedCharacter()) {
        SetActiveCharacterBox(line1, line2);
    } else {
        SetInactiveCharacterBox(line1, line2);
    }
}

void CharacterNameEventPopup::SetInactiveCharacterBox(const std::string& descriptionLine1,
                                                      const std::string& descriptionLine2) {
    SetActiveIfExists(_eventDescriptionBox, true);
    SetActiveIfExists(_eventDescriptionBoxActive, false);
    SetText(_eventDescriptionBoxTitleInactive, descriptionLine1);
    SetText(_eventDescriptionBoxName, descriptionLine2);
}

// Spells the name with a space between the characters and a colour before each letter, once for
// the text and once for its shadow. If "-" is filtered, "A-BC" with 2 collected goes: A at 0 is
// lit; "-" raises collected to 3; B at 2 is lit; C at 3 is not.
std::pair<std::string, std::string> CharacterNameEventPopup::SpelledName(const std::string& name, int collected) {
    std::string text;
    std::string shadow;
    int j = 0;
    // Goes through UTF-16 units rather than bytes, so that an accented or Cyrillic letter counts
    // as one.
    for (const char16_t character : Unicode::ToUtf16(name)) {
        if (IsFilteredCharacter(character)) {
            // The position j counts this character too, so the limit moves up by one and the
            // player's letters still light the right places. It gets no colour of its own.
            ++collected;
        } else {
            const bool lit = j < collected;
            text += Tag(lit ? GlobalColors::CHARACTERWORDEVENT_POPUP_NAME_ACTIVE
                            : GlobalColors::CHARACTERWORDEVENT_POPUP_NAME_INACTIVE);
            shadow += Tag(lit ? GlobalColors::CHARACTERWORDEVENT_POPUP_NAME_SHADOW_ACTIVE
                              : GlobalColors::CHARACTERWORDEVENT_POPUP_NAME_SHADOW_INACTIVE);
        }
        const std::string letter = Unicode::FromUtf16(std::u16string(1, character)) + " ";
        text += letter;
        shadow += letter;
        ++j;
    }
    if (!text.empty()) {
        // Drops the space after the last letter, which would push a centred name off its middle.
        // Both strings receive the same letters, so if one is not empty, neither is the other.
        text.pop_back();
        shadow.pop_back();
    }
    return {text, shadow};
}

void CharacterNameEventPopup::SetActiveCharacterBox(const std::string& descriptionLine1,
                                                    const std::string& descriptionLine2) {
    SetActiveIfExists(_eventDescriptionBox, false);
    SetActiveIfExists(_eventDescriptionBoxActive, true);
    const int collected = _characterNameEventManager ? _characterNameEventManager->GetAmountOfCollectedLetters() : 0;
    // With an empty name the two name labels keep their former text.
    if (!descriptionLine2.empty()) {
        const auto [text, shadow] = SpelledName(descriptionLine2, collected);
        SetText(_eventDescriptionBoxNameActive, text);
        SetText(_eventDescriptionBoxNameActiveShadow, shadow);
    }
    SetText(_eventDescriptionTitleActive, descriptionLine1);
}

// Exactly the price is enough. With fewer keys the player is sent to buy some and the skip ends
// here: no keys are used and the strip stays where it is.
void CharacterNameEventPopup::OnSkipClicked() {
    if (!_characterNameEventManager) {
        return;
    }
    const int price = _characterNameEventManager->GetNumberOfKeysToSkip();
    if (InventorySave::keys() < price) {
        PurchaseHandler::Instance().PurchaseKeysIfNeeded(price);
        return;
    }
    _characterNameEventManager->UseKeysToSkip();
    ScrollToNextCharacter();
}

// Only starts the video; the strip moves in OnSkipWithAdSuccessful, so a video that does not
// succeed skips nothing.
void CharacterNameEventPopup::OnSkipWithAdClicked() {
    if (!_characterNameEventManager) {
        return;
    }
    AdTrackingSystemLogger::LogVideoAdButtonClick(AdLocations::VIZUD_OVUVIVO_VIDEOS);
    AdSystemManager::Show(AdLocations::VIZUD_OVUVIVO_VIDEOS, {this, &CharacterNameEventPopup::OnSkipWithAdSuccessful});
}

void CharacterNameEventPopup::OnSkipWithAdSuccessful() {
    Navigation::HideVideoAdsOverlay(true);
    if (_characterNameEventManager) {
        _characterNameEventManager->LogWatchedAdToSkip();
    }
    ScrollToNextCharacter();
}

// Moves the focus one character on. With A and B on the strip and A focused, the index goes from 0
// to 1, C is added behind B, and the strip slides while A shrinks and B grows. At the last
// character it does nothing.
void CharacterNameEventPopup::ScrollToNextCharacter() {
    if (!_characterNameEventManager || _isLastFocused) {
        return;
    }
    _isFirstFocused = false;
    // The manager must advance before it is asked for the next character, since the one that gains
    // the focus is already on the strip and the one after it is wanted.
    _characterNameEventManager->SkipCurrentCharacter();
    const std::optional<CharacterId> next = _characterNameEventManager->GetNextCharacterToDisplay();
    // Raised before the new model is requested, so that the model is compared with the new focus
    // and not the old one.
    ++_currentlyFocusedIndex;
    if (next) {
        InsertCharacterIntoModelsList(*next, _currentlyFocusedIndex);
    } else {
        // Nothing is left to add behind the focused character, so this move still runs but later
        // calls stop at the top.
        _isLastFocused = true;
    }
    ScrollListTo(_currentlyFocusedIndex);
    RefreshDescriptionBox();
}

// Refreshes the controls even if nothing can be animated, then starts three routines with the same
// speed, so that the strip and both models arrive together.
void CharacterNameEventPopup::ScrollListTo(int currentCharacterIndex) {
    EnableUIElementsForList();
    const auto index = static_cast<std::size_t>(currentCharacterIndex);
    // The animation needs the focused entry and the one before it: index 0 has none before it, and
    // an index past the end has no entry.
    if (currentCharacterIndex < 1 || index >= _characterControllers.size()) {
        return;
    }
    StartRoutine(
        AnimateScrollBar(HorizontalScrollDirections::Left, SPACING_BETWEEN_CHARACTERS, ANIMATION_SPEED_FACTOR));
    StartRoutine(AnimateCharacter(_characterControllers[index - 1].second, FOCUSED_SCALE_FACTOR, DEFAULT_SCALE_FACTOR,
                                  FOCUSED_Y_POSITION_ON_SCROLL, DEFAULT_Y_POSITION_ON_SCROLL, FOCUSED_FREEZE_VALUE,
                                  DEFAULT_FREEZE_VALUE, ANIMATION_SPEED_FACTOR));
    StartRoutine(AnimateCharacter(_characterControllers[index].second, DEFAULT_SCALE_FACTOR, FOCUSED_SCALE_FACTOR,
                                  DEFAULT_Y_POSITION_ON_SCROLL, FOCUSED_Y_POSITION_ON_SCROLL, DEFAULT_FREEZE_VALUE,
                                  FOCUSED_FREEZE_VALUE, ANIMATION_SPEED_FACTOR));
}

void CharacterNameEventPopup::SetSkipButtonCollidersEnabled(bool state) {
    for (const Ref<BoxCollider>& collider : {_skipWithKeysButtonCollider, _skipWithAdButtonCollider}) {
        if (collider) {
            collider->SetEnabled(state);
        }
    }
}

// The direction's numeric value serves as the sign of the move. The skip buttons ignore taps until
// it ends, because a second skip would start from a strip still on its way.
Routine CharacterNameEventPopup::AnimateScrollBar(HorizontalScrollDirections direction, float amount,
                                                  float speedFactor) {
    const Ref<SceneObject> strip = _characterScrollAnchor;
    const float start = stripX();
    const float end = start + amount * static_cast<float>(direction);
    SetSkipButtonCollidersEnabled(false);
    for (float t = 0; t < 1;) {
        t += Time::Delta() * speedFactor;
        if (strip) {
            const Vec3 at = strip->Node().LocalPosition();
            // The last step usually overshoots: t may reach 1.04, which is clamped to 1, so the
            // strip stops exactly at its end. The next scroll starts from there, and errors would
            // add up.
            strip->Node().SetLocalPosition({Lerp(start, end, Clamp01(t)), at.y, at.z});
        }
        co_await NextFrame();
    }
    SetSkipButtonCollidersEnabled(true);
}

// Takes one model between the ordinary and the focused look: scale, height and freeze change
// together, while x and z stay as they were at the start.
Routine CharacterNameEventPopup::AnimateCharacter(Ref<CharacterScreenController> characterController,
                                                  float scaleStartValue, float scaleEndValue, float positionStartValue,
                                                  float positionEndValue, float freezeStart, float freezeEnd,
                                                  float speedFactor) {
    if (!characterController) {
        co_return;
    }
    const Vec3 start = characterController->Owner().Node().LocalPosition();
    for (float t = 0; t < 1;) {
        t += Time::Delta() * speedFactor;
        // Tested again in each frame, because ClearScrollListOfCharacters can destroy the model
        // while the routine waits, for instance when the popup closes during a scroll.
        if (!characterController) {
            co_return;
        }
        const float at = Clamp01(t);
        characterController->SetFreeze(Lerp(freezeStart, freezeEnd, at));
        Transform& node = characterController->Owner().Node();
        node.SetLocalScale(Vec3(Lerp(scaleStartValue, scaleEndValue, at)));
        node.SetLocalPosition({start.x, Lerp(positionStartValue, positionEndValue, at), start.z});
        co_await NextFrame();
    }
    // The loop ends after a wait, so the model may have gone since the last test.
    if (characterController) {
        characterController->SetFreeze(freezeEnd);
    }
}

// Runs when an event finishes and when the application resumes, as the event may have run out in
// the background. The popup stays only if the active event has the same id as the one it shows;
// with no active event, or another one, it closes.
void CharacterNameEventPopup::HidePopupIfNeeded() {
    const Shared<IEventManager> active = ZTEventsManagerController::instance().GetActiveEventManager(ZTEventType::None);
    if (active && _characterNameEventManager && active->GetEventID() == _characterNameEventManager->GetEventID()) {
        return;
    }
    Navigation::CloseActivePopups(UIScreens::CHARACTER_NAME_EVENT_POPUP);
}

// Unlocking can change whether the character may be skipped, so the skips are brought up to date
// along with the box and the button.
void CharacterNameEventPopup::ReloadSelectButton(CharacterId /*charId*/, int /*themeIndex*/) {
    RefreshDescriptionBox();
    if (_characterNameEventManager) {
        UpdateSkipButtonState();
    }
    ReloadFocusedSelectButton(false);
}

// The selection decides which description box is shown, so the box is chosen again before the
// button is reloaded.
void CharacterNameEventPopup::OnSelectCharacter() {
    RefreshDescriptionBox();
    ReloadFocusedSelectButton(false);
}

void CharacterNameEventPopup::StartTimer() {
    ZTEventsPopup::RunEventCountdown(_timer, _timerContentColor, _timerBackgroundColor);
}

// The timer exists only if Init found both its prefab and its container.
void CharacterNameEventPopup::StopTimer() {
    if (_timer) {
        _timer->StopTimer();
    }
}

}  // namespace zemlin
