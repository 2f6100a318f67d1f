/*
 * Listens to the preview factory's speed events and shows either the idle particles or the
 * streaks. Both handlers go through the same lists, and null entries in them are skipped.
 */
#include "presentation/previews/SpeederFXMenu.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/render/effects/Trail.h"
#include "engine/scene/SceneObject.h"
#include "presentation/previews/HoverboardModelPreviewFactory.h"

namespace zemlin {

ENGINE_REGISTER(SpeederFXMenu);

void SpeederFXMenu::Describe(TypeBuilder<SpeederFXMenu>& type) {
    type.Base<Component>()
        .Field("_particleSystems", &SpeederFXMenu::_particleSystems)
        .Field("_renderes", &SpeederFXMenu::_renderes)
        .Field("_trailRenderes", &SpeederFXMenu::_trailRenderes);
}

void SpeederFXMenu::WhenCreated() {
    // Comes before the lookup of the factory, so the streaks are hidden even in a scene without
    // one. In that case no event is subscribed and they stay hidden.
    ShowStreaks(false);
    if (const Ref<HoverboardModelPreviewFactory> factory = HoverboardModelPreviewFactory::Instance()) {
        factory->OnSpeederStart.Add(this, &SpeederFXMenu::Factory_OnSpeederStart);
        factory->OnSpeederEnd.Add(this, &SpeederFXMenu::Factory_OnSpeederEnd);
    }
}

void SpeederFXMenu::WhenDestroyed() {
    // The factory is looked up anew because it may be gone before this component, and then there
    // is nothing left to unsubscribe from.
    if (const Ref<HoverboardModelPreviewFactory> factory = HoverboardModelPreviewFactory::Instance()) {
        factory->OnSpeederStart.Remove(this, &SpeederFXMenu::Factory_OnSpeederStart);
        factory->OnSpeederEnd.Remove(this, &SpeederFXMenu::Factory_OnSpeederEnd);
    }
}

void SpeederFXMenu::ShowStreaks(bool show) {
    for (const Ref<Renderer>& renderer : _renderes) {
        if (renderer) {
            renderer->SetEnabled(show);
        }
    }
    for (const Ref<Trail>& trail : _trailRenderes) {
        if (trail) {
            trail->SetEnabled(show);
        }
    }
}

void SpeederFXMenu::Factory_OnSpeederStart() {
    for (const Ref<ParticleEmitter>& particles : _particleSystems) {
        if (particles) {
            // Particles are switched through their whole object, while streaks are switched by the
            // component alone, so objects that carry streaks stay active.
            particles->Owner().SetActive(false);
        }
    }
    ShowStreaks(true);
}

void SpeederFXMenu::Factory_OnSpeederEnd() {
    for (const Ref<ParticleEmitter>& particles : _particleSystems) {
        if (particles) {
            particles->Owner().SetActive(true);
        }
    }
    ShowStreaks(false);
}

}  // namespace zemlin
