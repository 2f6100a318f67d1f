#pragma once

#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

ENGINE_FLAGS(EnvironmentType, None = 0, Fillers = 1, Tube = 2, Pillars = 4, Gates = 8, Station = 16, Epic = 32,
             Empty = 64, All = 2147483647);

ENGINE_FLAGS(EnvironmentDensity, Default = 0, Low = 1, Medium = 2, High = 4, All = 2147483647);

/// What the scenery beside a stretch of track is: its type and, for fillers, how densely it is built up.
// TODO(track): the static kinds and the lists of them
class EnvironmentKind {
public:
    static void Describe(TypeBuilder<EnvironmentKind>& type);

    EnvironmentKind() = default;
    EnvironmentKind(EnvironmentType type, EnvironmentDensity density) : _type(type), _density(density) {}

    EnvironmentType Type() const { return _type; }

    bool operator==(const EnvironmentKind&) const = default;

private:
    EnvironmentType _type = EnvironmentType::None;
    EnvironmentDensity _density = EnvironmentDensity::Default;
};

}  // namespace zemlin
