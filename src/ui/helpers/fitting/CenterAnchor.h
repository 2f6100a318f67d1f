#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Puts its object half way up the interface once, at start.
class CenterAnchor : public Component {
public:
    static void Describe(TypeBuilder<CenterAnchor>& type);

    bool hasInited = false;
    bool useY = false;

private:
    void WhenStarted() override;
};

}  // namespace zemlin
