#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/input/PointerListener.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A plain button that starts the log-in to the social network and counts it as done once it has started.
class FacebookLoginButtonOffline : public Component, public PointerListener {
public:
    static void Describe(TypeBuilder<FacebookLoginButtonOffline>& type);

private:
    void OnClick() override;
};

}  // namespace zemlin
