#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class ParticleEmitter;
class Renderer;
class Trail;
}  // namespace engine

namespace zemlin {

/// The speed boards' streaks on a menu model: hidden until the preview's speed move starts, when its idle sparkles
/// make way for them, and hidden again when the move ends.
class SpeederFXMenu : public Component {
public:
    static void Describe(TypeBuilder<SpeederFXMenu>& type);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    void Factory_OnSpeederStart();
    void Factory_OnSpeederEnd();
    void ShowStreaks(bool show);

    std::vector<Ref<ParticleEmitter>> _particleSystems;
    std::vector<Ref<Renderer>> _renderes;
    std::vector<Ref<Trail>> _trailRenderes;
};

}  // namespace zemlin
