/*
 * Drives the overlay of one character in the scrolling list: its bubbles, its owned and selected
 * marks, and two track objects that follow the 3D model. Init2D sets up what needs only the
 * character id, while Init3D finds the joints once a model exists, and OnModelDestroyed undoes the
 * latter. After that, EachFrame keeps the marks current and LateInFrame moves the tracks. Event
 * and unlock callbacks update the cached event character and ownership that those steps read.
 */
#include "ui/menus/characters/ScrollListCharacterUI.h"

#include "data/catalogues/Characters.h"
#include "data/colors/GlobalColorsGenerated.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Sprite.h"
#include "foundation/scene/TransformUtility.h"
#include "meta/events/ZTEventsManagerController.h"
#include "presentation/character/CharacterModel.h"
#include "run/character/Character.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/UserSave.h"
#include "save/ownership/CharacterManager.h"
#include "ui/Navigation.h"
#include "ui/helpers/IfSet.h"
#include "ui/menus/badges/CharacterStickerManager.h"
#include "ui/menus/characters/CharacterScreenManager.h"

namespace zemlin {

ENGINE_REGISTER(ScrollListCharacterUI);

namespace {

constexpr float FEET_TRACK_X_OFFSET = 20;   ///< UI units to the right of the hip.
constexpr float FEET_TRACK_Y_OFFSET = -20;  ///< UI units below the overlay.
// The runner's rig, whose joints every character shares.
constexpr const char* DEFAULT_HEAD_JOINT = "Head";
constexpr const char* DEFAULT_HIP_JOINT = "Hip";

// Takes the joint's name from the current runner when there is one, and falls back to the default
// when the runner, its model or the joint is missing. Only the name is used; Init3D then looks it
// up in the list's own model.
std::string JointName(bool head) {
    if (const Ref<Character> runner = Character::Instance(); runner && runner->CharacterModel()) {
        const Ref<Transform> joint = head ? runner->CharacterModel()->HeadJoint() : runner->CharacterModel()->Hip();
        if (joint) {
            return joint->Owner().Name();
        }
    }
    return head ? DEFAULT_HEAD_JOINT : DEFAULT_HIP_JOINT;
}

}  // namespace

void ScrollListCharacterUI::Describe(TypeBuilder<ScrollListCharacterUI>& type) {
    type.Base<Component>()
        .Field("_headTrack", &ScrollListCharacterUI::_headTrack)
        .Field("_feetTrack", &ScrollListCharacterUI::_feetTrack)
        .Field("_xOffset", &ScrollListCharacterUI::_xOffset)
        .Field("_yOffset", &ScrollListCharacterUI::_yOffset)
        .Field("_newBubble", &ScrollListCharacterUI::_newBubble)
        .Field("_limitedBubble", &ScrollListCharacterUI::_limitedBubble)
        .Field("_limitedIcon", &ScrollListCharacterUI::_limitedIcon)
        .Field("_giftBubble", &ScrollListCharacterUI::_giftBubble)
        .Field("_eventBubble", &ScrollListCharacterUI::_eventBubble)
        .Field("_ownedSprite", &ScrollListCharacterUI::_ownedSprite)
        .Field("_selectedSprite", &ScrollListCharacterUI::_selectedSprite)
        .Field("_loadingUIContainer", &ScrollListCharacterUI::_loadingUIContainer);
}

void ScrollListCharacterUI::Init(CharacterId character, bool centered, Transform& model) {
    Init2D(character, centered);
    Init3D(model);
}

void ScrollListCharacterUI::Init2D(CharacterId character, bool centered) {
    _cachedId = character;
    // Must be set before RefreshUI, which returns early without it and would leave the bubbles as
    // the template has them.
    _hasCachedCharacter = true;
    _3DClipCam = Navigation::Camera3DClip();
    _2DOverlayCam = Navigation::CameraOverlay2dClipping();
    RefreshUI(centered);
    _isCharacterOwned = CharacterStickerManager::IsCharacterUnlocked(character);
    UpdateSelection(_isCharacterOwned);
    if (_limitedBubble) {
        _limitedBubble->SetColor(GlobalColorsGenerated::DISCOUNT_STICKER_COLOR.ToColor());
    }
    if (_limitedIcon) {
        _limitedIcon->SetColor(GlobalColorsGenerated::DISCOUNT_STICKER_LABEL_COLOR.ToColor());
    }
}

void ScrollListCharacterUI::Init3D(Transform& model) {
    _headTransform = TransformUtility::FindChild(model, JointName(true));
    _chestTransform = TransformUtility::FindChild(model, JointName(false));
    // Both joints are needed. If either is not found, LateInFrame leaves the tracks where they
    // are, but the loading container is still hidden.
    _hasInited3D = _headTransform && _chestTransform;
    if (_loadingUIContainer) {
        _loadingUIContainer->SetActive(false);
    }
}

// Drops the joints along with the model so that LateInFrame stops following them, and brings the
// loading container back until Init3D runs again.
void ScrollListCharacterUI::OnModelDestroyed() {
    _hasInited3D = false;
    _headTransform = {};
    _chestTransform = {};
    if (_loadingUIContainer) {
        _loadingUIContainer->SetActive(true);
    }
}

// Shows at most one bubble, or none when the character is centred. Does nothing while disabled or
// before Init2D has given it a character.
void ScrollListCharacterUI::RefreshUI(bool centered) {
    if (!isEnabled || !_hasCachedCharacter) {
        return;
    }
    if (centered) {
        for (const Ref<Sprite>* bubble : {&_eventBubble, &_giftBubble, &_newBubble, &_limitedBubble}) {
            SetShown(*bubble, false);
        }
        return;
    }
    const auto entry = Characters::characterData().find(_cachedId);
    const bool hasEntry = entry != Characters::characterData().end();
    const bool owned = CharacterManager::IsCharacterOwned(_cachedId);
    const bool event = _eventCharId == _cachedId;
    const bool gift = CharacterStickerManager::HasCharacterFreeTheme(_cachedId);
    bool isNew = false;
    // On a fresh install nothing is marked as new, as the whole list would be new to the player.
    if (!UserSave::isFreshInstall()) {
        // Two routes lead to new: a character flagged for this update that is neither seen nor
        // owned, or a new theme. An owned character can therefore still be new through its theme.
        isNew = (hasEntry && entry->second.isNewInThisUpdate &&
                 !CharacterStickerManager::HasCharacterBeenSeen(_cachedId) && !owned) ||
                CharacterStickerManager::HasCharacterNewTheme(_cachedId);
    }
    const bool limited =
        hasEntry && entry->second.hasOnlineSettings && !CharacterStickerManager::IsCharacterUnlocked(_cachedId);
    // Each bubble yields to those before it: event, gift, new, limited. With gift and new both
    // true and no event, only the gift bubble shows.
    SetShown(_eventBubble, event);
    SetShown(_giftBubble, !event && gift);
    SetShown(_newBubble, !event && !gift && isNew);
    SetShown(_limitedBubble, !event && !gift && !isNew && limited);
}

// Selected wins over owned, so the two marks are never switched on together.
void ScrollListCharacterUI::UpdateSelection(bool owned) {
    const bool current = _cachedId == PlayerSave::currentCharacterId();
    SetShown(_selectedSprite, current);
    SetShown(_ownedSprite, owned && !current);
    // RefreshUI does not run on an unlock, so a limited bubble it showed earlier is taken down
    // here once the character counts as owned.
    if (owned && _limitedBubble && _limitedBubble->Owner().ActiveSelf()) {
        SetShown(_limitedBubble, false);
    }
}

// Being centred is what marks a character as seen. When it is later refreshed off centre, the
// update flag no longer makes it new, though a new theme still can.
void ScrollListCharacterUI::CenteredInMenu() {
    if (!CharacterStickerManager::HasCharacterBeenSeen(_cachedId)) {
        CharacterManager::MarkCharacterAsSeen(_cachedId);
    }
    RefreshUI(true);
}

void ScrollListCharacterUI::CacheEventCharacter() {
    _eventCharId = CharacterScreenManager::GetCharacterTypeActiveInEvent();
}

void ScrollListCharacterUI::OnEventChanged() {
    // Has to come first, since RefreshUI compares against the cached event character.
    CacheEventCharacter();
    RefreshUI(false);
}

// Only the cached flag changes here; the next EachFrame passes it to UpdateSelection, which
// redraws the marks.
void ScrollListCharacterUI::OnCharacterUnlocked(CharacterId character, bool /*unlockedByRestore*/) {
    if (character == _cachedId) {
        _isCharacterOwned = CharacterStickerManager::IsCharacterUnlocked(_cachedId);
    }
}

void ScrollListCharacterUI::WhenStarted() {
    // Kept until WhenDestroyed rather than WhenDisabled, so an unlock is noted even while this
    // component is disabled.
    CharacterManager::characterUnlocked.Add(this, &ScrollListCharacterUI::OnCharacterUnlocked);
}

void ScrollListCharacterUI::WhenDestroyed() {
    CharacterManager::characterUnlocked.Remove(this, &ScrollListCharacterUI::OnCharacterUnlocked);
}

void ScrollListCharacterUI::WhenEnabled() {
    // The event handlers are removed while disabled, so the event character is read afresh to
    // catch a change missed in the meantime.
    CacheEventCharacter();
    ZTEventsManagerController::OnZTEventStartedHandler.Add(this, &ScrollListCharacterUI::OnEventChanged);
    ZTEventsManagerController::OnZTEventFinishedHandler.Add(this, &ScrollListCharacterUI::OnEventChanged);
}

void ScrollListCharacterUI::WhenDisabled() {
    ZTEventsManagerController::OnZTEventStartedHandler.Remove(this, &ScrollListCharacterUI::OnEventChanged);
    ZTEventsManagerController::OnZTEventFinishedHandler.Remove(this, &ScrollListCharacterUI::OnEventChanged);
}

void ScrollListCharacterUI::EachFrame() {
    if (isEnabled && _hasCachedCharacter) {
        // Run each frame because the current character is read from the save, and nothing here is
        // notified when the player selects another.
        UpdateSelection(_isCharacterOwned);
    }
}

// Projects a world point to the screen with the 3D camera, back into the overlay camera's world,
// then into the parent's local space, where the tracks' positions are worked out. Without a parent
// the overlay point is returned as it is. Both cameras must be set.
Vec3 ScrollListCharacterUI::OverlayPoint(Vec3 world) const {
    const Vec3 screen = _3DClipCam->WorldToScreen(world);
    const Vec3 overlay = _2DOverlayCam->ScreenToWorld(screen);
    const Ref<Transform> parent = Node().Parent();
    return parent ? parent->PointToLocal(overlay) : overlay;
}

void ScrollListCharacterUI::LateInFrame() {
    // The camera checks protect OverlayPoint, which uses both without checking.
    if (!isEnabled || !_hasInited3D || !_headTransform || !_chestTransform || !_3DClipCam || !_2DOverlayCam) {
        return;
    }
    const Vec3 hip = _chestTransform->Position();
    const Vec3 head = _headTransform->Position();
    const float ownZ = Node().LocalPosition().z;
    if (_headTrack) {
        // Uses the hip's x and z, so sideways head movement does not shift the track. _yOffset is
        // a factor, not a distance: a head at y 2 with a factor of 1.5 gives a point at y 3.
        const Vec3 a = OverlayPoint(Vec3(hip.x, head.y * _yOffset, hip.z));
        _headTrack->SetLocalPosition(Vec3(a.x, a.y, ownZ));
    }
    if (_feetTrack) {
        // Only x comes from the projected hip; y follows this node, so the track stays level while
        // the model moves. A projected x of 100 and a node y of 50 put it at 120, 30.
        const Vec3 b = OverlayPoint(Vec3(hip.x * _xOffset, hip.y, hip.z));
        _feetTrack->SetLocalPosition(
            Vec3(b.x + FEET_TRACK_X_OFFSET, Node().LocalPosition().y + FEET_TRACK_Y_OFFSET, ownZ));
    }
}

}  // namespace zemlin
