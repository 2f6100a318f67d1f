/*
 * Places its own node each frame from two transforms: x from the runner, y and z from the head
 * joint of the current model. The head reference belongs to a model that can be rebuilt, so it is
 * fetched again on every rebuild.
 */
#include "presentation/effects/DizzyStarsHeightControl.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/character/CharacterRendering.h"
#include "run/character/Character.h"
#include "run/game/Game.h"

namespace zemlin {

ENGINE_REGISTER(DizzyStarsHeightControl);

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
    // Fetched once directly for a model that already exists; the event below covers the later
    // ones.
    TakeHead();
    if (game) {
        game->OnCharacterModelRecreated.Add(this, &DizzyStarsHeightControl::TakeHead);
    }
}

void DizzyStarsHeightControl::TakeHead() {
    const Ref<CharacterRendering> rendering = CharacterRendering::Instance();
    const Ref<CharacterModel> model = rendering ? rendering->CharacterModel() : nullptr;
    // With no model the reference is cleared, and LateInFrame then leaves the stars where they
    // are.
    _headTransform = model ? model->HeadJoint() : nullptr;
}

void DizzyStarsHeightControl::LateInFrame() {
    if (!_characterTransform || !_headTransform) {
        return;
    }
    const Vec3 head = _headTransform->Position();
    // With the head at height 1.6 and an offset of 0.3, the stars sit at 1.9.
    Node().SetPosition({_characterTransform->Position().x, head.y + _heightOffset, head.z});
}

}  // namespace zemlin
