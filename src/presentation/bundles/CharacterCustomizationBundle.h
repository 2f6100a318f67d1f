#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The root of a character bundle's template that carries the look of one outfit.
class CharacterCustomizationBundle : public Component {
public:
    static void Describe(TypeBuilder<CharacterCustomizationBundle>& type);

    // TODO(presentation): the record's fields, which the character's content fills in
};

}  // namespace zemlin
