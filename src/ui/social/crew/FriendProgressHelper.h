#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
class Slider;
class Sprite;
}  // namespace engine

namespace zemlin {

/// How full a helper's coin pouch is: a count of the friend's games towards the next collection, and a bar.
class FriendProgressHelper : public Component {
public:
    static void Describe(TypeBuilder<FriendProgressHelper>& type);

    /// Where the coins that a collection pays rise from.
    Vec3 GetCoinPouchGlobalPosition() const;

    Ref<Label> label;
    Ref<Slider> slider;  ///< 0 to 1.
    Ref<Sprite> coinPouch;
};

}  // namespace zemlin
