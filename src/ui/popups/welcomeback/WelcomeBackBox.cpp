/*
 * Shows the configured reward on a single button, set up once at creation. Show and Hide then
 * switch the box on and off and leave the button and its payload alone.
 */
#include "ui/popups/welcomeback/WelcomeBackBox.h"

#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "meta/rewards/WelcomeBackRewardItemButton.h"
#include "meta/rewards/WelcomeBackRewardManager.h"
#include "ui/popups/welcomeback/WelcomeBackRewardPopup.h"

namespace zemlin {

ENGINE_REGISTER(WelcomeBackBox);

void WelcomeBackBox::Describe(TypeBuilder<WelcomeBackBox>& type) {
    type.Base<WelcomeBackRewardPopupBox>()
        .Field("_welcomeBackBoxGo", &WelcomeBackBox::_welcomeBackBoxGo)
        .Field("_welcomeBackTitleLabel", &WelcomeBackBox::_welcomeBackTitleLabel)
        .Field("_buttonParent", &WelcomeBackBox::_buttonParent)
        .Field("_welcomeBackRewardPopup", &WelcomeBackBox::_welcomeBackRewardPopup);
}

void WelcomeBackBox::WhenCreated() {
    _spawnedWelcomeBackButton = SpawnButton(_welcomeBackRewardItemButtonPrefab, _buttonParent);
    // Without a button there is nothing to set up; the box can still show its title.
    if (!_spawnedWelcomeBackButton) {
        return;
    }
    const WelcomeBackRewardItem reward{
        WelcomeBackRewardManager::welcomeBackRewardAmount(), WelcomeBackRewardManager::welcomeBackRewardType(), {}};
    // The multiplier of 1 gives the configured amount as it is.
    _spawnedWelcomeBackButton->Setup(MakePayload(reward, true, false, 1));
}

void WelcomeBackBox::Show() {
    if (_welcomeBackBoxGo) {
        _welcomeBackBoxGo->SetActive(true);
    }
    if (_welcomeBackTitleLabel) {
        _welcomeBackTitleLabel->SetText(Strings::Get(StringID::WELCOME_BACK_REWARD_TITLE));
    }
}

void WelcomeBackBox::Hide() {
    if (_welcomeBackBoxGo) {
        _welcomeBackBoxGo->SetActive(false);
    }
}

std::string WelcomeBackBox::GetWelcomeBackItemDescription() const {
    // Asks the manager instead of the button's payload, so it works even if no button was spawned.
    return GetDescriptionOfItem(WelcomeBackRewardManager::welcomeBackRewardType(),
                                WelcomeBackRewardManager::welcomeBackRewardAmount());
}

}  // namespace zemlin
