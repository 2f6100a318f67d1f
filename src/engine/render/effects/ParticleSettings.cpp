/*
 * Lists the names and members of the particle settings for the reflection system. ParticleEmitter
 * describes its settings as a single field, and this table supplies what lies inside it. The
 * nested spreads, bursts and colour ramps each bring a description of their own.
 */
#include "engine/render/effects/ParticleSettings.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Spread::Describe(TypeBuilder<Spread>& type) {
    // The order matches the declaration, and so the `{least, most}` lists used to initialise
    // spreads in the code.
    type.Mark(Positional()).Field("least", &Spread::least).Field("most", &Spread::most);
}

void ParticleBurst::Describe(TypeBuilder<ParticleBurst>& type) {
    type.Mark(Positional()).Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

void ParticleSettings::Describe(TypeBuilder<ParticleSettings>& type) {
    // Each row ties a name to a member. Renaming a member stops this from compiling, but the text
    // beside it is not checked against it. A setting added to the struct also needs a row here, as
    // nothing in the table reveals that one is absent.
    type.Field("duration", &ParticleSettings::duration)
        .Field("loops", &ParticleSettings::loops)
        .Field("startDelay", &ParticleSettings::startDelay)
        .Field("playsWhenEnabled", &ParticleSettings::playsWhenEnabled)
        .Field("worldSpace", &ParticleSettings::worldSpace)
        .Field("unscaledTime", &ParticleSettings::unscaledTime)
        .Field("simulationSpeed", &ParticleSettings::simulationSpeed)
        .Field("maxParticles", &ParticleSettings::maxParticles)
        .Field("emits", &ParticleSettings::emits)
        .Field("rate", &ParticleSettings::rate)
        .Field("bursts", &ParticleSettings::bursts)
        .Field("shape", &ParticleSettings::shape)
        .Field("radius", &ParticleSettings::radius)
        .Field("coneAngle", &ParticleSettings::coneAngle)
        .Field("boxSize", &ParticleSettings::boxSize)
        .Field("lifetime", &ParticleSettings::lifetime)
        .Field("startSpeed", &ParticleSettings::startSpeed)
        .Field("startSize", &ParticleSettings::startSize)
        .Field("startAngle", &ParticleSettings::startAngle)
        .Field("spin", &ParticleSettings::spin)
        .Field("startColor", &ParticleSettings::startColor)
        .Field("randomStartColor", &ParticleSettings::randomStartColor)
        .Field("acceleration", &ParticleSettings::acceleration)
        .Field("drag", &ParticleSettings::drag)
        .Field("colorOverLife", &ParticleSettings::colorOverLife)
        .Field("sizeOverLife", &ParticleSettings::sizeOverLife)
        .Field("facing", &ParticleSettings::facing)
        .Field("stretch", &ParticleSettings::stretch)
        .Field("sheetColumns", &ParticleSettings::sheetColumns)
        .Field("sheetRows", &ParticleSettings::sheetRows);
}

}  // namespace engine
