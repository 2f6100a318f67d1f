#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
}  // namespace engine

namespace zemlin {

/// The footer of the friends screen: its titles in the player's language, and the collect button for those allowed it.
class FriendsFooter : public Component {
public:
    static void Describe(TypeBuilder<FriendsFooter>& type);

private:
    void WhenEnabled() override;

    Ref<Label> _menuLabel;
    Ref<Label> _collectLabel;
    Ref<Label> _highScoreLabel;
    Ref<Label> _tournamentLabel;
    Ref<SceneObject> _collectButton;
};

}  // namespace zemlin
