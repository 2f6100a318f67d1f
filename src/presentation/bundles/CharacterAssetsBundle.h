#pragma once

#include <string>
#include <vector>

#include "engine/animation/MotionClip.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class AvatarEyeAnimation;

/// The root of a character bundle's template that carries the character's meshes, poses and breathing. The character
/// model puts the meshes on the shared rig; the menus play the poses and the breath.
class CharacterAssetsBundle : public Component {
public:
    static void Describe(TypeBuilder<CharacterAssetsBundle>& type);

    /// The breath that one outfit plays in place of the character's own.
    struct OutfitBreathAnimation {
        static void Describe(TypeBuilder<OutfitBreathAnimation>& type);

        std::string OutfitIdentifier;  ///< Read by people only.
        int OutfitIndex = 0;
        Ref<MotionClip> Breath;
    };

    /// The breath of the first entry for that outfit; none when it has none.
    Ref<MotionClip> GetOutfitBreatheOrNull(int outfitIndex) const;
    /// The character's eyes, which come with its copy; none for a character without them.
    Ref<AvatarEyeAnimation> EyeAnimation() const { return _avatarEyeAnimation; }

    Ref<Mesh> MainMesh;
    Ref<Mesh> HeadMesh;
    int EyeMaterialID = 1;  ///< The head's sub-mesh that the eyes scroll on.
    bool AnimatedEyesHaveDoubleMaterial = true;
    Ref<MotionClip> Breath;
    Ref<MotionClip> ScrollbarPose;
    Ref<MotionClip> ScrollbarHeadPose;  ///< Blended over `ScrollbarPose`.
    Ref<MotionClip> EventScreenPose;
    Ref<MotionClip> NameEventScreenIdle;
    bool UseCustomEventScreenIdle = true;
    std::vector<OutfitBreathAnimation> _outfitBreathAnimations;
    Ref<AvatarEyeAnimation> _avatarEyeAnimation;
};

}  // namespace zemlin
