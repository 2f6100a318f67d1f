#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

ENGINE_ENUM(DeselectMeMode, Enabled, Disabled, EnabledRedirectToTarget, EnabledRedirectToParent);

/// Tells an editing tool what to select when this object is picked. It does nothing in the game.
class DeselectMeComponent : public Component {
public:
    static void Describe(TypeBuilder<DeselectMeComponent>& type);

    Ref<Transform> RedirectTarget;
    zemlin::DeselectMeMode DeselectMeMode = zemlin::DeselectMeMode::Enabled;
};

}  // namespace zemlin
