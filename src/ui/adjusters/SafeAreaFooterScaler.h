#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Lifts the footer's items above the strip at the bottom of a phone that the system keeps for itself.
class SafeAreaFooterScaler : public Component {
public:
    static void Describe(TypeBuilder<SafeAreaFooterScaler>& type);

    std::vector<Ref<Transform>> footerItems;

private:
    void WhenStarted() override;

    bool _hasOffsetButtons = false;
};

}  // namespace zemlin
