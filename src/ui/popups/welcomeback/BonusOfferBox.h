#pragma once

#include <string>
#include <vector>

#include "ui/popups/welcomeback/WelcomeBackRewardPopupBox.h"

namespace engine {
class Label;
}  // namespace engine

namespace zemlin {

/// A bonus of one item drawn at random each time the box shows, offered twice side by side: four times over for a
/// video, or once for free.
class BonusOfferBox : public WelcomeBackRewardPopupBox {
public:
    static void Describe(TypeBuilder<BonusOfferBox>& type);

    /// The payload of the video option.
    static constexpr int BONUS_OFFER_AD_ITEM_INDEX = 0;
    /// How many times over the video option gives the item.
    static constexpr int AD_ITEM_OFFER_MULTIPLIER = 4;

    void Show() override;
    void Hide() override;

    /// The video option, for analytics.
    std::string GetBonusOfferAdItemDescription() const;

    const std::vector<Ref<WelcomeBackRewardItemButton>>& spawnedButtons() const { return _spawnedButtons; }

private:
    void WhenCreated() override;
    void CreatePayloads();
    void SpawnButtons();

    Ref<SceneObject> _bonusOfferGo;
    Ref<Label> _bonusOfferTitleLabel;
    Ref<Label> _bonusOfferOrLabel;
    std::vector<Ref<Transform>> _buttonParents;  ///< One for each payload, at most.
    std::vector<Ref<WelcomeBackRewardItemButton>> _spawnedButtons;
    std::vector<Shared<WelcomeBackRewardItemPayload>> _buttonPayloads;
};

}  // namespace zemlin
