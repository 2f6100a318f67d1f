/*
 * Lays out the two log-in buttons for the platform, fades a pair of sprites together and switches
 * touches on one button. At start, WhenStarted drops the button that the platform cannot use.
 * AnimateAlpha starts the FadeAlpha routine, which ends by calling HandleColliders, so touches
 * come on after the fade.
 */
#include "ui/screens/GameOverOfflineHelper.h"

#include <algorithm>

#include "engine/math/Scalar.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "foundation/application/PlatformManager.h"

namespace zemlin {

ENGINE_REGISTER(GameOverOfflineHelper);

void GameOverOfflineHelper::Describe(TypeBuilder<GameOverOfflineHelper>& type) {
    type.Base<Component>()
        .Field("_facebookLoginButton", &GameOverOfflineHelper::_facebookLoginButton)
        .Field("_gameCenterLoginButton", &GameOverOfflineHelper::_gameCenterLoginButton)
        .Field("_facebookIcon", &GameOverOfflineHelper::_facebookIcon)
        .Field("_gameCenterIcon", &GameOverOfflineHelper::_gameCenterIcon);
}

void GameOverOfflineHelper::WhenStarted() {
    if (PlatformManager::Get() == PlatformKind::iOS) {
        return;
    }
    // Only iOS has Game Center; the social network's button takes the middle alone.
    if (_gameCenterLoginButton) {
        Destroy(_gameCenterLoginButton);
    }
    if (_facebookLoginButton) {
        const Vec3 at = _facebookLoginButton->Node().LocalPosition();
        _facebookLoginButton->Node().SetLocalPosition({0, at.y, at.z});
    }
}

void GameOverOfflineHelper::AnimateAlpha(Ref<Sprite> first, Ref<Sprite> second, float duration, float targetAlpha) {
    StartRoutine(FadeAlpha(std::move(first), std::move(second), duration, targetAlpha));
}

Routine GameOverOfflineHelper::FadeAlpha(Ref<Sprite> first, Ref<Sprite> second, float duration, float targetAlpha) {
    // Both sprites follow the first one's alpha. Without a first sprite the start equals the
    // target, so the second jumps there at once while the duration still passes.
    const float from = first ? first->GetColor().a : targetAlpha;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        const float alpha = Lerp(from, targetAlpha, elapsed / duration);
        for (const Ref<Sprite>& sprite : {first, second}) {
            if (sprite) {
                sprite->SetAlpha(alpha);
            }
        }
        co_await NextFrame();
    }
    // The loop ends a little short of the target, and a duration of 0 skips it altogether; this
    // sets the exact value in both cases.
    for (const Ref<Sprite>& sprite : {first, second}) {
        if (sprite) {
            sprite->SetAlpha(targetAlpha);
        }
    }
    HandleColliders(true);
}

// Adds or removes the collider just when the state differs, so repeated calls with the same value
// neither stack colliders nor destroy a missing one.
void GameOverOfflineHelper::HandleColliders(bool enabled) {
    if (!_facebookLoginButton) {
        return;
    }
    const Ref<BoxCollider> collider = _facebookLoginButton->Get<BoxCollider>();
    if (enabled && !collider) {
        _facebookLoginButton->Add<BoxCollider>();
        if (const Ref<Widget> widget = _facebookLoginButton->Get<Widget>()) {
            widget->SetFitsCollider(true);  // The collider takes the button's size.
        }
    } else if (!enabled && collider) {
        Destroy(collider);
    }
}

}  // namespace zemlin
