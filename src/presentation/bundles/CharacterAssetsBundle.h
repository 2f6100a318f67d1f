#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The root of a character bundle's template that carries the character's meshes, poses and breathing.
class CharacterAssetsBundle : public Component {
public:
    static void Describe(TypeBuilder<CharacterAssetsBundle>& type);

    // TODO(presentation): the record's fields, which the character's content fills in
};

}  // namespace zemlin
