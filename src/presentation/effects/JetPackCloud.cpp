/*
 * Takes the renderer's own material once at creation, sets its starting offset, and then advances
 * that offset each frame; without a renderer or material it does nothing.
 */
#include "presentation/effects/JetPackCloud.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace zemlin {

ENGINE_REGISTER(JetPackCloud);

void JetPackCloud::Describe(TypeBuilder<JetPackCloud>& type) {
    type.Namespace("Quex.Zemlin.Visuals")
        .Base<Component>()
        .Field("scrollSpeed", &JetPackCloud::scrollSpeed)
        .Field("startOffset", &JetPackCloud::startOffset);
}

void JetPackCloud::WhenCreated() {
    if (const Ref<Renderer> renderer = Owner().Get<Renderer>()) {
        material = renderer->OwnMaterial();
    }
    if (material) {
        material->SetTextureOffset({startOffset, 0});
    }
}

void JetPackCloud::EachFrame() {
    if (material) {
        // The remainder keeps the offset within one texture width, so it doesn't grow and lose
        // precision over a long run: 0.9 plus a step of 0.2 gives 0.1.
        material->SetTextureOffset({std::fmod(material->TextureOffset().x + Time::Delta() * scrollSpeed, 1.0f), 0});
    }
}

}  // namespace zemlin
