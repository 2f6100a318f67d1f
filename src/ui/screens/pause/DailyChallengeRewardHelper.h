#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
}  // namespace engine

namespace zemlin {

class Layout;

/// What today's word pays, on the pause screen: a picture of the prize, its amount or name, and a tick once found.
class DailyChallengeRewardHelper : public Component {
public:
    static void Describe(TypeBuilder<DailyChallengeRewardHelper>& type);

    void Refresh();

private:
    Ref<Layout> _rewardLayout;
    Ref<SceneObject> _coinIcon;
    Ref<SceneObject> _checkMark;
    Ref<Label> _rewardLabel;
    Ref<SceneObject> _3BagsReward;
    Ref<SceneObject> _6BagsReward;
    Ref<SceneObject> _mysteryBoxReward;
    Ref<SceneObject> _superMysteryBoxReward;
};

}  // namespace zemlin
