#pragma once

#include <string>

#include "ui/popups/welcomeback/WelcomeBackRewardPopupBox.h"

namespace engine {
class Label;
}  // namespace engine

namespace zemlin {

class WelcomeBackRewardPopup;

/// The reward for coming back: one item, the type and amount that the settings give, taken for a video.
class WelcomeBackBox : public WelcomeBackRewardPopupBox {
public:
    static void Describe(TypeBuilder<WelcomeBackBox>& type);

    void Show() override;
    void Hide() override;

    /// The configured reward, for analytics.
    std::string GetWelcomeBackItemDescription() const;

    const Ref<WelcomeBackRewardItemButton>& spawnedWelcomeBackButton() const { return _spawnedWelcomeBackButton; }

private:
    void WhenCreated() override;

    Ref<SceneObject> _welcomeBackBoxGo;
    Ref<Label> _welcomeBackTitleLabel;
    Ref<Transform> _buttonParent;
    Ref<WelcomeBackRewardItemButton> _spawnedWelcomeBackButton;
    Ref<WelcomeBackRewardPopup> _welcomeBackRewardPopup;
};

}  // namespace zemlin
