#pragma once

#include "ui/buttons/UIBasicButton.h"

namespace zemlin {

/// A button for trying out the mystery box's reveal: each press queues a free box, or two with `doubleBox`.
class MystBoxButtonTest : public UIBasicButton {
public:
    static void Describe(TypeBuilder<MystBoxButtonTest>& type);

    void Send() override;

    bool doubleBox = false;
};

}  // namespace zemlin
