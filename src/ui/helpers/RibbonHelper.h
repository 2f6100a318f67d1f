#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
}  // namespace engine

namespace zemlin {

class Layout;

/// The ribbon across a character or board that tells of an event, in up to three lines.
class RibbonHelper : public Component {
public:
    static void Describe(TypeBuilder<RibbonHelper>& type);

    struct RibbonPayload {
        bool shouldShow = false;
        std::string line1;
        std::string line2;
        std::string line3;
    };

    /// A hidden ribbon keeps the lines it had.
    void Setup(const RibbonPayload& payload);

private:
    Ref<Label> _line1;
    Ref<Label> _line2;
    Ref<Label> _line3;
    Ref<Layout> _layout;  ///< Optional: stacks the lines again once they change.
};

}  // namespace zemlin
