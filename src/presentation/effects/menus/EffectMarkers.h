#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

// Labels that templates carry to say what a part of them is for. They do nothing while the game runs.

/// Gives each label its qualified name, which the templates that carry one know it by.
template <class Marker>
void DescribeMarker(TypeBuilder<Marker>& type);

class MeshBoundsExpander : public Component {
public:
    static void Describe(TypeBuilder<MeshBoundsExpander>& type) { DescribeMarker(type); }
};

class MeshFlickering : public Component {
public:
    static void Describe(TypeBuilder<MeshFlickering>& type) { DescribeMarker(type); }
};

class RotationEffect : public Component {
public:
    static void Describe(TypeBuilder<RotationEffect>& type) { DescribeMarker(type); }
};

class TriggeredEffect : public Component {
public:
    static void Describe(TypeBuilder<TriggeredEffect>& type) { DescribeMarker(type); }
};

class TriggeredAnimationEffect : public Component {
public:
    static void Describe(TypeBuilder<TriggeredAnimationEffect>& type) { DescribeMarker(type); }
};

class TriggeredParticleEffect : public Component {
public:
    static void Describe(TypeBuilder<TriggeredParticleEffect>& type) { DescribeMarker(type); }
};

}  // namespace zemlin
