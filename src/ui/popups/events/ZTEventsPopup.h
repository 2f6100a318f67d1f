#pragma once
// The popup of the running limited-time event, for every type but the character-name event: two title lines, a
// description, the time left, the event's item as a 3D model or artwork, and a button to the screen where the item
// lives. The texts come from the event's manager; the popup adds the layout, colours, models and the way there.
// The board and character models survive closings and are built again only when the event's item changes.

#include <optional>
#include <string_view>
#include <vector>

#include "data/catalogues/BoardId.h"
#include "data/catalogues/CharacterId.h"
#include "engine/math/Color.h"
#include "engine/math/Vectors.h"
#include "engine/runtime/Shared.h"
#include "meta/events/ZTEventCategory.h"
#include "meta/events/ZTEventType.h"
#include "ui/popups/UIPopup.h"

namespace engine {
class Label;
class Sprite;
class Widget;
}  // namespace engine

namespace zemlin {

class IEventManager;
class Layout;
class TimerHelper;

class ZTEventsPopup : public UIPopup {
public:
    /// The artwork shown for one event type.
    struct EventTypeSceneObjectPair {
        static void Describe(TypeBuilder<EventTypeSceneObjectPair>& type);

        ZTEventType eventType = ZTEventType::None;
        Ref<SceneObject> sceneObject;
    };

    static void Describe(TypeBuilder<ZTEventsPopup>& type);

    // Heights of the body and the description box, in interface units, by what the event shows.
    static constexpr int DIMENSIONS_BG_FILL_NORMAL_EVENT = 213;
    static constexpr int DIMENSIONS_BG_FILL_CHECK_OUT_ITEM_EVENT = 280;
    static constexpr int DIMENSIONS_BG_FILL_EXTENDED_CHECK_OUT_ITEM_EVENT = 305;
    static constexpr int DESCRIPTION_BOX_NORMAL_HEIGHT = 80;
    static constexpr int DESCRIPTION_BOX_EXTENDED_HEIGHT = 105;
    /// How far right of its jackpot amount a coin icon stands, in interface units.
    static constexpr float COIN_SPRITE_OFFSET = 2.0f;

    // Each holds "x,y,z" and, when present, replaces that placement value of whichever model is shown.
    static constexpr std::string_view ONLINE_SETTING_EVENT_ELEMENT_NEW_POSITION_OFFSET =
        "event_popup_element_new_position_offset";
    static constexpr std::string_view ONLINE_SETTING_EVENT_ELEMENT_NEW_ROTATION = "event_popup_element_new_rotation";
    static constexpr std::string_view ONLINE_SETTING_EVENT_ELEMENT_NEW_SCALE = "event_popup_element_new_scale";

    // Where the models stand, from the top splat: offsets in the anchor's units, rotations in degrees.
    static constexpr Vec3 SPECIAL_POWER_BOARD_POSITION_OFFSET{-3, 5, 0};
    static constexpr Vec3 SPECIAL_POWER_BOARD_ROTATION{17.5f, 124, -52.6f};
    static constexpr Vec3 SPECIAL_POWER_BOARD_SCALE{8, 8, 8};
    static constexpr Vec3 LIMITED_CHAR_POSITION_OFFSET{0, -37, 0};
    static constexpr Vec3 LIMITED_CHAR_ROTATION{13, -157, 3};
    static constexpr Vec3 LIMITED_CHAR_SCALE{8, 8, 8};
    static constexpr Vec3 CHARACTER_DAY_MODEL_POSITION_OFFSET{-2, -37.5f, 0};
    static constexpr Vec3 CHARACTER_DAY_MODEL_ROTATION{13, -157, 3};
    static constexpr Vec3 CHARACTER_DAY_MODEL_SCALE{8, 8, 8};
    static constexpr Vec3 MYSTERY_POWERUP_POSITION_OFFSET{0, -35, 0};
    static constexpr Vec3 MYSTERY_POWERUP_ROTATION{10, 186, 0};
    static constexpr Vec3 MYSTERY_POWERUP_SCALE{4.5f, 4.5f, 4.5f};

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Init() override;
    void Show() override;
    void Hide() override;

    /// Queues the popup of the running event once for each event, after the tutorial.
    static void ShowIfNeeded();
    /// Closes the popup when the event it shows has ended or been replaced.
    void HidePopupIfNeeded();
    void GoToEventItem();

    bool IsSpecialItemAllowed(CharacterId characterID) const;
    /// The "x,y,z" setting of `key`; the default when it is absent or not three numbers.
    static Vec3 VerifySettingOnline(std::string_view key, Vec3 defaultVal);
    static Ref<SceneObject> PlaceModelUnderAnchor(Ref<SceneObject> model, Ref<SceneObject> anchor, int layer);
    static Ref<SceneObject> PlacePrefabUnderAnchor(Ref<SceneObject> prefab, Ref<SceneObject> anchor, int layer);
    /// Once the frame is laid out, stands the object where the tracker shows, then offsets, turns and scales it.
    static void PositionModelOnSprite(Ref<Widget> tracker, Ref<SceneObject> objectToPosition, Vec3 positionOffset,
                                      Vec3 newRotation, Vec3 newScale);
    void StartTimer();
    void StopTimer();
    /// Counts down to the end of the running event, or shows none left when no event runs.
    static void RunEventCountdown(const Ref<TimerHelper>& timer, Color content, Color background);
    ZTEventCategory GetEventCategory() const;

    Ref<SceneObject> specialPowerBoard() const { return _specialPowerBoard; }
    Ref<SceneObject> limitedCharacter() const { return _limitedCharacter; }
    Ref<SceneObject> mysteryPowerup() const { return _mysteryPowerup; }
    Color timerBackgroundColor() const { return _timerBackgroundColor; }

private:
    ZTEventType ActiveType() const;
    void SetActiveIfExists(const Ref<SceneObject>& object, bool active) const;
    void RefreshUIElements();
    void SetLabels();
    void PresentCurrentEvent();
    void HandleSplatPositionChange();
    void AddBoard3DElement();
    void AddLimitedCharacter3DElements();
    void OnCharacterModelBuilt(Ref<SceneObject> model, CharacterId character, int outfit, ZTEventType type);
    void AddMysteryPowerupElement();
    void PlaceCoinIcons();
    void SetCategorySpecificElements();
    void PositionOnSplat(const Ref<SceneObject>& object, Vec3 offset, Vec3 rotation, Vec3 scale);
    void SubscribeToEvents(bool subscribe);
    void LeaveFor(std::string_view screen);

    std::vector<EventTypeSceneObjectPair> _stateSceneObjects;
    Ref<SceneObject> _specialPowerBoard;
    Ref<SceneObject> _limitedCharacter;
    Ref<SceneObject> _mysteryPowerup;
    Ref<Widget> _bgFill;
    Ref<Widget> _bgOutline;
    Ref<Widget> _closeButton;
    Ref<Widget> _topAlign;
    Ref<Widget> _bottomAlign;
    Ref<Widget> _timerContainer;
    Ref<Label> _eventTitleLine1;
    Ref<Label> _eventTitleLine2;
    Ref<Label> _messageTitleLabel;
    Ref<Label> _messageSecondTitleLabel;
    Ref<SceneObject> _twoLinesDescription;
    Ref<Layout> _twoLinesLayout;
    Ref<SceneObject> _jackpotBottomElements;
    Ref<SceneObject> _jackpotTopElements;
    Ref<SceneObject> _jackpotTopElementsNormal;
    Ref<SceneObject> _jackpotTopElementsHearts;
    Ref<Label> _jackpotsDescriptionLabel;
    Ref<Label> _MBJackpotLabel;
    Ref<Label> _SMBJackpotLabel;
    Ref<Sprite> _coinLeft;
    Ref<Sprite> _coinRight;
    Ref<SceneObject> _goToItemButton;
    Ref<Label> _checkItOutLabel;
    Ref<Sprite> _bottomDescriptionBoxSprite;
    Ref<Sprite> _topSplatSprite;
    Ref<Sprite> _glowEffectSprite;
    std::vector<Ref<Sprite>> _listBgStripes;
    Ref<SceneObject> _mysteryPowerupPrefab;
    Ref<SceneObject> _timerPrefab;

    Ref<TimerHelper> _timer;
    Shared<IEventManager> _activeEventManager;
    Color _timerBackgroundColor;
    Color _timerContentColor;
    std::optional<CharacterId> _cachedCharacterID;
    int _cachedCharacterOutfitIndex = -1;
    std::optional<BoardId> _cachedBoardID;
    std::vector<ZTEventCategory> _supportedCategories{ZTEventCategory::None, ZTEventCategory::Cat1};
    std::vector<CharacterId> _specialItemUnsupportedCharacters;
};

}  // namespace zemlin
