/*
 * Simulates particles on the CPU and writes each one as a camera-facing, motion-aligned or flat
 * quad. Every frame, Advance moves the living particles, drops the expired ones, and then lets
 * AdvanceCycle count the births that Emit carries out. Simulate drives the same path in fixed
 * slices, without waiting for frames. Particles are stored in world space or in the emitter's
 * space; NewParticle, Shift and ParticlesToWorld must agree on which, or the node's transform
 * would be applied twice or not at all. Disabling an emitter ends its cycle and removes its
 * particles.
 */
#include "engine/render/effects/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace engine {

namespace {

// The longest slice that Simulate advances by.
constexpr float SIMULATION_STEP = 1.0f / 30;
// A floor for both cycle durations and particle lifetimes. It keeps the divisions by them finite
// and makes each pass of the loop in AdvanceCycle use up some time.
constexpr float SHORTEST_CYCLE = 0.01f;

/// An emitter that goes further than this in a frame has jumped, and leaves no particles along the way.
constexpr float LONGEST_STRIDE = 100;

/// A quad reaches this many times its size from its centre, at most.
constexpr float HALF_DIAGONAL = 0.7072f;

/// Apart from the game's generators, so that no effect can change how a run goes.
constinit FirstUse<RandomStream> scatter;

/// Sizes follow the largest of an emitter's scales.
float ScaleOf(const Mat4& matrix) {
    // The first three columns are where the matrix sends the x, y and z axes, so their lengths are
    // the scales along them.
    return std::max({glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))});
}

// A vector of no length has no direction, and dividing by its length would give NaN.
Vec3 NormalizedOr(Vec3 vector, Vec3 fallback) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : fallback;
}

}  // namespace

ENGINE_REGISTER(ParticleEmitter);

void ParticleEmitter::Describe(TypeBuilder<ParticleEmitter>& type) {
    type.Base<EffectRenderer>().Field("settings", &ParticleEmitter::_settings);
}

template <class Command>
void ParticleEmitter::ForEach(Reach reach, Command command) {
    if (reach == Reach::Self) {
        command(*this);
        return;
    }
    for (const Ref<ParticleEmitter>& emitter : Owner().GetAll<ParticleEmitter>(reach, Inactive::Include)) {
        command(*emitter);
    }
}

void ParticleEmitter::Play(Reach reach) {
    ForEach(reach, [](ParticleEmitter& emitter) {
        // A running cycle is left alone, so repeated calls neither restart the delay nor fire the
        // early bursts again.
        if (!emitter._cycling) {
            emitter.StartCycle();
        }
    });
}

void ParticleEmitter::Stop(Reach reach) {
    // Only the flag changes. AdvanceOneFrame goes on moving particles until the last has died, and
    // the next Play resets the clock.
    ForEach(reach, [](ParticleEmitter& emitter) { emitter._cycling = false; });
}

void ParticleEmitter::Clear(Reach reach) {
    ForEach(reach, [](ParticleEmitter& emitter) { emitter._particles.clear(); });
}

void ParticleEmitter::Simulate(float seconds, Reach reach) {
    ForEach(reach, [seconds](ParticleEmitter& emitter) {
        emitter._particles.clear();
        emitter.StartCycle();
        // Rounding up keeps each slice within the limit: 0.05 s makes 2 slices of 0.025 s. For
        // zero or negative time the loop does not run, so the division by `steps` is never
        // reached. The simulation speed is not applied here.
        const int steps = static_cast<int>(std::ceil(seconds / SIMULATION_STEP));
        for (int step = 0; step < steps; ++step) {
            emitter.Advance(seconds / steps);
        }
    });
}

void ParticleEmitter::Shift(Vec3 offset) {
    // The remembered position moves too, or the next Emit would take the shift for the emitter's
    // own travel and spread births along it.
    if (_lastPosition) {
        *_lastPosition += offset;
    }
    // Particles in the emitter's space get their place from the node when drawn, so they need no
    // shift of their own.
    if (_settings.worldSpace) {
        for (Particle& particle : _particles) {
            particle.position += offset;
        }
    }
}

void ParticleEmitter::WhenEnabled() {
    EffectRenderer::WhenEnabled();
    if (_settings.playsWhenEnabled) {
        Play(Reach::Self);
    }
}

void ParticleEmitter::WhenDisabled() {
    EffectRenderer::WhenDisabled();
    // Stopping alone would leave living particles, which would still be there when the emitter is
    // enabled again.
    Stop(Reach::Self);
    Clear(Reach::Self);
}

void ParticleEmitter::StartCycle() {
    _cycling = true;
    // Counting up from below zero makes the delay part of the same clock: AdvanceCycle yields no
    // births until it passes 0.
    _cycleTime = -_settings.startDelay;
    _owed = 0;
    // With no earlier position, the first births do not trail back to where the last cycle ended.
    _lastPosition.reset();
    // A negative limit would turn into a huge unsigned size here.
    _particles.reserve(std::max(_settings.maxParticles, 0));
}

void ParticleEmitter::AdvanceOneFrame() {
    if (IsPlaying()) {
        Advance((_settings.unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * _settings.simulationSpeed);
    }
}

void ParticleEmitter::Advance(float seconds) {
    if (seconds <= 0) {
        return;
    }
    // The setting is along the world's axes. World-space particles need only the emitter's scale
    // applied to it. For the others, the inverse rotation turns it into the emitter's axes, and
    // the scale follows when they are drawn.
    const Vec3 acceleration = _settings.worldSpace ? _settings.acceleration * ScaleOf(Node().LocalToWorld())
                                                   : glm::conjugate(Node().Rotation()) * _settings.acceleration;
    for (Particle& particle : _particles) {
        Move(particle, seconds, acceleration);
    }
    // The dead go before births are made, which frees their places under maxParticles. Newborn
    // particles come last because Emit already moves them by their own share of the step.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_cycling) {
        Emit(AdvanceCycle(seconds), seconds, acceleration);
    }
}

void ParticleEmitter::Move(Particle& particle, float seconds, Vec3 acceleration) const {
    // Dividing by the drag, instead of subtracting a share of the speed, means that a long step
    // can slow a particle but not turn it round. With drag 1, thirty steps of 1/30 s leave
    // (30/31)^30, about 0.37 of the speed.
    particle.velocity = (particle.velocity + acceleration * seconds) / (1 + _settings.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
}

ParticleEmitter::Births ParticleEmitter::AdvanceCycle(float seconds) {
    const float duration = std::max(_settings.duration, SHORTEST_CYCLE);
    Births births;
    // The part of the step that falls within the start delay is skipped.
    float from = std::max(_cycleTime, 0.0f);
    _cycleTime += seconds;
    // One step may cross the end of a cycle, even several times. With duration 1, rate 10 and the
    // clock at 0.9, a step of 0.3 s covers 0.9 to 1, then 0 to 0.2 of the next cycle, and earns 1
    // + 2 particles.
    while (_cycling && _cycleTime > from) {
        const float to = std::min(_cycleTime, duration);
        births.inBursts += BurstsBetween(from, to);
        _owed += _settings.rate * (to - from);
        if (_cycleTime < duration) {
            break;
        }
        // Whether to loop is read only as a cycle ends. Without looping, the clock stays past the
        // duration and the cleared flag ends the loop.
        _cycling = _settings.loops;
        _cycleTime -= _cycling ? duration : 0;
        from = 0;
    }
    // Whole particles are born now and the fraction is carried over: at rate 10 and 60 frames a
    // second, a frame earns about 0.17, so one appears roughly every sixth frame.
    births.steady = static_cast<int>(_owed);
    _owed -= births.steady;
    // The debt has been paid off even when emission is off, so turning it on again does not
    // release a backlog.
    return _settings.emits ? births : Births();
}

int ParticleEmitter::BurstsBetween(float from, float to) const {
    int count = 0;
    for (const ParticleBurst& burst : _settings.bursts) {
        // The start is included and the end is not, so a burst on the border of two steps fires
        // once. One timed at or after the cycle's duration never fires.
        count += burst.time >= from && burst.time < to ? burst.count : 0;
    }
    return count;
}

/// Steady births are spread over the step and along the emitter's path, or a fast emitter would leave clumps.
void ParticleEmitter::Emit(Births births, float seconds, Vec3 acceleration) {
    const Vec3 position = Position();
    const Vec3 stride = position - _lastPosition.value_or(position);
    // In the emitter's own space, particles already travel with it, so there is no path to spread
    // them along.
    const Vec3 path = _settings.worldSpace && glm::length(stride) <= LONGEST_STRIDE ? stride : Vec3();
    _lastPosition = position;

    const int total = births.steady + births.inBursts;
    // Births over the limit are dropped, not put off. Steady ones come first, so bursts are the
    // first to lose out.
    for (int index = 0; index < total && std::ssize(_particles) < _settings.maxParticles; ++index) {
        // The fraction of the step since this birth: four steady births get 0.75, 0.5, 0.25 and 0.
        // Burst particles are all born at the end of the step.
        const float ago = index < births.steady ? 1 - (index + 1.0f) / births.steady : 0;
        Particle& particle = _particles.emplace_back(NewParticle());
        particle.position -= path * ago;
        // Ages and moves the particle by the time it has already lived, so that births within one
        // step do not line up.
        Move(particle, seconds * ago, acceleration);
    }
}

Particle ParticleEmitter::NewParticle() {
    const Ray start = RandomStart();
    const float alongRamp =
        _settings.randomStartColor ? Draw({0, 1}) : _cycleTime / std::max(_settings.duration, SHORTEST_CYCLE);
    // At least one picture, even if the sheet's columns or rows are zero.
    const float pictures = std::max(_settings.sheetColumns * _settings.sheetRows, 1);
    // A sheet of 4 by 2 draws from 0 to 8 and cuts off the fraction, giving 0 to 7. The cap on
    // `picture` covers a draw of exactly 8.
    Particle particle{
        .position = start.origin,
        .velocity = start.direction * Draw(_settings.startSpeed),
        .lifetime = std::max(Draw(_settings.lifetime), SHORTEST_CYCLE),
        .size = Draw(_settings.startSize),
        .angle = glm::radians(Draw(_settings.startAngle)),
        .spin = glm::radians(Draw(_settings.spin)),
        .picture = static_cast<int>(std::min(Draw({0, pictures}), pictures - 1)),
        .color = _settings.startColor.At(alongRamp),
    };
    // World-space particles take the node's transform once, at birth. The 1 lets a position take
    // the translation, and the 0 keeps it out of a velocity.
    if (_settings.worldSpace) {
        const Mat4& toWorld = Node().LocalToWorld();
        particle.position = toWorld * Vec4(particle.position, 1);
        particle.velocity = toWorld * Vec4(particle.velocity, 0);
        particle.size *= ScaleOf(toWorld);
    }
    return particle;
}

Ray ParticleEmitter::RandomStart() {
    const float turn = Draw({0, glm::two_pi<float>()});
    const Vec3 outward(std::cos(turn), std::sin(turn), 0);
    const Vec3 forward(0, 0, 1);
    // A unit vector whose angle from +z has the given cosine. Drawing the cosine evenly, rather
    // than the angle, spreads directions evenly over the sphere instead of crowding them at the
    // poles.
    const auto tilted = [&](float cosine) { return outward * std::sqrt(1 - cosine * cosine) + forward * cosine; };

    switch (_settings.shape) {
        case EmitterShape::Cone: {
            const Vec3 direction = tilted(Draw({std::cos(glm::radians(_settings.coneAngle)), 1}));
            // The square root spreads starts evenly over the disc: a draw of 0.25 gives half the
            // radius, which encloses a quarter of the area. Start and direction share `outward`,
            // so particles lean away from the axis.
            return {outward * _settings.radius * std::sqrt(Draw({0, 1})), direction};
        }
        case EmitterShape::Sphere: {
            const Vec3 direction = tilted(Draw({-1, 1}));
            // The cube root does the same for a volume: a draw of 0.125 gives half the radius,
            // which holds an eighth of the ball.
            return {direction * _settings.radius * std::cbrt(Draw({0, 1})), direction};
        }
        case EmitterShape::Ring:
            return {outward * _settings.radius, outward};
        case EmitterShape::Box:
            break;
    }
    const Spread side{-0.5f, 0.5f};
    return {Vec3{Draw(side), Draw(side), Draw(side)} * _settings.boxSize, forward};
}

float ParticleEmitter::Draw(Spread spread) {
    return scatter->Between(spread.least, spread.most);
}

Mat4 ParticleEmitter::ParticlesToWorld() const {
    // World-space particles were transformed at birth and must not be transformed again.
    return _settings.worldSpace ? Mat4() : Node().LocalToWorld();
}

float ParticleEmitter::SizeOf(const Particle& particle) const {
    const HermiteCurve& factor = _settings.sizeOverLife;
    return particle.size * (factor.Keys().empty() ? 1 : factor.Evaluate(particle.age / particle.lifetime));
}

Bounds ParticleEmitter::WorldBounds() const {
    if (_particles.empty()) {
        return {Position(), {}};
    }
    Vec3 low = _particles.front().position;
    Vec3 high = low;
    for (const Particle& particle : _particles) {
        // The size may be negative if its curve dips below zero, hence the absolute value. The
        // stretch is allowed for in full, though AxesOf adds only half of it on each side.
        const Vec3 reach = std::abs(SizeOf(particle)) * HALF_DIAGONAL + glm::abs(particle.velocity) * _settings.stretch;
        low = glm::min(low, particle.position - reach);
        high = glm::max(high, particle.position + reach);
    }
    return Bounds::Between(low, high).Transformed(ParticlesToWorld());
}

void ParticleEmitter::Submit(DrawList& list) {
    const std::span<QuadVertex> vertices = SubmitQuads(list, static_cast<int>(_particles.size()));
    if (vertices.empty()) {
        return;
    }
    const Mat4 toWorld = ParticlesToWorld();
    const float scale = ScaleOf(toWorld);
    for (std::size_t index = 0; index < _particles.size(); ++index) {
        // Works on a copy, so that placing a particle for drawing leaves the simulated one
        // untouched.
        Particle placed = _particles[index];
        placed.position = toWorld * Vec4(placed.position, 1);
        placed.velocity = toWorld * Vec4(placed.velocity, 0);
        placed.size *= scale;
        MakeQuad(placed, list.From(), vertices.subspan(index * 4, 4));
    }
}

ParticleEmitter::QuadAxes ParticleEmitter::AxesOf(const Particle& placed, const Viewpoint& viewpoint) const {
    const float half = SizeOf(placed) / 2;
    const bool flat = _settings.facing == ParticleFacing::Up;
    const Vec3 right = flat ? Vec3(1, 0, 0) : viewpoint.rotation * Vec3(1, 0, 0);
    const Vec3 up = flat ? Vec3(0, 0, 1) : viewpoint.rotation * Vec3(0, 1, 0);

    if (_settings.facing == ParticleFacing::Motion) {
        // The quad's long side follows the flight, and its short side is square to both flight and
        // line of sight. The camera's axes step in for a particle that stands still or flies
        // straight along that line. `angle` plays no part here.
        const Vec3 along = NormalizedOr(placed.velocity, up);
        const Vec3 across = NormalizedOr(glm::cross(along, viewpoint.DirectionTo(placed.position)), right);
        // At size 1, velocity 10 and stretch 0.1, the half length is 0.5 + 0.5, so the quad is 2
        // long: longer by the distance flown in 0.1 s.
        return {across * half, along * half + placed.velocity * (_settings.stretch / 2)};
    }
    // Turns both axes within their plane. At 90 degrees, `up` lands on the old right and `right`
    // on the old down.
    const float cosine = std::cos(placed.angle) * half;
    const float sine = std::sin(placed.angle) * half;
    return {right * cosine - up * sine, right * sine + up * cosine};
}

void ParticleEmitter::MakeQuad(const Particle& placed, const Viewpoint& viewpoint, std::span<QuadVertex> quad) const {
    constexpr Vec2 CORNERS[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

    const auto [right, up] = AxesOf(placed, viewpoint);
    const Color32 color = Color32::From(placed.color * _settings.colorOverLife.At(placed.age / placed.lifetime));
    const int columns = std::max(_settings.sheetColumns, 1);
    // Pictures are numbered along the columns first. In a 4 by 2 sheet, picture 5 is in cell (1,
    // 1), whose texture coordinates start at (0.25, 0.5).
    const Vec2 cell(placed.picture % columns, placed.picture / columns);
    const Vec2 cells(columns, std::max(_settings.sheetRows, 1));
    for (std::size_t index = 0; index < quad.size(); ++index) {
        // Takes a corner from the 0 to 1 of the texture to the -1 to 1 that the half axes are
        // multiplied by.
        const Vec2 side = CORNERS[index] * 2.0f - 1.0f;
        quad[index] = {placed.position + right * side.x + up * side.y, (cell + CORNERS[index]) / cells, color};
    }
}

}  // namespace engine
