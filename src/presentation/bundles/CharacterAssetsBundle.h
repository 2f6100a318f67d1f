#pragma once

#include "engine/animation/MotionClip.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The root of a character bundle's template that carries the character's meshes, poses and breathing.
class CharacterAssetsBundle : public Component {
public:
    static void Describe(TypeBuilder<CharacterAssetsBundle>& type);

    // TODO(presentation): the rest of the record's fields, which the character's content fills in
    Ref<Mesh> MainMesh;
    Ref<Mesh> HeadMesh;  ///< None for a character whose body mesh has the head.
    int EyeMaterialID = 1;
    Ref<MotionClip> ScrollbarPose;      ///< The character list's pose.
    Ref<MotionClip> ScrollbarHeadPose;  ///< Laid over it.
    Ref<MotionClip> EventScreenPose;
    Ref<MotionClip> NameEventScreenIdle;
    bool UseCustomEventScreenIdle = true;
};

}  // namespace zemlin
