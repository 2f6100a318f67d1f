#pragma once

#include <optional>

#include "data/catalogues/CharacterId.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Camera;
class Sprite;
}  // namespace engine

namespace zemlin {

/// What a slot of the character row draws over its model: one bubble at most (event, gift, new or limited, in that
/// order of precedence), the owned or selected marker, and a loading look while the model is missing. The head and feet
/// parts follow the model on screen.
class ScrollListCharacterUI : public Component {
public:
    static void Describe(TypeBuilder<ScrollListCharacterUI>& type);

    void Init(CharacterId character, bool centered, Transform& model);
    void Init2D(CharacterId character, bool centered);
    /// Finds the joints to follow and drops the loading look.
    void Init3D(Transform& model);
    /// A centred slot shows no bubble.
    void RefreshUI(bool centered);
    void UpdateSelection(bool owned);
    void CenteredInMenu();
    void OnModelDestroyed();

    bool isEnabled = false;  ///< Follows the overlay object's active state.

private:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void EachFrame() override;
    void LateInFrame() override;

    void CacheEventCharacter();
    void OnEventChanged();
    void OnCharacterUnlocked(CharacterId character, bool unlockedByRestore);
    /// The point on the overlay's parent that lies over that world point of the model.
    Vec3 OverlayPoint(Vec3 world) const;

    CharacterId _cachedId{};
    bool _hasCachedCharacter = false;
    Ref<Camera> _3DClipCam;
    Ref<Camera> _2DOverlayCam;
    bool _hasInited3D = false;
    Ref<Transform> _headTransform;
    Ref<Transform> _chestTransform;
    Ref<Transform> _headTrack;
    Ref<Transform> _feetTrack;
    float _xOffset = 1;  ///< Times the hip's x before projecting.
    float _yOffset = 1;  ///< Times the head's y before projecting.
    Ref<Sprite> _newBubble;
    Ref<Sprite> _limitedBubble;
    Ref<Sprite> _limitedIcon;
    Ref<Sprite> _giftBubble;
    Ref<Sprite> _eventBubble;
    Ref<Sprite> _ownedSprite;
    Ref<Sprite> _selectedSprite;
    Ref<SceneObject> _loadingUIContainer;
    std::optional<CharacterId> _eventCharId;
    bool _isCharacterOwned = false;
};

}  // namespace zemlin
