#pragma once

#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/WidgetRoot.h"
#include "foundation/UsingEngine.h"
#include "support/TestScene.h"

namespace zemlin {

/// A copy of the interface part `resource`, as a screen holds it: under an interface root of the standard size.
template <class T>
Ref<T> SpawnOnStandardScreen(TestScene& scene, std::string_view resource) {
    Display::SetSize(WidgetRoot::STANDARD_WIDTH, WidgetRoot::STANDARD_HEIGHT);
    SceneObject& root = scene.Add<WidgetRoot>()->Owner();
    return Instantiate(Resources::Load<T>(resource), Ref<Transform>(&root.Node()));
}

}  // namespace zemlin
