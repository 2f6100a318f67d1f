#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
}  // namespace engine

namespace zemlin {

/// The label over the screen while a cloud operation runs.
class CloudSaveOverlay : public Component {
public:
    static void Describe(TypeBuilder<CloudSaveOverlay>& type);

    /// Nothing without a label.
    void UpdateLabel(const std::string& text);
    /// Shows the words for a cloud operation, to check the overlay's looks.
    void TestLabel();

private:
    Ref<Label> _titleLabel;
};

}  // namespace zemlin
