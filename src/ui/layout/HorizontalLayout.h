#pragma once

#include "ui/layout/Layout.h"

namespace zemlin {

ENGINE_ENUM(HorizontalAlignment, Center, Left, Right);

/// Places its object's active children side by side: centred on x = 0, starting there, or ending there.
class HorizontalLayout : public Layout {
public:
    static void Describe(TypeBuilder<HorizontalLayout>& type);

    HorizontalAlignment alignment = HorizontalAlignment::Center;

private:
    void Align_Internal() override;
    void Arrange();
    void AutosizeWidget();
};

}  // namespace zemlin
