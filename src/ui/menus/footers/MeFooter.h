#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
}

namespace zemlin {

/// The titles of the footer of the player's own screens (characters, boards, awards), in the player's language.
class MeFooter : public Component {
public:
    static void Describe(TypeBuilder<MeFooter>& type);

private:
    void WhenEnabled() override;

    Ref<Label> _menuLabel;
    Ref<Label> _charactersLabel;
    Ref<Label> _boarsLabel;
    Ref<Label> _awardsLabel;
};

}  // namespace zemlin
