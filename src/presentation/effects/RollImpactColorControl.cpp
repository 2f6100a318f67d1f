#include "presentation/effects/RollImpactColorControl.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/SwitchDefaultException.h"
#include "foundation/random/TRandom.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/character/CharacterRendering.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "track/theme/Theme.h"
#include "track/theme/ThemeManager.h"

namespace zemlin {

ENGINE_REGISTER(RollImpactColorControl);
ENGINE_REGISTER(DizzyStarsHeightControl);
ENGINE_REGISTER(JetPackCloud);
ENGINE_REGISTER(BaseCameraFX);
ENGINE_REGISTER(SetParticleZVelo);

void RollImpactColorControl::Describe(TypeBuilder<RollImpactColorControl>& type) {
    type.Namespace("Quex.Zemlin.Visuals")
        .Base<Component>()
        .Field("_rollImpactRockRenderer", &RollImpactColorControl::_rollImpactRockRenderer)
        .Field("_rollImpactDustParticles", &RollImpactColorControl::_rollImpactDustParticles);
}

void RollImpactColorControl::WhenStarted() {
    const Ref<ThemeManager> themes = ThemeManager::Instance();
    const Ref<Theme> theme = themes ? themes->Theme() : nullptr;
    if (!theme) {
        return;
    }
    if (_rollImpactRockRenderer) {
        if (const Ref<Material> own = _rollImpactRockRenderer->OwnMaterial()) {
            own->SetColor("_Color", theme->RollImpactRockColor());
        }
    }
    if (_rollImpactDustParticles) {
        const Color dust =
            Lerp(theme->RollImpactDustColorMin(), theme->RollImpactDustColorMax(), TRandom::Range(0.0f, 1.0f));
        _rollImpactDustParticles->Settings().startColor = ColorRamp::Between(dust, dust);
    }
}

void DizzyStarsHeightControl::Describe(TypeBuilder<DizzyStarsHeightControl>& type) {
    type.Namespace("Quex.Zemlin.Visuals")
        .Base<Component>()
        .Field("_characterTransform", &DizzyStarsHeightControl::_characterTransform)
        .Field("_headTransform", &DizzyStarsHeightControl::_headTransform)
        .Property("HeightOffset", &DizzyStarsHeightControl::HeightOffset, &DizzyStarsHeightControl::SetHeightOffset);
}

void DizzyStarsHeightControl::WhenStarted() {
    const Ref<Game> game = Game::Instance();
    if (game && game->Character()) {
        _characterTransform = &game->Character()->Node();
    }
    TakeHead();
    if (game) {
        game->OnCharacterModelRecreated.Add(this, &DizzyStarsHeightControl::TakeHead);
    }
}

void DizzyStarsHeightControl::TakeHead() {
    const Ref<CharacterRendering> rendering = CharacterRendering::Instance();
    const Ref<CharacterModel> model = rendering ? rendering->CharacterModel() : nullptr;
    _headTransform = model ? model->HeadJoint() : nullptr;
}

void DizzyStarsHeightControl::LateInFrame() {
    if (!_characterTransform || !_headTransform) {
        return;
    }
    const Vec3 head = _headTransform->Position();
    Node().SetPosition({_characterTransform->Position().x, head.y + _heightOffset, head.z});
}

void JetPackCloud::Describe(TypeBuilder<JetPackCloud>& type) {
    type.Namespace("Quex.Zemlin.Visuals")
        .Base<Component>()
        .Field("scrollSpeed", &JetPackCloud::scrollSpeed)
        .Field("startOffset", &JetPackCloud::startOffset);
}

void JetPackCloud::WhenCreated() {
    if (const Ref<Renderer> renderer = Owner().Get<Renderer>()) {
        material = renderer->OwnMaterial();
    }
    if (material) {
        material->SetTextureOffset({startOffset, 0});
    }
}

void JetPackCloud::EachFrame() {
    if (material) {
        material->SetTextureOffset({std::fmod(material->TextureOffset().x + Time::Delta() * scrollSpeed, 1.0f), 0});
    }
}

void BaseCameraFX::Describe(TypeBuilder<BaseCameraFX>& type) {
    type.Namespace("Quex.Zemlin.Visuals")
        .Base<Component>()
        .Field("_onSceneObject", &BaseCameraFX::_onSceneObject)
        .Field("_offSceneObject", &BaseCameraFX::_offSceneObject);
}

void BaseCameraFX::WhenStarted() {
    SetCameraFXState(zemlin::CameraFXState::Off);
}

void BaseCameraFX::SetCameraFXState(zemlin::CameraFXState state) {
    switch (state) {
        case zemlin::CameraFXState::On:
        case zemlin::CameraFXState::Off: {
            const bool on = state == zemlin::CameraFXState::On;
            if (_onSceneObject) {
                _onSceneObject->SetActive(on);
            }
            if (_offSceneObject) {
                _offSceneObject->SetActive(!on);
            }
            break;
        }
        default:
            SwitchDefaultException::Throw(ToText(state));
    }
    _cameraFXState = state;
}

void SetParticleZVelo::Describe(TypeBuilder<SetParticleZVelo>& type) {
    type.Base<Component>().Field("_speedMultiplier", &SetParticleZVelo::_speedMultiplier);
}

void SetParticleZVelo::WhenCreated() {
    _particleSystem = Owner().Get<ParticleEmitter>();
}

void SetParticleZVelo::EachFrame() {
    Node().SetRotation({});
    const Ref<Game> game = Game::Instance();
    if (_speedMultiplier > 0 && _particleSystem && game) {
        const float speed = game->CurrentSpeed() * _speedMultiplier;
        _particleSystem->Settings().startSpeed = {speed, speed};
    }
}

}  // namespace zemlin
