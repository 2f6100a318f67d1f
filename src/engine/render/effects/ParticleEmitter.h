#pragma once

#include <optional>
#include <span>

#include "engine/render/QuadBatch.h"
#include "engine/render/Viewpoint.h"
#include "engine/render/effects/EffectRenderer.h"
#include "engine/render/effects/ParticleSettings.h"
#include "engine/scene/SceneObject.h"

namespace engine {

struct Particle {
    Vec3 position;  ///< In the world, or in the emitter's space, as the settings say.
    Vec3 velocity;
    float age = 0;
    float lifetime = 0;
    float size = 0;
    float angle = 0;  ///< Radians.
    float spin = 0;
    int picture = 0;
    Color color;
};

/// Emits, moves and draws flat particles with its first material. Commands reach the emitters below it too, active or
/// not, unless told otherwise.
class ParticleEmitter : public EffectRenderer {
public:
    static void Describe(TypeBuilder<ParticleEmitter>& type);

    /// Changes take effect at once; those of start values, on particles born afterwards.
    ParticleSettings& Settings() { return _settings; }
    const ParticleSettings& Settings() const { return _settings; }

    /// Starts a cycle, unless one is under way.
    void Play(Reach reach = Reach::Subtree);
    /// Ends the cycle. Living particles finish their lives.
    void Stop(Reach reach = Reach::Subtree);
    /// Removes the living particles.
    void Clear(Reach reach = Reach::Subtree);
    /// Starts afresh and runs for that long at once. It then carries on from there.
    void Simulate(float seconds, Reach reach = Reach::Subtree);

    /// A cycle is under way, or particles are still alive.
    bool IsPlaying() const { return _cycling || !_particles.empty(); }
    std::span<const Particle> Particles() const { return _particles; }

    void Shift(Vec3 offset) override;
    Bounds WorldBounds() const override;

private:
    struct Births {
        int steady = 0;
        int inBursts = 0;
    };

    /// From a quad's centre to the middles of two edges.
    struct QuadAxes {
        Vec3 right;
        Vec3 up;
    };

    void WhenEnabled() override;
    void WhenDisabled() override;
    void AdvanceOneFrame() override;
    void Submit(DrawList& list) override;

    template <class Command>
    void ForEach(Reach reach, Command command);

    void StartCycle();
    void Advance(float seconds);
    void Move(Particle& particle, float seconds, Vec3 acceleration) const;
    Births AdvanceCycle(float seconds);
    int BurstsBetween(float from, float to) const;
    void Emit(Births births, float seconds, Vec3 acceleration);
    Particle NewParticle();
    Ray RandomStart();
    static float Draw(Spread spread);

    Mat4 ParticlesToWorld() const;
    float SizeOf(const Particle& particle) const;
    QuadAxes AxesOf(const Particle& placed, const Viewpoint& viewpoint) const;
    void MakeQuad(const Particle& placed, const Viewpoint& viewpoint, std::span<QuadVertex> quad) const;

    ParticleSettings _settings;

    std::vector<Particle> _particles;
    bool _cycling = false;
    float _cycleTime = 0;  ///< Negative during the start delay.
    float _owed = 0;       ///< The fraction of a particle that the rate has earned so far.
    std::optional<Vec3> _lastPosition;
};

}  // namespace engine
