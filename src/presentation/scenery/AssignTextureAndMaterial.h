#pragma once

#include <string>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Dresses an object in a character texture by name, with the character material for this phone's level of detail.
/// It owns the material and its texture, and destroys both with itself.
class AssignTextureAndMaterial : public Component {
public:
    static void Describe(TypeBuilder<AssignTextureAndMaterial>& type);

    std::string _textureName;
    bool _replaceInChildren = true;  ///< Every renderer at and below the object; else only the object's own.

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    void Assign(Ref<Material> material);

    Ref<Material> _material;
};

}  // namespace zemlin
