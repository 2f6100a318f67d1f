#pragma once

#include "ui/layout/Layout.h"

namespace zemlin {

ENGINE_ENUM(VerticalAlignment, Center, Up, Down);

/// Stacks its object's active children one above the other: centred on y = 0, hanging from it, or standing on it.
class VerticalLayout : public Layout {
public:
    static void Describe(TypeBuilder<VerticalLayout>& type);

    VerticalAlignment alignment = VerticalAlignment::Center;

private:
    void Align_Internal() override;
    void Arrange();
    void AutosizeWidget();
};

}  // namespace zemlin
