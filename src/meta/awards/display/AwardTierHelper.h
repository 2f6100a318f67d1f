#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The marker of one tier of an award.
class AwardTierHelper : public Component {
public:
    static void Describe(TypeBuilder<AwardTierHelper>& type);

    void TierComplete(bool complete);
    /// The tier to be reached next: only its highlight shows.
    void TierNextComplete();

    Ref<SceneObject> inactiveElementsParent;
    Ref<SceneObject> activeElement;
    Ref<SceneObject> inactiveHighlightElement;
};

}  // namespace zemlin
