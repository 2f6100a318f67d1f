/*
 * Asks for a character material by texture name on creation and puts it on the renderers when the
 * callback delivers it. The reference that Assign keeps is the one WhenDestroyed releases, so an
 * object that never received a material has nothing to destroy.
 */
#include "presentation/scenery/AssignTextureAndMaterial.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "presentation/character/CharacterMaterial.h"

namespace zemlin {

ENGINE_REGISTER(AssignTextureAndMaterial);

void AssignTextureAndMaterial::Describe(TypeBuilder<AssignTextureAndMaterial>& type) {
    type.Base<Component>()
        .Field("_textureName", &AssignTextureAndMaterial::_textureName)
        .Field("_replaceInChildren", &AssignTextureAndMaterial::_replaceInChildren);
}

void AssignTextureAndMaterial::WhenCreated() {
    CharacterMaterial::Request(_textureName, CharacterMaterial::CharacterMaterialShaderType::Default, false,
                               DeviceInfo::PerformanceLevel::Low, false, {this, &AssignTextureAndMaterial::Assign});
}

void AssignTextureAndMaterial::Assign(Ref<Material> material) {
    // A failed request leaves the renderers with the materials they had.
    if (!material) {
        return;
    }
    _material = material;
    if (!_replaceInChildren) {
        if (const Ref<Renderer> renderer = Owner().Get<Renderer>()) {
            renderer->SetSharedMaterial(material);
        }
        return;
    }
    for (const Ref<Renderer>& renderer : Owner().GetAll<Renderer>(Reach::Subtree, Inactive::Include)) {
        // All the renderers get the same instance, so the single Destroy at the end covers them
        // all.
        renderer->SetSharedMaterial(material);
    }
}

void AssignTextureAndMaterial::WhenDestroyed() {
    if (!_material) {
        return;
    }
    // The texture is reached through the material, so it has to be fetched before the material is
    // destroyed.
    if (const Ref<Texture> texture = _material->MainTexture()) {
        Destroy(texture);
    }
    Destroy(_material);
}

}  // namespace zemlin
