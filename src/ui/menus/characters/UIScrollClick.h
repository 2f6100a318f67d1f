#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Passes a tap on a scrolling row to its screen, with where the finger is: "ScrollClicked" with the screen position.
/// A target that doesn't answer it is no error.
class UIScrollClick : public Component {
public:
    static void Describe(TypeBuilder<UIScrollClick>& type);

    void OnClick();

    Ref<SceneObject> target;
};

}  // namespace zemlin
