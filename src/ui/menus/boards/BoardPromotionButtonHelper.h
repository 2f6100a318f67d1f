#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The button that opens the board promotion popup.
class BoardPromotionButtonHelper : public Component {
public:
    static void Describe(TypeBuilder<BoardPromotionButtonHelper>& type);

    void BoardPromotionButtonClicked();
};

}  // namespace zemlin
