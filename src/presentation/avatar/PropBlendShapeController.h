#pragma once

#include <vector>

#include "engine/render/SkinRenderer.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class AvatarAnimations;

/// Lets a prop's skinned mesh copy the face's shapes, such as a mask that blinks with the eyes.
class PropBlendShapeController : public Component {
public:
    static void Describe(TypeBuilder<PropBlendShapeController>& type);

    /// One shape of the prop that follows one value of the rig's controller.
    struct BlendShapeLink {
        static void Describe(TypeBuilder<BlendShapeLink>& type);

        int BlendShapeIndex = 0;            ///< On the prop's mesh.
        int BlendShapeControllerIndex = 0;  ///< 0 to 8: the controller's position, rotation and scale.
    };

    /// For props made in code; content sets the links as a field.
    void SetLinks(std::vector<BlendShapeLink> links) { _blendShapeLinks = std::move(links); }

private:
    void WhenStarted() override;
    void EachFrame() override;

    std::vector<BlendShapeLink> _blendShapeLinks;
    Ref<SkinRenderer> _renderer;
    Ref<AvatarAnimations> _avatarAnimations;
};

}  // namespace zemlin
