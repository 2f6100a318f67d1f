#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

/// The title row over a section of the store-like screens, on a coloured band with a shadow.
class SegmentDivider : public Component {
public:
    struct SegmentDividerPayload {
        std::string headerText;  ///< Already in the player's language.
        Color backgroundColor = Color::WHITE;
        Color textColor = Color::WHITE;
        Color textShadowColor = Color::WHITE;
    };

    static void Describe(TypeBuilder<SegmentDivider>& type);

    void Setup(const SegmentDividerPayload& payload);

private:
    Ref<Label> _headerLabel;
    Ref<Sprite> _background;
    Ref<Sprite> _backgroundShadow;
};

}  // namespace zemlin
