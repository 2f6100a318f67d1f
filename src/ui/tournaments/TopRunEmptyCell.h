#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace zemlin {

/// A tinted placeholder under a rank that nobody has reached.
class TopRunEmptyCell : public Component {
public:
    static void Describe(TypeBuilder<TopRunEmptyCell>& type);

    /// `rank` is one-based.
    void InitCell(int rank);

    Ref<Sprite> background;
};

}  // namespace zemlin
