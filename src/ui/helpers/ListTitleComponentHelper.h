#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

namespace zemlin {

/// The title row of a list: a text in a colour, on a frame as wide as the list.
class ListTitleComponentHelper : public Component {
public:
    static void Describe(TypeBuilder<ListTitleComponentHelper>& type);

    static constexpr int KeepFontSize = -1;

    void Setup(std::string_view text, Color color, int panelWidth, int fontSize = KeepFontSize);

    Ref<Label> label;

private:
    Ref<Widget> _frameWidget;
};

}  // namespace zemlin
