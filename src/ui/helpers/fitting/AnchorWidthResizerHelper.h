#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Widget;
}  // namespace engine

namespace zemlin {

/// Keeps a widget as wide as the widest of several others, plus a margin: a frame around buttons whose texts vary.
class AnchorWidthResizerHelper : public Component {
public:
    static void Describe(TypeBuilder<AnchorWidthResizerHelper>& type);

private:
    void WhenCreated() override;
    void EachFrame() override;

    Ref<Widget> _myWidget;
    std::vector<Ref<Widget>> _allWidgets;
    int _offset = 0;  ///< Units added to the widest width.
};

}  // namespace zemlin
