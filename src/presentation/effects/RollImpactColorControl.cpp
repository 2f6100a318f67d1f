/*
 * Reads the current theme once at start and passes its colours to the rock renderer and the dust
 * emitter. Either of the two may be unset and is then skipped, and without a theme both keep the
 * colours they have. A later change of theme isn't followed here.
 */
#include "presentation/effects/RollImpactColorControl.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "foundation/random/TRandom.h"
#include "track/theme/Theme.h"
#include "track/theme/ThemeManager.h"

namespace zemlin {

ENGINE_REGISTER(RollImpactColorControl);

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
        // The random point between the theme's two dust colours is drawn once, and both ends of
        // the ramp get it, so the particles share one colour instead of varying among themselves.
        _rollImpactDustParticles->Settings().startColor = ColorRamp::Between(dust, dust);
    }
}

}  // namespace zemlin
