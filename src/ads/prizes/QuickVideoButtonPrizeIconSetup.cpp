/*
 * Extends the shared icon setup for two buttons and registers both setups with the engine. The
 * quick video button's version lays a clipping panel over the finished icon and turns a glint the
 * opposite way; the other adds no steps of its own.
 */
#include "ads/prizes/QuickVideoButtonPrizeIconSetup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"

namespace zemlin {

ENGINE_REGISTER(QuickVideoButtonPrizeIconSetup);
ENGINE_REGISTER(EarnCoinButtonPrizeIconSetup);

void QuickVideoButtonPrizeIconSetup::Describe(TypeBuilder<QuickVideoButtonPrizeIconSetup>& type) {
    type.Base<PrizeIconSetup>()
        .Field("_iconSprite", &QuickVideoButtonPrizeIconSetup::_iconSprite)
        .Field("_maskPanel", &QuickVideoButtonPrizeIconSetup::_maskPanel)
        .Field("_unrotateGlint", &QuickVideoButtonPrizeIconSetup::_unrotateGlint);
}

// Only empty references are filled, so what the template set wins and a repeated call replaces
// nothing.
void QuickVideoButtonPrizeIconSetup::SetDefaults(const Ref<Sprite>& sprite, const Ref<Panel>& maskPanel,
                                                 const Ref<Transform>& glint) {
    if (!_iconSprite) {
        _iconSprite = sprite;
    }
    if (!_maskPanel) {
        _maskPanel = maskPanel;
    }
    if (!_unrotateGlint) {
        _unrotateGlint = glint;
    }
}

// Setup returns early without a sprite, so _iconSprite is set whenever it calls this.
void QuickVideoButtonPrizeIconSetup::OnSetup() {
    if (_maskPanel) {
        _maskPanel->SetEnabled(true);
        _maskPanel->SetClips(true);
        _maskPanel->Node().SetLocalPosition(_iconPosition);
        _maskPanel->Node().SetLocalEuler(_iconRotation);
        // The region lies in the panel's own space, so the panel's origin is the icon's middle.
        _maskPanel->SetClipRegion({0, 0}, {_iconSprite->Width(), _iconSprite->Height()});
    }
    if (_unrotateGlint) {
        // An icon turned by (0, 0, 15) gives the glint (0, 0, -15).
        _unrotateGlint->SetLocalEuler(-_iconRotation);
    }
}

// The glint keeps its turn; the next OnSetup writes it afresh rather than adding to it.
void QuickVideoButtonPrizeIconSetup::OnDeactivate() {
    if (_maskPanel) {
        _maskPanel->SetEnabled(false);
    }
}

void EarnCoinButtonPrizeIconSetup::Describe(TypeBuilder<EarnCoinButtonPrizeIconSetup>& type) {
    type.Base<PrizeIconSetup>();
}

}  // namespace zemlin
