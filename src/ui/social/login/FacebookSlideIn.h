#pragma once

#include "engine/runtime/Delegate.h"
#include "foundation/UsingEngine.h"
#include "ui/slideins/SlideIn.h"

namespace zemlin {

/// Queues the banner that tells how a log-in to the social network went; `onShown` runs once it has shown.
void QueueFacebookSlideIn(FacebookSlideInState state, Callback<> onShown = {});

}  // namespace zemlin
