#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/input/PointerListener.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
}  // namespace engine

namespace zemlin {

/// Recommends the game to the player's friends on the social network; a logged-out player is asked to log in first.
class FacebookInviteButton : public Component, public PointerListener {
public:
    static void Describe(TypeBuilder<FacebookInviteButton>& type);

private:
    void WhenEnabled() override;
    void OnClick() override;

    static void CountLogIn(bool loggedIn);

    Ref<Label> _recommendLabel;
};

}  // namespace zemlin
