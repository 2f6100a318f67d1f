#pragma once

#include "engine/reflect/Described.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

struct SlideIn;

/// The base of every banner that slides down from the top. The controller keeps one of each kind and hands it the
/// requests of its kind, one at a time; the banner reports back through `UIScreenController::ReadyForNextSlide`
/// once it has slid out and waited.
class UISlideIn : public Component {
public:
    static void Describe(TypeBuilder<UISlideIn>& type);

    /// Shows the request.
    virtual void SetupSlideIn(const SlideIn& slideIn);
    /// Prepares what the banner needs before its first showing.
    virtual Routine PreloadSlideIn();
};

}  // namespace zemlin
