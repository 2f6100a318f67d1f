#pragma once
// The popup of the character-name event, where the player spells characters' names one after the other. A strip of
// up to three models shows the previous, the current (larger and playing) and the next character of the event's
// list; the current character's name shows its collected letters lit when that character is the one selected for
// play. Two buttons skip the current character: one for keys, one for a rewarded video. The rules are the event
// manager's; the popup presents them and scrolls the strip.

#include <string>
#include <utility>
#include <vector>

#include "data/catalogues/CharacterId.h"
#include "engine/math/Color.h"
#include "engine/math/Vectors.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Routine.h"
#include "ui/popups/UIPopup.h"

namespace engine {
class BoxCollider;
class Label;
class Sprite;
class Widget;
}  // namespace engine

namespace zemlin {

class CharacterNameEventManager;
class CharacterScreenController;
class CharacterSelectButton;
class TimerHelper;

class CharacterNameEventPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<CharacterNameEventPopup>& type);

    enum class HorizontalScrollDirections : int { Left = -1, Right = 1 };

    static constexpr float SPACING_BETWEEN_CHARACTERS = 76;  ///< Between two slots of the strip, in its units.
    static constexpr float DEFAULT_SCALE_FACTOR = 9;
    static constexpr float FOCUSED_SCALE_FACTOR = 12;
    static constexpr float DEFAULT_Y_POSITION_ON_SCROLL = 0;
    static constexpr float FOCUSED_Y_POSITION_ON_SCROLL = -9;
    /// 1 holds a model's idle still and fades it; 0 plays it.
    static constexpr float DEFAULT_FREEZE_VALUE = 1;
    static constexpr float FOCUSED_FREEZE_VALUE = 0;
    /// At 2 a scroll takes half a second.
    static constexpr float ANIMATION_SPEED_FACTOR = 2;
    /// Where the strip starts, so that slot 1 stands in its middle.
    static constexpr float STRIP_START_X = -76;
    static constexpr Vec3 SELECT_BUTTON_POSITION{0, -173, 0};
    /// How long a completed name stays before the strip moves on by itself, in seconds.
    static constexpr float COMPLETED_SCROLL_DELAY = 0.3f;

    static constexpr std::string_view ONLINESETTINGS_ALLOW_SKIP_WITH_ADS_KEY = "character_name_event_skip_with_ads";
    static constexpr bool DEFAULT_ALLOW_SKIP_WITH_ADS = true;

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Init() override;
    void Show() override;
    void Hide() override;
    void GainFocus() override;
    void LoseFocus() override;

    void OnSkipClicked();
    void OnSkipWithAdClicked();
    void OnSkipWithAdSuccessful();
    void ReloadSelectButton(CharacterId charId, int themeIndex);
    void OnSelectCharacter();
    void HidePopupIfNeeded();
    void ScrollToNextCharacter();

    static bool isAllowedToSkipWithAds();
    static bool IsFilteredCharacter(char16_t character);
    /// The name with each letter coloured as collected or not, and the same for its shadow, both without the last
    /// space: the texts of the spelled name.
    static std::pair<std::string, std::string> SpelledName(const std::string& name, int collected);

    const std::vector<std::pair<CharacterId, Ref<CharacterScreenController>>>& characterControllers() const {
        return _characterControllers;
    }
    int currentlyFocusedIndex() const { return _currentlyFocusedIndex; }
    float stripX() const;

private:
    void SetActiveCharacterNameEventManager();
    void SubscribeToEvents(bool subscribe);
    void PrepareClipCamera(bool popupSized);
    void ClearScrollListOfCharacters();
    void InitScrollWithCharacterModels();
    void InsertCharacterIntoModelsList(CharacterId characterId, int focusedIndex);
    void OnModelBuilt(Ref<CharacterScreenController> controller, CharacterId characterId, int focusedIndex);
    void EnableUIElementsForList();
    void UpdateSkipButtonState();
    void InitCategorySpecificElements();
    void CreateAndPositionLP3DElements();
    void RefreshDescriptionBox();
    void SetActiveCharacterBox(const std::string& descriptionLine1, const std::string& descriptionLine2);
    void SetInactiveCharacterBox(const std::string& descriptionLine1, const std::string& descriptionLine2);
    void SetSkipButtonCollidersEnabled(bool state);
    static void SetActiveIfExists(const Ref<SceneObject>& object, bool state);
    void ReloadFocusedSelectButton(bool useOverride);
    void ScrollListTo(int currentCharacterIndex);
    Routine AnimateScrollBar(HorizontalScrollDirections direction, float amount, float speedFactor);
    static Routine AnimateCharacter(Ref<CharacterScreenController> characterController, float scaleStartValue,
                                    float scaleEndValue, float positionStartValue, float positionEndValue,
                                    float freezeStart, float freezeEnd, float speedFactor);
    void StartTimer();
    void StopTimer();
    void SetTitles();
    int StripLayer() const;
    void FitBodyToSkips(bool skipsShown);

    Ref<SceneObject> _characterScrollAnchor;
    Ref<SceneObject> _categoryModelAnchor;
    Ref<SceneObject> _overlayClipAnchor;
    Ref<SceneObject> _centerAnchor;
    Ref<SceneObject> _skipWithKeysButtonWidget;
    Ref<SceneObject> _skipWithAdButtonWidget;
    Ref<Label> _skipButtonKeyAmount;
    Ref<SceneObject> _completeSignWidget;
    Ref<SceneObject> _selectButtonPrefab;
    Ref<SceneObject> _eventDescriptionBox;
    Ref<Label> _eventDescriptionBoxTitleInactive;
    Ref<Label> _eventDescriptionBoxName;
    Ref<SceneObject> _eventDescriptionBoxActive;
    Ref<Label> _eventDescriptionTitleActive;
    Ref<Label> _eventDescriptionBoxNameActive;
    Ref<Label> _eventDescriptionBoxNameActiveShadow;
    Ref<Label> _firstTitle;
    Ref<Label> _secondTitle;
    Ref<SceneObject> _lpModelPrefab;
    Ref<SceneObject> _superMysteryBoxIcon;
    Ref<SceneObject> _movieIcon;
    Ref<SceneObject> _danceIcon;
    Ref<Sprite> _topSplatSprite;
    Ref<SceneObject> _timerPrefab;
    Ref<Widget> _timerContainer;
    Ref<Widget> _bgFill;    ///< The popup's body, which loses the skips' row while neither skip is offered.
    Ref<Widget> _skipsRow;  ///< The row of the two skip buttons along the body's bottom.

    Ref<TimerHelper> _timer;
    int _fullBodyHeight = 0;  ///< Units; the body's height with the skips' row, as the template gives it.
    Ref<SceneObject> _lpModel;
    std::vector<std::pair<CharacterId, Ref<CharacterScreenController>>> _characterControllers;
    bool _completedScrollPending = false;  ///< A completed name's move to the next character is on its way.
    int _scrollPopulationStartFromSlot = 0;
    int _currentlyFocusedIndex = 0;
    bool _isFirstFocused = false;
    bool _isLastFocused = false;
    Shared<CharacterNameEventManager> _characterNameEventManager;
    Ref<CharacterSelectButton> _selectButton;
    Ref<BoxCollider> _skipWithKeysButtonCollider;
    Ref<BoxCollider> _skipWithAdButtonCollider;
    Vec3 _lpPositionOffset{0, 4, 0};
    Vec3 _lpRotation{0, 210, 17};
    Vec3 _lpScale{4.8f, 4.8f, 4.8f};
    Color _timerBackgroundColor;
    Color _timerContentColor;
};

}  // namespace zemlin
