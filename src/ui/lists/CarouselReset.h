#pragma once

#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Panel;
class SceneObject;
}  // namespace engine

namespace zemlin {

class CenterOnChild;

/// Brings a carousel back to its start before it is filled again: the strip of items to x 0, the clipping panel
/// unscrolled with any glide still under way dropped, and nothing selected. Each part may be absent.
void ResetCarousel(const Ref<SceneObject>& strip, const Ref<Panel>& panel, const Ref<CenterOnChild>& centerer);

}  // namespace zemlin
