/*
 * Offers one randomly drawn item through two buttons that differ in their flags and multiplier.
 * Creation makes the payloads first and then a button for each anchor. Show draws a new item and
 * hands it to the existing buttons, so nothing is spawned again.
 */
#include "ui/popups/welcomeback/BonusOfferBox.h"

#include <algorithm>

#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "meta/rewards/WelcomeBackRewardItemButton.h"
#include "meta/rewards/WelcomeBackRewardManager.h"

namespace zemlin {

ENGINE_REGISTER(BonusOfferBox);

void BonusOfferBox::Describe(TypeBuilder<BonusOfferBox>& type) {
    type.Base<WelcomeBackRewardPopupBox>()
        .Field("_bonusOfferGo", &BonusOfferBox::_bonusOfferGo)
        .Field("_bonusOfferTitleLabel", &BonusOfferBox::_bonusOfferTitleLabel)
        .Field("_bonusOfferOrLabel", &BonusOfferBox::_bonusOfferOrLabel)
        .Field("_buttonParents", &BonusOfferBox::_buttonParents);
}

void BonusOfferBox::WhenCreated() {
    // SpawnButtons assigns by index, so the slots must exist beforehand.
    _spawnedButtons.resize(_buttonParents.size());
    CreatePayloads();
    SpawnButtons();
}

void BonusOfferBox::CreatePayloads() {
    // One draw serves both payloads, so the two options offer the same item.
    const WelcomeBackRewardItem item = WelcomeBackRewardManager::GetRandomBonusOfferItem();
    // The order matters: the video option must stay at BONUS_OFFER_AD_ITEM_INDEX.
    _buttonPayloads = {MakePayload(item, true, true, AD_ITEM_OFFER_MULTIPLIER), MakePayload(item, false, false, 1)};
}

void BonusOfferBox::SpawnButtons() {
    // A template with more anchors than payloads leaves the extra ones empty.
    const size_t count = std::min(_buttonParents.size(), _buttonPayloads.size());
    // Three anchors and two payloads give two buttons and an empty third slot; one anchor gives
    // the video option alone.
    for (size_t i = 0; i < count; ++i) {
        _spawnedButtons[i] = SpawnButton(_welcomeBackRewardItemButtonPrefab, _buttonParents[i]);
        if (_spawnedButtons[i]) {
            _spawnedButtons[i]->Setup(_buttonPayloads[i]);
        }
    }
}

void BonusOfferBox::Show() {
    if (_bonusOfferGo) {
        _bonusOfferGo->SetActive(true);
    }
    if (_bonusOfferOrLabel) {
        _bonusOfferOrLabel->SetText(Strings::Get(StringID::OR));
    }
    if (_bonusOfferTitleLabel) {
        _bonusOfferTitleLabel->SetText(Strings::Get(StringID::WELCOME_BACK_BONUS_OFFER_TITLE));
    }
    // The buttons hold the payloads themselves, which keep their flags and multipliers and take the new item.
    const WelcomeBackRewardItem item = WelcomeBackRewardManager::GetRandomBonusOfferItem();
    // The item is drawn once before the loop, which keeps both buttons alike.
    for (const Ref<WelcomeBackRewardItemButton>& button : _spawnedButtons) {
        if (button) {
            button->UpdateItemValues(item);
        }
    }
}

void BonusOfferBox::Hide() {
    if (_bonusOfferGo) {
        _bonusOfferGo->SetActive(false);
    }
}

std::string BonusOfferBox::GetBonusOfferAdItemDescription() const {
    // Needs CreatePayloads to have run, as the entry is read without a check.
    return GetDescriptionOfItem(*_buttonPayloads[BONUS_OFFER_AD_ITEM_INDEX]);
}

}  // namespace zemlin
