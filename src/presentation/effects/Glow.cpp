/*
 * Finds the mesh renderer that draws the glow and switches it together with the component itself.
 * Beneath a `Coin` on a low-performance device, creation removes the child objects and the
 * renderer instead, and the null `meshRenderer` left behind turns `SetVisible` into a no-op.
 * `SetDebugGlow` works apart from that, through the scale of the parts.
 */
#include "presentation/effects/Glow.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "net/device/DeviceInfo.h"
#include "powerups/coins/Coin.h"

namespace zemlin {

ENGINE_REGISTER(Glow);

void Glow::Describe(TypeBuilder<Glow>& type) {
    type.Base<Component>().Field("meshRenderer", &Glow::meshRenderer).Field("_debugGlow", &Glow::_debugGlow);
}

void Glow::WhenCreated() {
    // Only a coin's glow depends on the device, so no other asks it.
    if (Owner().GetInParents<Coin>() &&
        DeviceInfo::Instance().performanceLevel() == DeviceInfo::PerformanceLevel::Low) {
        // The loop runs over a copy of the child list, because destroying a child changes the
        // original while it is being walked.
        for (Transform* child : std::vector<Transform*>(Node().Children())) {
            DestroyNow(Ref<SceneObject>(&child->Owner()));
        }
        if (const Ref<engine::MeshRenderer> renderer = Owner().GetInChildren<engine::MeshRenderer>(Inactive::Include)) {
            renderer->SetEnabled(false);
            SetEnabled(false);
            DestroyNow(renderer);
        }
        meshRenderer = nullptr;
        return;
    }
    meshRenderer = Owner().GetInChildren<engine::MeshRenderer>(Inactive::Include);
}

void Glow::SetVisible(bool visible) {
    if (!meshRenderer) {
        return;
    }
    meshRenderer->SetEnabled(visible);
    SetEnabled(visible);
}

void Glow::SetDebugGlow(bool on) {
    _debugGlow = on;
    for (const Ref<Transform>& part : Owner().GetAll<Transform>(Reach::Subtree, Inactive::Include)) {
        part->SetLocalScale(Vec3(on ? 1.0f : 0.0f));
    }
}

}  // namespace zemlin
