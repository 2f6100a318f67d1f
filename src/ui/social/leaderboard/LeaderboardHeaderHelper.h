#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

/// The title row of a leaderboard's block of friends, one per network.
class LeaderboardHeaderHelper : public Component {
public:
    static void Describe(TypeBuilder<LeaderboardHeaderHelper>& type);

    void Setup(const std::string& text, Color backgroundColor);

private:
    Ref<Label> _label;
    Ref<Sprite> _background;
};

}  // namespace zemlin
