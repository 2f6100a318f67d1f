#pragma once

#include <string_view>

#include "engine/animation/ClipPlayer.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Sprite.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// One item icon of an award: the item, its completed mark, its glitter and glow, and the lock of the social network.
class AwardCollectibleHelper : public Component {
public:
    static void Describe(TypeBuilder<AwardCollectibleHelper>& type);

    static constexpr std::string_view GLOW_LOOP_ANIMATION = "MainCanGlow";
    static constexpr std::string_view GLOW_SHORT_ANIMATION = "MainCanGlowShort";
    static constexpr Color32 SOCIAL_LOCK_CAN_COLOR{111, 111, 111, 255};

    void SetupAwardCollectible(std::string_view backgroundSprite, std::string_view itemIconSprite, bool useGlitter,
                               bool itemCollected, bool animateStars);
    void ActivateCanGlow(bool active);
    void AddSocialLockCanOverlay(bool locked);
    void ChangeCanColorForSocialLock(bool locked);

    Ref<Sprite> _itemIconSprite;
    Ref<SceneObject> _completeIcon;
    Ref<SceneObject> _glitterOverlay;  ///< Carries an `AwardStarHandler`.
    Ref<Sprite> _background;
    Ref<SceneObject> _socialLockOverlay;
    Ref<SceneObject> _glowElement;  ///< With a clip player.
};

}  // namespace zemlin
