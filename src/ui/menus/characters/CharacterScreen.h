#pragma once

#include <array>
#include <vector>

#include "data/catalogues/CharacterId.h"
#include "engine/math/Vectors.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/AnchoredRect.h"
#include "foundation/UsingEngine.h"
#include "meta/events/ZTEventType.h"
#include "ui/UIScreen.h"

namespace engine {
class Label;
class Panel;
class SoundClip;
class Sprite;
class Widget;
class WidgetGrid;
}  // namespace engine

namespace zemlin {

class CenterOnChild;
class CharacterListManager;
class CharacterModel;
class CharacterSelectButton;
class RibbonHelper;
class TimerHelper;
class UICharacterThemeShifter;

/// The screen on which the player browses the characters, tries their outfits, and buys or picks one. A row of small
/// models scrolls along the bottom and snaps to one character, whose large model stands above with its name, outfit
/// buttons and action button. What it shows lives in `CharacterScreenManager`, so that it comes back to the same
/// character; the row and its models stay between visits and are rebuilt only when the list of characters changes.
///
/// While a popup shows the row's models and overlays are hidden and the large model is left alone.
class CharacterScreen : public UIScreen {
public:
    static void Describe(TypeBuilder<CharacterScreen>& type);

    static constexpr float DEFAULT_SCALE_FACTOR = 7.0f;             ///< Of a row model away from the centre.
    static constexpr float FOCUSED_SCALE_FACTOR = 10.0f;            ///< Of the row model right at the centre.
    static constexpr float SCALE_MODEL_MAX_DISTANCE_FACTOR = 1.5f;  ///< Cell widths over which the scale falls.
    static constexpr int SCALE_MODEL_COUNT = 4;
    static constexpr int SCROLL_CHARACTER_VISIBILITY_COUNT = 4;     ///< Slots each side that hold a model.
    static constexpr int SCROLL_CHARACTER_UI_VISIBILITY_COUNT = 7;  ///< Slots each side that show their overlay.
    static constexpr CharacterId DEFAULT_CHARACTER_TO_CENTER = CharacterId{};
    static constexpr const char* CHARACTER_SCREEN_DEBUG_LOG_TAG = "Character Screen: ";
    static constexpr Vec3 SELECT_BUTTON_POSITION{62, 0, 0};

    // Requests that others leave for the next show.
    static inline constinit bool forceRefreshOnCharacterScreen = false;
    static inline constinit bool externalForceCenterOnCharacter = false;
    static inline constinit CharacterId externalSelectedCharacter{};
    static inline constinit bool forceCenterOnEventCharacter = false;
    static inline constinit bool forceCenterOnCurrentlySelectedCharacter = false;

    void Init() override;
    void Show() override;
    void Hide() override;
    void GainFocus() override;
    void LoseFocus() override;

    /// A tap on the row, in screen pixels.
    void ScrollClicked(Vec2 position);
    /// Scales the models around the centre by their distance from it; `forceOne` limits it to that slot.
    void ScaleScrollModels(bool forceOne, int slotIndex);
    void OnSingleModelLoaded(CharacterId character);
    void OnInitialModelLoadingComplete() { _scrollListInitialized = true; }
    void RefreshCharacterScreen();

    bool AreCharactersEnabled() const { return _charactersEnabled; }
    static int GetCharacterVisibilityCount() { return SCROLL_CHARACTER_VISIBILITY_COUNT; }
    static int GetCharacterUIVisibilityCount() { return SCROLL_CHARACTER_UI_VISIBILITY_COUNT; }
    int cachedCenteredIndex() const { return _cachedCenteredIndex; }
    CharacterId initiallyCenteredCharacter() const { return _initiallyCenteredCharacterId; }
    void SetInitiallyCenteredCharacter(CharacterId character) { _initiallyCenteredCharacterId = character; }
    const Shared<CharacterListManager>& listManager() const { return _characterListManager; }
    Ref<CharacterSelectButton> selectButton() const { return _characterSelectButton; }

    Vec3 scrollCharacterPosition{0, -20, 0};     ///< Of every row model in its slot.
    Vec3 scrollCharacterRotation{53, 183, 360};  ///< Euler degrees.

private:
    void EachFrame() override;

    void InitializeScrollList();
    void ClearScrollList();
    void SelectInitialCenteredCharacter();
    void CenterScrollOnCharacterType(CharacterId character);
    void InitializeCentererIfNeeded();
    void ClearCenteringFlags();
    void ChangeCurrentlyShownCharacter(CharacterId character, int outfit);
    void UpdateUIElements();
    void UpdateTimer(CharacterId character, bool owned, bool matchesEvent);
    void SetEventRibbonActive(bool matchesEvent);
    void UpdateThemeShifter(CharacterId character, int outfit);
    void PlaceOutfits();
    void UpdateCharacterSticker(CharacterId character, int outfit);
    bool DetectChangeInCharacterList();
    bool CacheActiveEvent();
    void RefreshCharacterListIfNeeded();
    bool CharacterDayDecorationDue() const;
    bool ShownCharacterMatchesCharacterEvent() const;
    void RefreshScrollListUiOverlay(int center);
    int CenteredSlotIndex() const;
    void HandleSafeArea();
    void KeepOutfitsBetweenCountdownAndButton(bool tall);
    /// Popups, events and resumes, which the screen follows from the start of a show.
    void SubscribeToScreenEvents(bool subscribe);
    /// The outfit buttons and the manager's purchases and selections, followed once the list is settled.
    void SubscribeToCharacterEvents(bool subscribe);
    Routine CenterAfterFrame();
    static Routine EnableCamerasAfterFrame(Ref<CharacterScreen> screen);

    // Handlers.
    void OnPopupShown(const std::string& name);
    void OnLastPopupClosed();
    void CharacterEventStarted();
    void CharacterEventFinished();
    void OnThemeButtonClicked(int outfit);
    void OnCharacterUnlocked(CharacterId character, int outfit);
    void UpdateSelectedCharacter();

    static bool PopupShowing();
    static void LogError(const std::string& message);

    Ref<SceneObject> _characterGrid;
    Ref<Panel> _scrollPanel;
    Ref<SceneObject> _scrollPlaceholderPrefab;
    Ref<Label> _nameTitle;
    Ref<Label> _nameSubtitle;
    Ref<Widget> _ribbonsContainer;
    Ref<RibbonHelper> _comebackRibbon;
    Ref<RibbonHelper> _multiplierRibbon;
    Ref<SoundClip> _selectSound;
    Ref<UICharacterThemeShifter> _characterThemeShifter;
    Ref<SceneObject> _characterDayParticleSystem;
    Ref<Sprite> _characterDayMultiplierSprite;
    Ref<SceneObject> _characterSelectButtonPrefab;
    Ref<SceneObject> _centerAnchor;
    Ref<SceneObject> _timerPrefab;
    Ref<Widget> _timerContainer;
    Ref<SceneObject> _scrollListParent;
    Ref<Widget> _modelStage;        ///< Where the large model stands: on the row, under the texts.
    Ref<Widget> _tallModelStage;    ///< Where it stands on a tall phone: over the button and the outfits.
    Ref<Widget> _tallOutfitsPlace;  ///< Where the outfits go while the model stands there: beside the button.
    std::array<Anchor, 4> _outfitsOwnPlace{};  ///< The outfits' anchors, left, right, bottom and top, while moved.
    bool _outfitsOnTallPlace = false;
    /// The anchors' offsets of the outfits' foot and of the countdown's top before cut-outs move them.
    int _outfitsOwnFoot = 0;
    int _timerOwnTop = 0;
    bool _outfitsOwnOffsetsKept = false;
    float _centerAnchorOwnX = 0;  ///< Where the button's anchor stands across, beside the outfits.

    std::vector<CharacterId> _characterList;  ///< As last taken from the available characters.
    Shared<CharacterListManager> _characterListManager;
    Ref<CharacterSelectButton> _characterSelectButton;
    float _cellWidth = 1;
    Ref<CenterOnChild> _centerer;
    Ref<TimerHelper> _timer;
    bool _hasShownModel = false;
    ZTEventType _cachedActiveEventType = ZTEventType::None;
    std::int64_t _cachedActiveEventID = -1;
    bool _popupActive = false;
    bool _charactersEnabled = true;
    bool _firstShow = true;
    bool _hasInited = false;
    bool _scrollListInitialized = false;
    bool _initialCenteredCharacterSelected = false;
    CharacterId _initiallyCenteredCharacterId{};
    int _cachedCenteredIndex = -1;
};

}  // namespace zemlin
