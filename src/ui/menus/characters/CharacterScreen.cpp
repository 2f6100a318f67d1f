/*
 * Runs the character menu: a scrolling row of slots, one large model of the character shown, and
 * the name, ribbons, countdown, outfits and select button around it. Which character and outfit
 * are shown is kept in the CharacterScreenManager singleton; ChangeCurrentlyShownCharacter stores
 * both there, asks UIModelController for the model and then refreshes the rest. EachFrame turns
 * the slot that the centerer has selected into the shown character, while popups, events,
 * purchases and outfit buttons come in through handlers. Show subscribes those handlers and Hide
 * removes them, and EachFrame does nothing until Init has finished.
 */
#include "ui/menus/characters/CharacterScreen.h"

#include <algorithm>
#include <cmath>

#include "analytics/Flurry.h"
#include "data/catalogues/Characters.h"
#include "data/catalogues/Outfits.h"
#include "data/colors/GlobalColors.h"
#include "data/colors/GlobalColorsGenerated.h"
#include "data/texts/Strings.h"
#include "engine/math/Scalar.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/layout/WidgetGrid.h"
#include "foundation/application/SafeArea.h"
#include "foundation/frames/CoroutineUtil.h"
#include "meta/events/IEventManager.h"
#include "meta/events/ZTEventsManagerController.h"
#include "presentation/audio/AudioClipInfo.h"
#include "presentation/audio/So.h"
#include "presentation/bundles/AssetBundleManager.h"
#include "save/facades/PlayerSave.h"
#include "save/ownership/CharacterManager.h"
#include "social/SocialManager.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"
#include "ui/UIScreenEvents.h"
#include "ui/adjusters/TopCutOut.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/RibbonHelper.h"
#include "ui/helpers/SetSubscribed.h"
#include "ui/lists/CarouselReset.h"
#include "ui/lists/CenterOnChild.h"
#include "ui/menus/badges/CharacterStickerManager.h"
#include "ui/menus/characters/CharacterListManager.h"
#include "ui/menus/characters/CharacterScreenManager.h"
#include "ui/menus/characters/CharacterScrollListSlot.h"
#include "ui/menus/characters/CharacterSelectButton.h"
#include "ui/menus/characters/CharacterThemeButton.h"
#include "ui/menus/characters/ScrollListCharacterUI.h"
#include "ui/menus/characters/UICharacterThemeShifter.h"
#include "ui/models/UIModelController.h"
#include "ui/timers/TimerHelper.h"

namespace zemlin {

ENGINE_REGISTER(CharacterScreen);

namespace {

using ModelScreen = UIModelController::ModelScreen;

constexpr char OUTFIT_BOUGHT_EVENT[] = "Outfit bought";

// The event kinds that put one character forward. For any other kind, None included, the screen
// shows no event countdown, ribbon text or event sticker.
bool IsCharacterEvent(ZTEventType type) {
    return type == ZTEventType::ExpiredLimitedCharacter || type == ZTEventType::CharacterDay;
}

CharacterId ShownCharacter() {
    // The model controller's answer comes before the manager's. The two can differ while a popup
    // is up, because ChangeCurrentlyShownCharacter then stores the new character without asking
    // for its model.
    const Ref<UIModelController> models = UIModelController::Instance();
    return models ? models->currentlyShownModel() : CharacterScreenManager::Instance().currentlyShownCharacter;
}

bool HasOnlineSettings(CharacterId character) {
    // Looked up with find, so a character without an entry reads as false.
    const auto entry = Characters::characterData().find(character);
    return entry != Characters::characterData().end() && entry->second.hasOnlineSettings;
}

}  // namespace

// Pairs each name with a member. The compiler checks the member pointers but not the strings, so
// renaming a member leaves its string as it was. ScrollClicked is registered here by name and none
// of the methods below calls it.
void CharacterScreen::Describe(TypeBuilder<CharacterScreen>& type) {
    type.Base<UIScreen>()
        .Field("_characterGrid", &CharacterScreen::_characterGrid)
        .Field("_scrollPanel", &CharacterScreen::_scrollPanel)
        .Field("_scrollPlaceholderPrefab", &CharacterScreen::_scrollPlaceholderPrefab)
        .Field("_nameTitle", &CharacterScreen::_nameTitle)
        .Field("_nameSubtitle", &CharacterScreen::_nameSubtitle)
        .Field("_ribbonsContainer", &CharacterScreen::_ribbonsContainer)
        .Field("_comebackRibbon", &CharacterScreen::_comebackRibbon)
        .Field("_multiplierRibbon", &CharacterScreen::_multiplierRibbon)
        .Field("_selectSound", &CharacterScreen::_selectSound)
        .Field("_characterThemeShifter", &CharacterScreen::_characterThemeShifter)
        .Field("_characterDayParticleSystem", &CharacterScreen::_characterDayParticleSystem)
        .Field("_characterDayMultiplierSprite", &CharacterScreen::_characterDayMultiplierSprite)
        .Field("_characterSelectButtonPrefab", &CharacterScreen::_characterSelectButtonPrefab)
        .Field("_centerAnchor", &CharacterScreen::_centerAnchor)
        .Field("_timerPrefab", &CharacterScreen::_timerPrefab)
        .Field("_timerContainer", &CharacterScreen::_timerContainer)
        .Field("_scrollListParent", &CharacterScreen::_scrollListParent)
        .Field("_modelStage", &CharacterScreen::_modelStage)
        .Field("_tallModelStage", &CharacterScreen::_tallModelStage)
        .Field("_tallOutfitsPlace", &CharacterScreen::_tallOutfitsPlace)
        .Field("scrollCharacterPosition", &CharacterScreen::scrollCharacterPosition)
        .Field("scrollCharacterRotation", &CharacterScreen::scrollCharacterRotation)
        .Handler("ScrollClicked", &CharacterScreen::ScrollClicked);
}

void CharacterScreen::LogError(const std::string& message) {
    QuexDebug::LogError(CHARACTER_SCREEN_DEBUG_LOG_TAG + message);
}

bool CharacterScreen::PopupShowing() {
    return Navigation::IsShowingPopup();
}

// Setting up.

void CharacterScreen::Init() {
    if (_centerAnchor) {
        // Kept before anything moves the anchor. PlaceOutfits goes back to this x on each call
        // before it shifts the anchor, so that shifts don't add up.
        _centerAnchorOwnX = _centerAnchor->Node().LocalPosition().x;
    }
    if (const Ref<UIModelController> models = UIModelController::Instance(); models && _modelStage) {
        models->SetModelStage(ModelScreen::Character, _modelStage, {}, _tallModelStage);
    }
    if (_characterGrid) {
        if (const Ref<WidgetGrid> grid = _characterGrid->Get<WidgetGrid>()) {
            // ScaleScrollModels takes slot i to stand at i times this width along the row, and
            // also divides by it.
            _cellWidth = grid->cellSize.x;
        }
        _centerer = _characterGrid->Get<CenterOnChild>();
    }
    CacheActiveEvent();
    InitializeScrollList();
    if (_characterSelectButtonPrefab && _centerAnchor) {
        // The button hangs under the centre anchor, so PlaceOutfits can move it sideways by moving
        // the anchor alone.
        const Ref<SceneObject> button = Instantiate(_characterSelectButtonPrefab, _centerAnchor->Node());
        button->Node().SetLocalPosition(SELECT_BUTTON_POSITION);
        _characterSelectButton = button->Get<CharacterSelectButton>();
        const CharacterScreenManager& manager = CharacterScreenManager::Instance();
        UpdateThemeShifter(manager.currentlyShownCharacter, manager.currentlyShownThemeIndex);
        if (_characterSelectButton) {
            _characterSelectButton->InitButton(CharacterSelectButton::ButtonContext::CharacterScreen);
        }
    }
    if (_timerPrefab && _timerContainer) {
        _timer = Instantiate(_timerPrefab, _timerContainer->Node())->Get<TimerHelper>();
    }
    // Runs once, from here: it adds the cut-outs to whatever offsets it finds, so a second run
    // would move the row again.
    HandleSafeArea();
    // Set last, since EachFrame takes it as the sign that the button, the countdown and the row
    // have been set up.
    _hasInited = true;
}

void CharacterScreen::HandleSafeArea() {
    if (!SafeArea::IsRestricted()) {
        return;
    }
    // The ribbons come down under the notch with the frame that they hang in, and the name and all that hangs from
    // the top with them, which the ribbons would otherwise cover.
    if (_ribbonsContainer && _ribbonsContainer->Node().Parent()) {
        LowerUnderTopCutOut(Ref<SceneObject>(&_ribbonsContainer->Node().Parent()->Owner()));
    }
    if (_scrollListParent) {
        // A row anchored to the frame's bottom rises by its anchor, which the layout would otherwise put it back to;
        // what stands on the row rises with it.
        Transform& node = _scrollListParent->Node();
        AnchoredRect* const row = AnchoredRect::On(node);
        // Only a bottom anchor with a target holds the row in place. Without one the local
        // position is moved instead. With an offset of 40 and a bottom cut-out of 34, the anchor's
        // offset becomes 74.
        if (row && row->AnchorAt(Edge::Bottom).target) {
            row->SetAnchorOffset(Edge::Bottom, row->AnchorAt(Edge::Bottom).offset + SafeArea::OFFSET_BOTTOM());
        } else {
            node.SetLocalPosition(node.LocalPosition() + Vec3(0, static_cast<float>(SafeArea::OFFSET_BOTTOM()), 0));
        }
    }
}

// Where the screen keeps the outfits over the button, between it and the countdown, the cut-outs take the room from
// both ends: the countdown comes down with the top and the button, with its sticker, rises with the row. The outfits
// that show keep their height where both stay clear of them, else give way into what room is left, up or down; a
// countdown that would still meet them comes down less. On a tall phone the outfits stand beside the button.
void CharacterScreen::KeepOutfitsBetweenCountdownAndButton(bool tall) {
    constexpr float GAP = 1;
    constexpr float PILL_HALF_HEIGHT = 11;  // The countdown's pill stands on its slot's middle.
    AnchoredRect* const outfits = _characterThemeShifter ? AnchoredRect::On(_characterThemeShifter->Node()) : nullptr;
    AnchoredRect* const slot = _timerContainer ? AnchoredRect::On(_timerContainer->Node()) : nullptr;
    if (!SafeArea::IsRestricted() || !outfits || !slot || !_characterSelectButton) {
        return;
    }
    // Saved on the first call that gets this far, before the lines below change either offset.
    // Every later placement counts from these two values, so calling this on each refresh doesn't
    // make the outfits or the countdown drift.
    if (!_outfitsOwnOffsetsKept) {
        _outfitsOwnFoot = outfits->AnchorAt(Edge::Bottom).offset;
        _timerOwnTop = slot->AnchorAt(Edge::Top).offset;
        _outfitsOwnOffsetsKept = true;
    }
    // The countdown goes back to its own top before the early return, so a tall stage or hidden
    // outfits also undo a correction made by an earlier call.
    slot->SetAnchorOffset(Edge::Top, _timerOwnTop);
    if (tall || !_characterThemeShifter->Owner().IsActive()) {
        return;
    }
    outfits->SetAnchorOffset(Edge::Bottom, _outfitsOwnFoot);
    const Ref<Transform> sticker = _characterSelectButton->Node().Find("Sticker");
    // An active sticker is measured in place of the button, so its top is the height that the
    // outfits have to clear.
    AnchoredRect* const button = sticker && sticker->Owner().IsActive()
                                     ? AnchoredRect::On(*sticker)
                                     : AnchoredRect::On(_characterSelectButton->Node());
    if (!button) {
        return;
    }
    // In the frame's units, upwards.
    const float unit = _characterThemeShifter->Node().WorldScale().y;
    const auto lowest = [unit](const AnchoredRect& rect) { return rect.WorldHeights().first / unit; };
    const auto highest = [unit](const AnchoredRect& rect) { return rect.WorldHeights().second / unit; };
    // The outfits as drawn: the marker round the chosen one and the locks over the buttons' corners reach beyond
    // their row's box.
    float outfitsTop = highest(*outfits);
    float outfitsFoot = lowest(*outfits);
    for (const Ref<AnchoredRect>& part : _characterThemeShifter->Owner().GetAll<AnchoredRect>(Reach::Subtree)) {
        outfitsTop = std::max(outfitsTop, highest(*part));
        outfitsFoot = std::min(outfitsFoot, lowest(*part));
    }
    const float countdownFoot = _timerContainer->Node().Position().y / unit - PILL_HALF_HEIGHT;
    // Positive room is what is left beyond GAP, negative room is how far two things are too close.
    // With the countdown's foot at 200 and the outfits' top at 195, roomAbove is 4; with the
    // outfits' foot at 100 and the button's top at 104, roomBelow is -5.
    const float roomAbove = countdownFoot - GAP - outfitsTop;
    // A hidden button gives a room of exactly 0: the outfits are not raised for it, and they are
    // not lowered into its place either.
    const float roomBelow = !_characterSelectButton->Owner().IsActive() ? 0.0f : outfitsFoot - GAP - highest(*button);
    int rise = 0;
    // The button comes first: the outfits rise as far as they need, but no further than the room
    // above allows. Rooms of 4 above and -5 below give a rise of 4, leaving them one unit short of
    // the wanted gap rather than on the countdown.
    if (roomBelow < 0) {
        rise = static_cast<int>(std::floor(std::min(-roomBelow, std::max(roomAbove, 0.0f))));
    } else if (roomAbove < 0) {
        // Reached only when the button is clear. Rounding down keeps the outfits within the room
        // below: rooms of -6.5 above and 4.2 below give a rise of -4.
        rise = -static_cast<int>(std::floor(std::min(-roomAbove, roomBelow)));
    }
    if (rise != 0) {
        outfits->SetAnchorOffset(Edge::Bottom, _outfitsOwnFoot + rise);
    }
    // What is still missing above after the move. With roomAbove at -6.5 and a rise of -4 the
    // overlap is 2.5, so the countdown goes back up by 3. A countdown that isn't active needs no
    // room and is left alone.
    const float overlap = -(roomAbove - static_cast<float>(rise));
    if (overlap > 0 && _timer && _timer->Owner().IsActive()) {
        // Rounded up so that the overlap is fully cleared, but capped at the top cut-out's height,
        // so this correction can't lift the countdown by more than that.
        const int back = std::min(static_cast<int>(std::ceil(overlap)), SafeArea::OFFSET_TOP());
        slot->SetAnchorOffset(Edge::Top, _timerOwnTop + back);
    }
}

// The row.

void CharacterScreen::ClearScrollList() {
    if (_characterListManager) {
        // Entries can be empty, where a slot could not be made. Each slot is switched off and
        // taken out of the grid before it is destroyed, so that the grid no longer counts it among
        // its children when the new ones are laid out.
        for (const Ref<CharacterScrollListSlot>& slot : *_characterListManager) {
            if (slot) {
                slot->Owner().SetActive(false);
                slot->Node().SetParent(nullptr);
                Destroy(slot->Owner());
            }
        }
        _characterListManager = nullptr;
    }
    if (_characterGrid) {
        _characterGrid->SetActive(true);
    }
    ResetCarousel(_characterGrid, _scrollPanel, _centerer);
}

void CharacterScreen::InitializeScrollList() {
    // Cleared so that the call below chooses the starting character afresh for this row. The
    // choice is acted on later, in InitializeCentererIfNeeded.
    _initialCenteredCharacterSelected = false;
    SelectInitialCenteredCharacter();
    ClearScrollList();
    // Records the event that this row is built for, which DetectChangeInCharacterList later
    // compares with the one then running.
    CacheActiveEvent();

    _characterList.clear();
    for (const auto& [character, model] : CharacterManager::GetAvailableCharacters(true)) {
        // The order here is the order of the row. The place in _characterList, slot->index and the
        // position in the list manager are one and the same number, and EachFrame and
        // ScaleScrollModels look slots up by it.
        _characterList.push_back(character);
    }
    _scrollListInitialized = false;
    // No slot has this index. EachFrame compares it with an index of at least 0, so the first
    // comparison after a rebuild always counts as a change and updates the slots' state.
    _cachedCenteredIndex = -1;

    // Made at its full size before the checks below, so the list manager exists even when the grid
    // or the template is missing. Its entries may then be empty, which is why the code that walks
    // the slots tests each one.
    _characterListManager =
        MakeShared<CharacterListManager>(static_cast<int>(_characterList.size()), Ref<CharacterScreen>(this));
    if (!_characterGrid || !_scrollPlaceholderPrefab) {
        LogError("The row has no grid or no slot to copy.");
        return;
    }
    const CharacterId shown = CharacterScreenManager::Instance().currentlyShownCharacter;
    for (int i = 0; i < std::ssize(_characterList); ++i) {
        const CharacterId character = _characterList[static_cast<std::size_t>(i)];
        const Ref<SceneObject> object = Instantiate(_scrollPlaceholderPrefab, _characterGrid->Node());
        object->SetName(EnumName(character));
        const Ref<CharacterScrollListSlot> slot = object->Get<CharacterScrollListSlot>();
        if (!slot) {
            LogError("The slot template has no slot.");
            // The place of a slot that failed stays unfilled and is not closed up, so the indices
            // of the slots after it still match _characterList.
            continue;
        }
        slot->index = i;
        slot->characterId = character;
        slot->themeIndex = CharacterManager::GetOutfitIndex(character);
        if (slot->ui) {
            slot->ui->isEnabled = slot->ui->Owner().IsActive();
            slot->ui->Init2D(character, character == shown);
        }
        _characterListManager->Set(i, slot);
    }
    _characterListManager->LoadAInitialModels();
    if (const Ref<WidgetGrid> grid = _characterGrid->Get<WidgetGrid>()) {
        // The new slots get their places here, before CenterAfterFrame goes looking for one of
        // them to centre on.
        grid->Reposition();
    }
    StartRoutine(CenterAfterFrame());
}

Routine CharacterScreen::CenterAfterFrame() {
    // The shown character is read only after this wait, so a change made later in the same frame,
    // for example by Show, decides where the row ends up.
    co_await EndOfFrame();
    CenterScrollOnCharacterType(CharacterScreenManager::Instance().currentlyShownCharacter);
}

void CharacterScreen::SelectInitialCenteredCharacter() {
    // Sets the flag and tests its old value in one step, so the choice is made once for each built
    // row. A second call, such as the one in InitializeCentererIfNeeded, leaves it alone.
    if (std::exchange(_initialCenteredCharacterSelected, true)) {
        return;
    }
    // A character asked for from outside comes before the event's featured one, and that one
    // before the player's own. The request already has its flag set, so only the character is
    // copied here.
    if (externalForceCenterOnCharacter) {
        _initiallyCenteredCharacterId = externalSelectedCharacter;
        return;
    }
    _initiallyCenteredCharacterId = PlayerSave::currentCharacterId();
    if (const std::optional<CharacterId> featured = CharacterScreenManager::GetCharacterTypeActiveInEvent()) {
        _initiallyCenteredCharacterId = *featured;
        forceCenterOnEventCharacter = true;
    } else {
        forceCenterOnCurrentlySelectedCharacter = true;
    }
}

void CharacterScreen::CenterScrollOnCharacterType(CharacterId character) {
    if (!_characterListManager) {
        return;
    }
    // Looked up by character here, and by slot number in other methods. A character that isn't in
    // the row gives way to the player's current one, then to the default, and only when all three
    // are missing does the row stay where it is.
    Ref<CharacterScrollListSlot> slot = (*_characterListManager)[character];
    if (!slot) {
        slot = (*_characterListManager)[PlayerSave::currentCharacterId()];
    }
    if (!slot) {
        slot = (*_characterListManager)[DEFAULT_CHARACTER_TO_CENTER];
    }
    if (!slot) {
        LogError("Could not find character to center on. Aborting centering.");
        return;
    }
    if (_centerer) {
        _centerer->CenterOnTransform(slot->Node(), true);
        _centerer->Recenter();
    }
}

void CharacterScreen::ClearCenteringFlags() {
    // Each request to centre counts once. If the flags stayed set, every later Show would jump
    // back to that character instead of keeping the one last shown.
    forceCenterOnEventCharacter = false;
    externalForceCenterOnCharacter = false;
    forceCenterOnCurrentlySelectedCharacter = false;
}

void CharacterScreen::InitializeCentererIfNeeded() {
    // Does nothing where building the row has already made the choice. The branches below run from
    // the strongest request to the weakest: outside request, event, player's character, the
    // character last shown, and finally whatever is centred.
    SelectInitialCenteredCharacter();
    if (externalForceCenterOnCharacter) {
        const CharacterId character = externalSelectedCharacter;
        ClearCenteringFlags();
        CenterScrollOnCharacterType(character);
        ChangeCurrentlyShownCharacter(character, CharacterManager::GetOutfitIndex(character));
    } else if (forceCenterOnEventCharacter) {
        ClearCenteringFlags();
        CenterScrollOnCharacterType(_initiallyCenteredCharacterId);
        ChangeCurrentlyShownCharacter(_initiallyCenteredCharacterId,
                                      CharacterManager::GetOutfitIndex(_initiallyCenteredCharacterId));
    } else if (forceCenterOnCurrentlySelectedCharacter) {
        ClearCenteringFlags();
        CenterScrollOnCharacterType(PlayerSave::currentCharacterId());
        // The player's own character appears in the outfit now worn, read from the save, while the
        // branches above ask for the outfit index kept for their character.
        ChangeCurrentlyShownCharacter(PlayerSave::currentCharacterId(), PlayerSave::currentOutfitIndex());
    } else if (_hasShownModel) {
        const CharacterScreenManager& manager = CharacterScreenManager::Instance();
        ChangeCurrentlyShownCharacter(manager.currentlyShownCharacter, manager.currentlyShownThemeIndex);
    } else {
        // Nothing has been shown and nothing was asked for, so one frame's work is run at once to
        // show the character of the centred slot.
        EachFrame();
    }
}

int CharacterScreen::CenteredSlotIndex() const {
    // The answer is -1 when nothing is centred or when the centred object is no slot. Callers must
    // handle it before they use it as an index: some raise it to 0, others skip their work.
    if (!_centerer || !_centerer->selectedObject()) {
        return -1;
    }
    const Ref<CharacterScrollListSlot> slot = _centerer->selectedObject()->Get<CharacterScrollListSlot>();
    return slot ? slot->index : -1;
}

void CharacterScreen::ScaleScrollModels(bool forceOne, int slotIndex) {
    if (!_characterListManager || !_scrollPanel) {
        return;
    }
    const float x = _scrollPanel->Node().LocalPosition().x;
    const int centered = CenteredSlotIndex();
    // Between two selections the centerer may have none, and the last known index then keeps the
    // models round it scaling.
    const int center = centered >= 0 ? centered : _cachedCenteredIndex;
    // The last index is left out. With a count of 3 and centre 5, slots 2 to 7 are scaled. Both
    // ends are held to the row, so a centre near either end or at -1 is no trouble.
    const int first = std::max(0, center - SCALE_MODEL_COUNT);
    const int last = std::min(_characterListManager->size(), center + SCALE_MODEL_COUNT);
    for (int i = first; i < last; ++i) {
        // With forceOne only slotIndex is scaled, and only if it lies within the range round the
        // centre.
        if (forceOne && i != slotIndex) {
            continue;
        }
        const Ref<CharacterScrollListSlot> slot = (*_characterListManager)[i];
        if (!slot || !slot->model) {
            continue;
        }
        // How far slot i is from the middle, as a share of the greatest distance that counts. With
        // cells 200 wide and the panel at x -400, slot 2 is at distance 0 and takes the focused
        // scale, while slot 3 is at distance 200 and has moved towards the default one.
        const float t =
            std::abs(std::abs(x) - _cellWidth * static_cast<float>(i)) / (_cellWidth * SCALE_MODEL_MAX_DISTANCE_FACTOR);
        const float scale = SmoothStep(FOCUSED_SCALE_FACTOR, DEFAULT_SCALE_FACTOR, t);
        slot->model->Node().SetLocalScale(Vec3(scale));
    }
}

void CharacterScreen::OnSingleModelLoaded(CharacterId character) {
    const CharacterScreenManager& manager = CharacterScreenManager::Instance();
    // Models can arrive after their character has been chosen, so the shown one is asked for again
    // once it is there. Other characters' models change nothing here.
    if (character == manager.currentlyShownCharacter && Owner().IsActive()) {
        ChangeCurrentlyShownCharacter(manager.currentlyShownCharacter, manager.currentlyShownThemeIndex);
    }
}

void CharacterScreen::RefreshScrollListUiOverlay(int center) {
    if (!_characterListManager) {
        return;
    }
    for (const Ref<CharacterScrollListSlot>& slot : *_characterListManager) {
        // The centred slot is left out; EachFrame tells that one separately, through
        // CenteredInMenu.
        if (slot && slot->ui && slot->index != center &&
            CharacterListManager::IsWithinRange(center, slot->index, SCROLL_CHARACTER_UI_VISIBILITY_COUNT)) {
            slot->ui->RefreshUI(false);
        }
    }
}

// Each frame.

void CharacterScreen::EachFrame() {
    // InitializeCentererIfNeeded also calls this directly, so the guard covers a call from Show as
    // well as those made each frame.
    if (!_hasInited || !_characterListManager) {
        return;
    }
    if (_scrollListInitialized) {
        // With nothing centred, slot 0 stands in, so the slots' state is always worked out round a
        // real index.
        const int centered = std::max(CenteredSlotIndex(), 0);
        if (centered != _cachedCenteredIndex) {
            _cachedCenteredIndex = centered;
            _characterListManager->UpdateSlotsState(centered);
        }
    }
    if (const int centered = CenteredSlotIndex(); centered >= 0) {
        const Ref<CharacterScrollListSlot> slot = (*_characterListManager)[centered];
        CharacterScreenManager& manager = CharacterScreenManager::Instance();
        // The very first slot is handled apart from the test below. The manager may already name
        // this slot's character, in which case that test would find no difference and no model
        // would appear. After this step the two agree, so the block below doesn't run for the same
        // slot.
        if (slot && !_hasShownModel) {
            _hasShownModel = true;
            ChangeCurrentlyShownCharacter(slot->characterId, CharacterManager::GetOutfitIndex(slot->characterId));
            if (slot->ui) {
                slot->ui->CenteredInMenu();
            }
        }
        // True once for each change of the centred character, because
        // ChangeCurrentlyShownCharacter stores the new one in the manager.
        if (slot && slot->characterId != manager.currentlyShownCharacter) {
            RefreshScrollListUiOverlay(centered);
            const bool current = slot->characterId == PlayerSave::currentCharacterId();
            ChangeCurrentlyShownCharacter(slot->characterId, current
                                                                 ? PlayerSave::currentOutfitIndex()
                                                                 : CharacterManager::GetOutfitIndex(slot->characterId));
            if (slot->ui) {
                slot->ui->CenteredInMenu();
            }
        }
    }
    ScaleScrollModels(false, 0);

    // _charactersEnabled remembers what was done last, so the slots are switched off once when a
    // popup appears and on once when it has gone, not on every frame.
    _popupActive = PopupShowing();
    if (_popupActive && _charactersEnabled) {
        _characterListManager->DisableAllSlots();
        _charactersEnabled = false;
    } else if (!_popupActive && !_charactersEnabled) {
        _characterListManager->EnableVisibleSlots(_cachedCenteredIndex);
        // Must be set before the refresh below, which does nothing while this is false. A change
        // of the list during a popup is thus picked up here.
        _charactersEnabled = true;
        RefreshCharacterListIfNeeded();
        UpdateUIElements();
    }
}

// What the large model shows.

void CharacterScreen::ChangeCurrentlyShownCharacter(CharacterId character, int outfit) {
    CharacterScreenManager& manager = CharacterScreenManager::Instance();
    // Stored even while a popup is up, when only the large model has to wait. OnLastPopupClosed
    // passes the same pair back in and so shows it. UpdateUIElements reads the outfit from here,
    // so the storing has to come before it.
    manager.currentlyShownCharacter = character;
    manager.currentlyShownThemeIndex = outfit;
    if (!PopupShowing()) {
        if (const Ref<UIModelController> models = UIModelController::Instance()) {
            models->ShowMenuModel(character, outfit, ModelScreen::Character);
        }
    }
    UpdateUIElements();
    // UpdateUIElements returns early for a character without data, and this call still reaches the
    // outfits then.
    UpdateThemeShifter(character, outfit);
}

bool CharacterScreen::ShownCharacterMatchesCharacterEvent() const {
    return ZTEventsManagerController::instance().DoesCharacterMatchCurrentEvent(ShownCharacter());
}

bool CharacterScreen::CharacterDayDecorationDue() const {
    // Worked out on each call and not stored, since the event, the popups and the shown character
    // change independently of one another.
    return ZTEventsManagerController::instance().GetActiveEventManager(ZTEventType::CharacterDay) && !PopupShowing() &&
           ShownCharacterMatchesCharacterEvent();
}

// Brings everything round the model in line with the shown character. It takes no arguments, so
// callers must store the character and outfit first. A character without data leaves the labels,
// ribbons and countdown as they were.
void CharacterScreen::UpdateUIElements() {
    const CharacterId character = ShownCharacter();
    const auto entry = Characters::characterData().find(character);
    if (entry == Characters::characterData().end()) {
        return;
    }
    const Characters::Model& model = entry->second;
    const CharacterScreenManager& manager = CharacterScreenManager::Instance();
    const int outfitIndex = manager.currentlyShownThemeIndex;
    const std::optional<Outfit> outfit = Outfits::GetOutfitForCharacter(character, outfitIndex);
    const bool owned = CharacterManager::IsCharacterOwned(character);
    const bool matches = ShownCharacterMatchesCharacterEvent();

    UpdateTimer(character, owned, matches);
    SetEventRibbonActive(matches);

    const Ref<ColorData> colors = ColorData::instance();
    if (_nameTitle) {
        _nameTitle->SetText(Strings::Get(model.name));
        if (colors) {
            _nameTitle->SetColor(colors->midnight);
        }
    }
    if (_nameSubtitle) {
        std::string subtitle =
            model.characterLimitedDescription.empty() ? std::string() : Strings::Get(model.characterLimitedDescription);
        // The outfit's title replaces the character's own description, but only when its text
        // isn't empty. With neither, an empty text is set, which clears the subtitle of the
        // character shown before.
        if (outfit && !outfit->title.empty() && !Strings::Get(outfit->title).empty()) {
            subtitle = Strings::Get(outfit->title);
        }
        _nameSubtitle->SetText(subtitle);
        if (colors) {
            _nameSubtitle->SetColor(colors->peacock);
        }
    }
    const bool decoration = CharacterDayDecorationDue();
    if (_characterDayParticleSystem) {
        _characterDayParticleSystem->SetActive(decoration);
    }
    if (_characterDayMultiplierSprite) {
        _characterDayMultiplierSprite->Owner().SetActive(decoration);
    }
    UpdateThemeShifter(manager.currentlyShownCharacter, outfitIndex);
    UpdateCharacterSticker(character, outfitIndex);
    if (_characterSelectButton) {
        _characterSelectButton->ReloadButton(false, character);
    }
    // Last, because it looks at which of the outfits, button, sticker and countdown are active,
    // and the calls above decide that.
    PlaceOutfits();
}

void CharacterScreen::UpdateTimer(CharacterId character, bool owned, bool matchesEvent) {
    if (!_timer) {
        return;
    }
    std::optional<Duration> timeLeft;
    Color content;
    Color background;
    // The first of two possible countdowns: the time left for a character that the player doesn't
    // own yet. The event below may replace both the time and the colours.
    if (!owned && HasOnlineSettings(character)) {
        timeLeft = CharacterManager::CharacterExpirationTimespan(character);
        content = GlobalColorsGenerated::DISCOUNT_STICKER_LABEL_COLOR.ToColor();
        background = GlobalColorsGenerated::DISCOUNT_STICKER_COLOR.ToColor();
    }
    const ZTEventsManagerController& events = ZTEventsManagerController::instance();
    const bool eventActive = static_cast<bool>(events.GetActiveEventManager(ZTEventType::None));
    // An owner sees the countdown of a CharacterDay but not that of an ExpiredLimitedCharacter. An
    // owned character in a matching ExpiredLimitedCharacter event therefore ends up with no time
    // left to show, and the countdown is stopped and hidden.
    if (matchesEvent && IsCharacterEvent(_cachedActiveEventType) && eventActive &&
        (!owned || _cachedActiveEventType == ZTEventType::CharacterDay)) {
        timeLeft = Duration::Seconds(static_cast<double>(events.TimeLeftInSeconds()));
        content = GlobalColors::GIFT_LABEL_COLOR.ToColor();
        background = GlobalColors::GIFT_COLOR.ToColor();
    }
    _timer->Owner().SetActive(timeLeft.has_value());
    if (timeLeft) {
        _timer->SetTimerColors(content, background);
        _timer->StartTimer(*timeLeft);
    } else {
        _timer->StopTimer();
    }
}

void CharacterScreen::SetEventRibbonActive(bool matchesEvent) {
    const Shared<IEventManager> event = ZTEventsManagerController::instance().GetActiveEventManager(ZTEventType::None);
    RibbonHelper::RibbonPayload comeback;
    RibbonHelper::RibbonPayload multiplier;
    if (event) {
        const ZTEventType type = event->GetEventType();
        std::string first;
        std::string second;
        std::string third;
        // The texts are asked for only when the event is about the shown character; otherwise they
        // stay empty.
        if (matchesEvent && IsCharacterEvent(type)) {
            event->GetRibbonDescription(first, second, third);
        }
        // The type can equal only one of the two kinds, so at most one ribbon gets a true flag
        // here. Both are set up on every call, so that neither keeps what it was given for the
        // previous character.
        comeback = {matchesEvent && type == ZTEventType::ExpiredLimitedCharacter, first, second, third};
        multiplier = {matchesEvent && type == ZTEventType::CharacterDay, first, second, third};
    }
    if (_comebackRibbon) {
        _comebackRibbon->Setup(comeback);
    }
    if (_multiplierRibbon) {
        _multiplierRibbon->Setup(multiplier);
    }
}

// On a tall phone the model stands over the button, and the outfits beside the button, out of its way. There the two
// make one row under the model: where only one of them shows, as for a character with no outfits or one that nothing
// here buys, that one stands in the middle rather than beside the gap where the other would be.
void CharacterScreen::PlaceOutfits() {
    const Ref<UIModelController> models = UIModelController::Instance();
    AnchoredRect* const outfits = _characterThemeShifter ? AnchoredRect::On(_characterThemeShifter->Node()) : nullptr;
    if (!models || !outfits || !_tallOutfitsPlace) {
        return;
    }
    const bool tall = models->StandsOnTallStage(ModelScreen::Character);
    // The outfits' own anchors are saved on the way to the tall place and put back on the way from
    // it. Doing this only on a change matters: saving again while already there would take the
    // tall anchors for their own.
    if (tall != _outfitsOnTallPlace) {
        constexpr Edge EDGES[] = {Edge::Left, Edge::Right, Edge::Bottom, Edge::Top};
        for (std::size_t i = 0; i < std::size(EDGES); ++i) {
            if (tall) {
                _outfitsOwnPlace[i] = outfits->AnchorAt(EDGES[i]);
            } else {
                outfits->SetAnchor(EDGES[i], _outfitsOwnPlace[i]);
            }
        }
        _outfitsOnTallPlace = tall;
    }
    const bool outfitsShown = _characterThemeShifter->Owner().ActiveSelf();
    const bool buttonShown = _characterSelectButton && _characterSelectButton->Owner().ActiveSelf();
    Transform& frame = *_tallOutfitsPlace->Node().Parent();
    const AnchoredRect* const frameRect = AnchoredRect::On(frame);
    // The middle in the frame's own space, the space to which the positions below are converted
    // before they are compared with it.
    const float middle = frameRect ? frameRect->LocalRect().Centre().x : 0.0f;
    if (tall) {
        const Ref<Transform> place(&_tallOutfitsPlace->Node());
        // Anchored without a shift first, so the buttons are measured from the plain place and a
        // shift from an earlier call is not counted again.
        outfits->AnchorTo(place);
        if (outfitsShown && !buttonShown) {
            float low = 0;
            float high = 0;
            bool any = false;
            for (Transform* const child : _characterThemeShifter->Node().Children()) {
                // Only active outfit buttons count, so hidden ones don't pull the middle to one
                // side.
                if (child->Owner().ActiveSelf() && child->Owner().Get<CharacterThemeButton>()) {
                    const float x = frame.PointToLocal(child->Position()).x;
                    low = any ? std::min(low, x) : x;
                    high = any ? std::max(high, x) : x;
                    any = true;
                }
            }
            if (any) {
                // Moves the midpoint between the outermost buttons to the frame's middle. Buttons
                // at 40, 80 and 120 with the middle at 0 give a shift of -80. Passing the shift
                // twice moves both sides alike, so the row keeps its width.
                const int shift = static_cast<int>(std::lround(middle - (low + high) / 2));
                outfits->AnchorTo(place, shift, 0, shift, 0);
            }
        }
    }
    if (_centerAnchor) {
        Transform& anchor = _centerAnchor->Node();
        Vec3 at = anchor.LocalPosition();
        // Put back on every call, which also undoes the shift when the stage is no longer tall or
        // the outfits show again. The button's position below is then measured from this place: at
        // -30 with the middle at 0, the anchor moves by 30.
        at.x = _centerAnchorOwnX;
        anchor.SetLocalPosition(at);
        if (tall && buttonShown && !outfitsShown) {
            at.x += middle - frame.PointToLocal(_characterSelectButton->Node().Position()).x;
            anchor.SetLocalPosition(at);
        }
    }
    // After the outfits and the button have their places, since it measures both.
    KeepOutfitsBetweenCountdownAndButton(tall);
}

void CharacterScreen::UpdateThemeShifter(CharacterId character, int outfit) {
    if (!_characterThemeShifter) {
        return;
    }
    _characterThemeShifter->ShowOutfitsOf(character, outfit);
}

void CharacterScreen::UpdateCharacterSticker(CharacterId character, int outfit) {
    if (!_characterSelectButton) {
        return;
    }
    using Sticker = CharacterSelectButton::StickerType;
    const std::optional<Outfit> shown = Outfits::GetOutfitForCharacter(character, outfit);
    Sticker sticker = Sticker::None;
    // The first match wins. A free outfit that isn't unlocked yet is a gift, even while an event
    // features its character.
    if (shown && shown->price == 0 && !CharacterStickerManager::IsThemeUnlockedForCharacter(character, outfit)) {
        sticker = Sticker::Gift;
    } else if (ShownCharacterMatchesCharacterEvent() && IsCharacterEvent(_cachedActiveEventType) && outfit == 0) {
        sticker = Sticker::Event;
    } else if (outfit == 0 && !CharacterManager::IsCharacterOwned(character) && HasOnlineSettings(character)) {
        sticker = Sticker::Limited;
    }
    // Set in every case, so that None takes away the sticker of the character shown before.
    _characterSelectButton->SetSticker(sticker);
}

// Changes of the list.

bool CharacterScreen::CacheActiveEvent() {
    const Shared<IEventManager> event = ZTEventsManagerController::instance().GetActiveEventManager(ZTEventType::None);
    const ZTEventType type = event ? event->GetEventType() : ZTEventType::None;
    const std::int64_t id = event ? event->GetEventID() : -1;
    // The id is compared as well as the type, so that one event followed by another of the same
    // kind is noticed. The new values overwrite the old ones, so a change is reported only once
    // and a second call returns false.
    const bool changed = type != _cachedActiveEventType || id != _cachedActiveEventID;
    _cachedActiveEventType = type;
    _cachedActiveEventID = id;
    return changed;
}

bool CharacterScreen::DetectChangeInCharacterList() {
    // Comes before the early returns, so that the cached event is up to date for UpdateTimer and
    // UpdateCharacterSticker even when the forced refresh settles the answer.
    const bool eventChanged = CacheActiveEvent();
    // Reading the request also clears it, so one request leads to one rebuild.
    if (std::exchange(forceRefreshOnCharacterScreen, false)) {
        return true;
    }
    if (eventChanged) {
        return true;
    }
    const CharacterManager::CharacterList& available = CharacterManager::GetAvailableCharacters(false);
    // With equal sizes the loop below can index both lists. It compares place by place, so the
    // same characters in another order count as a change, as the slots are tied to their places.
    if (available.size() != _characterList.size()) {
        return true;
    }
    for (std::size_t i = 0; i < available.size(); ++i) {
        if (available[i].first != _characterList[i]) {
            return true;
        }
    }
    return false;
}

void CharacterScreen::RefreshCharacterListIfNeeded() {
    // DetectChangeInCharacterList has to stay last: it uses up the forced refresh and the event
    // change. If it ran while the row can't be rebuilt, the change would be forgotten; this way it
    // waits for a later call.
    if (_scrollListInitialized && _charactersEnabled && DetectChangeInCharacterList()) {
        InitializeScrollList();
    }
}

void CharacterScreen::RefreshCharacterScreen() {
    RefreshCharacterListIfNeeded();
    // Needed even when the row stays the same: after the application resumes, this reads the time
    // left again and restarts the countdown with it.
    UpdateUIElements();
}

// Touches.

void CharacterScreen::ScrollClicked(Vec2 position) {
    if (!_centerer) {
        return;
    }
    // A touch on another slot only brings that slot to the middle, and EachFrame then shows its
    // character. Only a touch on the slot already centred goes on to select it.
    const bool onCentred = _centerer->CenterOnClosestChildAtPosition(position);
    const CharacterScreenManager& manager = CharacterScreenManager::Instance();
    const CharacterId character = manager.currentlyShownCharacter;
    if (!onCentred || !CharacterManager::IsCharacterOwned(character) ||
        manager.currentlyShownThemeIndex != CharacterManager::GetOutfitIndex(character)) {
        return;
    }
    const auto entry = Characters::characterData().find(character);
    if (entry != Characters::characterData().end() && entry->second.unlockType == PurchaseData::UnlockType::Facebook) {
        const Ref<SocialManager> social = SocialManager::instance();
        // A character unlocked through Facebook can be selected only while the player is logged in
        // and no login is still running.
        if (!social || !social->facebookIsLoggedIn() || manager.IsFacebookLoginRunning()) {
            return;
        }
    }
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        // Before UpdateSelectedCharacter, which takes the character and outfit from the model
        // controller.
        models->SelectThemeForCurrentModel(manager.currentlyShownThemeIndex);
    }
    UpdateSelectedCharacter();
    if (So::Instance && _selectSound) {
        AudioClipInfo info;
        info.Clip = _selectSound;
        So::Instance->beginPlaySound(info);
    }
}

// Handlers.

void CharacterScreen::OnThemeButtonClicked(int outfit) {
    CharacterScreenManager& manager = CharacterScreenManager::Instance();
    // Shows the outfit without choosing it: nothing is saved here. The choice is stored in
    // UpdateSelectedCharacter.
    manager.currentlyShownThemeIndex = outfit;
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->ShowMenuModel(manager.currentlyShownCharacter, outfit, ModelScreen::Character);
    }
    UpdateUIElements();
}

void CharacterScreen::OnCharacterUnlocked(CharacterId character, int outfit) {
    ChangeCurrentlyShownCharacter(character, outfit);
    // Outfit 0 is not logged as a bought outfit, and neither is an index for which the character
    // has no outfit.
    if (outfit >= 1) {
        if (const std::optional<Outfit> bought = Outfits::GetOutfitForCharacter(character, outfit)) {
            Flurry::LogEventWithAParameter(OUTFIT_BOUGHT_EVENT, "Id", Strings::Get(bought->title));
        }
    }
}

void CharacterScreen::UpdateSelectedCharacter() {
    const Ref<UIModelController> models = UIModelController::Instance();
    if (!models) {
        return;
    }
    // Taken from the model controller, so what is saved is the model on display. A character that
    // isn't owned or an outfit that isn't unlocked leaves the earlier choice in place.
    const CharacterId character = models->currentlyShownModel();
    const int outfit = models->currentlyShownThemeIndex();
    if (!CharacterManager::IsCharacterOwned(character) || !CharacterManager::IsOutfitUnlocked(character, outfit)) {
        return;
    }
    // Stored before the outfits, the button and the slot are refreshed, so that they can reflect
    // the new choice.
    CharacterManager::SetOutfitSelectionIndex(character, outfit);
    if (_characterThemeShifter) {
        _characterThemeShifter->UpdateUIForCharacter(character, outfit);
    }
    if (_characterSelectButton) {
        _characterSelectButton->ReloadButton(false, character);
    }
    if (_scrollListInitialized && _characterListManager) {
        _characterListManager->RefreshCharacter(character, outfit);
    }
}

void CharacterScreen::CharacterEventStarted() {
    const std::optional<CharacterId> featured = CharacterScreenManager::GetCharacterTypeActiveInEvent();
    // An event that features no character leaves the screen as it is.
    if (!featured) {
        return;
    }
    CharacterScreenManager& manager = CharacterScreenManager::Instance();
    // Stored before the refresh, because a rebuilt row reads the shown character from the manager
    // when it sets up its slots. The call at the end then shows it, whether or not the row was
    // rebuilt.
    manager.currentlyShownCharacter = *featured;
    manager.currentlyShownThemeIndex = CharacterManager::GetOutfitIndex(*featured);
    RefreshCharacterListIfNeeded();
    ChangeCurrentlyShownCharacter(manager.currentlyShownCharacter, manager.currentlyShownThemeIndex);
}

void CharacterScreen::CharacterEventFinished() {
    CharacterScreenManager& manager = CharacterScreenManager::Instance();
    // The event's character gives way to the player's own, stored ahead of the refresh for the
    // same reason as when an event starts.
    manager.currentlyShownCharacter = PlayerSave::currentCharacterId();
    manager.currentlyShownThemeIndex = CharacterManager::GetOutfitIndex(manager.currentlyShownCharacter);
    RefreshCharacterListIfNeeded();
    ChangeCurrentlyShownCharacter(manager.currentlyShownCharacter, manager.currentlyShownThemeIndex);
}

void CharacterScreen::OnPopupShown(const std::string& /*name*/) {
    if (_characterDayParticleSystem && _characterDayParticleSystem->ActiveSelf()) {
        _characterDayParticleSystem->SetActive(false);
    }
}

void CharacterScreen::OnLastPopupClosed() {
    if (_characterDayParticleSystem) {
        _characterDayParticleSystem->SetActive(CharacterDayDecorationDue());
    }
    // Shows what was stored while the popup was up. Before the first model has been shown there is
    // nothing to bring back, and EachFrame will choose it.
    if (_hasShownModel) {
        const CharacterScreenManager& manager = CharacterScreenManager::Instance();
        ChangeCurrentlyShownCharacter(manager.currentlyShownCharacter, manager.currentlyShownThemeIndex);
    }
}

// Showing and hiding.

void CharacterScreen::GainFocus() {
    AssetBundleManager::Instance().PerformAvailabilityCheck();
    // Focus governs only the sprite; the particles follow the popups and UpdateUIElements. Gaining
    // focus can switch the sprite on but never off.
    if (_characterDayMultiplierSprite && CharacterDayDecorationDue()) {
        _characterDayMultiplierSprite->Owner().SetActive(true);
    }
}

void CharacterScreen::LoseFocus() {
    if (_characterDayMultiplierSprite) {
        _characterDayMultiplierSprite->Owner().SetActive(false);
    }
}

// One list serves both directions, so a handler added here is also removed when Hide passes false.
void CharacterScreen::SubscribeToScreenEvents(bool subscribe) {
    SetSubscribed(subscribe, UIScreenEvents::OnPopupShown, this, &CharacterScreen::OnPopupShown);
    SetSubscribed(subscribe, UIScreenEvents::OnLastPopupClosed, this, &CharacterScreen::OnLastPopupClosed);
    SetSubscribed(subscribe, ZTEventsManagerController::OnZTEventStartedHandler, this,
                  &CharacterScreen::CharacterEventStarted);
    SetSubscribed(subscribe, ZTEventsManagerController::OnZTEventFinishedHandler, this,
                  &CharacterScreen::CharacterEventFinished);
    SetSubscribed(subscribe, UIScreenEvents::OnApplicationResumed, this, &CharacterScreen::RefreshCharacterScreen);
}

void CharacterScreen::SubscribeToCharacterEvents(bool subscribe) {
    // This event belongs to the outfits' own object and needs it to exist; the ones below are
    // reached through the class.
    if (_characterThemeShifter) {
        SetSubscribed(subscribe, _characterThemeShifter->OnThemeButtonPressed, this,
                      &CharacterScreen::OnThemeButtonClicked);
    }
    SetSubscribed(subscribe, CharacterScreenManager::characterUnlocked, this, &CharacterScreen::OnCharacterUnlocked);
    SetSubscribed(subscribe, CharacterScreenManager::onCharacterSelected, this,
                  &CharacterScreen::UpdateSelectedCharacter);
    SetSubscribed(subscribe, CharacterScreenManager::onFacebookStatusChanged, this,
                  &CharacterScreen::RefreshCharacterScreen);
}

Routine CharacterScreen::EnableCamerasAfterFrame(Ref<CharacterScreen> screen) {
    if (screen) {
        // Cleared before the wait, so a second Show doesn't count as the first. After the wait
        // only Navigation is used, so the cameras come back on whatever has become of the screen.
        screen->_firstShow = false;
    }
    co_await EndOfFrame();
    if (Navigation::IsInstanced()) {
        for (const Ref<Camera>& camera : {Navigation::Camera3D(), Navigation::Camera3DClip()}) {
            if (camera) {
                camera->SetEnabled(true);
            }
        }
    }
}

void CharacterScreen::Show() {
    AssetBundleManager::Instance().PerformAvailabilityCheck();
    // On the first show both 3D cameras stay off while the screen is put together, and
    // EnableCamerasAfterFrame turns them on at the end of the frame.
    if (_firstShow) {
        if (Navigation::IsInstanced()) {
            for (const Ref<Camera>& camera : {Navigation::Camera3D(), Navigation::Camera3DClip()}) {
                if (camera) {
                    camera->SetEnabled(false);
                }
            }
        }
        // Init builds the row itself, so a refresh asked for before the first show would only
        // build it a second time.
        forceRefreshOnCharacterScreen = false;
    }
    SubscribeToScreenEvents(true);
    // Before the centring, since a rebuild chooses the starting character anew and sets the flags
    // that InitializeCentererIfNeeded acts on.
    RefreshCharacterListIfNeeded();
    SubscribeToCharacterEvents(true);
    InitializeCentererIfNeeded();
    if (_characterThemeShifter) {
        // Only now is the shown character settled. A character without outfits hides them, and the
        // UpdateUIElements below then places the button with that taken into account.
        _characterThemeShifter->Owner().SetActive(
            Outfits::HasCharacter(CharacterScreenManager::Instance().currentlyShownCharacter));
    }
    if (_firstShow) {
        CoroutineUtil::StartCoroutine(EnableCamerasAfterFrame(Ref<CharacterScreen>(this)));
    }
    UpdateUIElements();
    RefreshScrollListUiOverlay(std::max(CenteredSlotIndex(), 0));
}

void CharacterScreen::Hide() {
    // The handlers go first, so that nothing the manager does on hiding can call back into this
    // screen. _hasShownModel stays set, which lets the next Show return to the character last
    // shown.
    SubscribeToScreenEvents(false);
    SubscribeToCharacterEvents(false);
    CharacterScreenManager::Instance().OnCharacterScreenHide();
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->DeactivateModelScreen(ModelScreen::Character);
    }
}

}  // namespace zemlin
