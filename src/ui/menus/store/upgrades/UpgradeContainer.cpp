/*
 * Fills one upgrade row from the catalogue and the save, sells the upgrade and pulses the box of
 * the next tier. Setup stores the payload and chooses the consumable or the permanent form;
 * Refresh and a finished purchase run it again with that payload. The permanent form builds its
 * tier boxes once and then only restyles them. EachFrame compares the coins with the stored price
 * and either scales the boxes by the shared clock or puts them back to normal size.
 */
#include "ui/menus/store/upgrades/UpgradeContainer.h"

#include <cmath>

#include "analytics/Flurry.h"
#include "data/catalogues/Upgrades.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widgets.h"
#include "save/facades/InventorySave.h"
#include "save/purchase/PurchaseHandler.h"
#include "ui/colors/ColorData.h"
#include "ui/layout/Layout.h"
#include "ui/menus/store/upgrades/UpgradeButtonHelper.h"
#include "ui/menus/store/upgrades/UpgradeTierHelper.h"

namespace zemlin {

ENGINE_REGISTER(UpgradeContainer);

namespace {

/// What each purchase reports, and whether it names the new tier.
struct PurchaseReport {
    UpgradeType type;
    const char* event;
    bool withTier;
};

// A type without a row here is sold without a report.
const PurchaseReport PURCHASE_REPORTS[] = {
    {UpgradeType::hoverboard, "Boost Hoverboard purchased", false},
    {UpgradeType::headstart2000, "Boost Headstart2000 purchased", false},
    {UpgradeType::scorebooster, "Boost Scorebooster purchased", false},
    {UpgradeType::jetpack, "Boost jetpack purchased", true},
    {UpgradeType::supersneakers, "Boost supersneakers purchased", true},
    {UpgradeType::coinmagnet, "Boost Coinmagnet purchased", true},
    {UpgradeType::doubleMultiplier, "Boost 2x multiplier purchased", true},
};

constexpr float HALF_ALPHA = 0.5f;

// Null when the catalogue has no entry for the type. Setup then leaves the icon, name and
// description as they are, and shows no price for a consumable and 0 for a permanent upgrade.
const Upgrade* EntryOf(UpgradeType type) {
    const auto entry = Upgrades::upgrades().find(type);
    return entry == Upgrades::upgrades().end() ? nullptr : &entry->second;
}

}  // namespace

void UpgradeContainer::Describe(TypeBuilder<UpgradeContainer>& type) {
    type.Base<Component>()
        .Field("_upgradeIcon", &UpgradeContainer::_upgradeIcon)
        .Field("_background", &UpgradeContainer::_background)
        .Field("_iconValue", &UpgradeContainer::_iconValue)
        .Field("_header", &UpgradeContainer::_header)
        .Field("_description", &UpgradeContainer::_description)
        .Field("_buttonHelper", &UpgradeContainer::_buttonHelper)
        .Field("_tierLayout", &UpgradeContainer::_tierLayout)
        .Field("_originalTierHelper", &UpgradeContainer::_originalTierHelper)
        .Field("_buyableTierAnimationCurve", &UpgradeContainer::_buyableTierAnimationCurve)
        .Handler("ButtonClicked", &UpgradeContainer::ButtonClicked);
}

void UpgradeContainer::Setup(const UpgradePayload& payload) {
    _payload = payload;
    _hasPayload = true;
    SetupColors();
    const UpgradeType type = payload.upgradeType;
    const Upgrade* entry = EntryOf(type);
    if (entry) {
        if (_upgradeIcon) {
            _upgradeIcon->SetSpriteName(entry->iconNameMenu);
            // Follows the sprite change, so that the size is taken from the new sprite.
            _upgradeIcon->UseNaturalSize();
        }
        if (_header) {
            _header->SetText(Strings::Get(entry->name));
        }
        if (_description) {
            _description->SetText(Strings::Get(entry->description));
        }
    }
    UpgradeButtonHelper::UpgradeButtonPayload button;
    if (Upgrades::IsConsumable(type)) {
        if (_tierLayout) {
            _tierLayout->Owner().SetActive(false);
        }
        if (_iconValue) {
            _iconValue->SetText(std::to_string(InventorySave::GetAmount(type)));
        }
        // A consumable has no tiers to climb, so its price is always the one for tier 0. _price
        // stays untouched, as only the pulse of the tier boxes needs it.
        button.buttonText = entry ? std::to_string(entry->GetPriceToIncreaseTier(0)) : std::string();
    } else if (Upgrades::IsPermanent(type)) {
        if (_tierLayout) {
            _tierLayout->Owner().SetActive(true);
        }
        if (_iconValue) {
            _iconValue->SetText("");
        }
        // Has to run before either tier setup below, as both only loop over the boxes that this
        // call creates.
        LoadTierSection();
        if (Upgrades::IsCompleted(type)) {
            button.buttonText = Strings::Get("UPGRADES_UPGRADE_COMPLETED");
            button.isComplete = true;
            SetupCompleteTierBoxes(type);
        } else {
            // Kept in a field because EachFrame compares it with the player's coins to decide on
            // the pulse.
            _price = entry ? entry->GetPriceToIncreaseTier(InventorySave::GetTier(type)) : 0;
            button.buttonText = std::to_string(_price);
            SetupNormalTierBoxes(type);
        }
    }
    if (_buttonHelper) {
        _buttonHelper->Setup(button);
    }
}

void UpgradeContainer::Refresh() {
    if (_hasPayload) {
        Setup(_payload);
    }
}

void UpgradeContainer::SetupColors() {
    const Ref<ColorData> colors = ColorData::instance();
    if (_header) {
        _header->SetColor(colors->sun);
        _header->SetEffectColor(colors->shadow);
    }
    if (_description) {
        _description->SetColor(colors->white);
        _description->SetEffectColor(colors->shadow);
    }
    if (_background) {
        _background->SetColor(colors->iron);
    }
}

void UpgradeContainer::LoadTierSection() {
    // The boxes are made once: a later Setup finds the list filled and returns here, so refreshing
    // a row adds no further copies.
    if (!_tierHelpers.empty() || !_originalTierHelper || !_tierLayout) {
        return;
    }
    // The box from the prefab serves as the first, and the loop starts at 1 to add five copies,
    // six boxes in all. A copy without the helper component is left out, so the list can be
    // shorter than TIER_BOXES.
    _tierHelpers.push_back(_originalTierHelper);
    for (int box = 1; box < TIER_BOXES; ++box) {
        const Ref<SceneObject> copy = Widgets::AddCopy(_tierLayout->Owner(), &_originalTierHelper->Owner());
        if (const Ref<UpgradeTierHelper> helper = copy ? copy->Get<UpgradeTierHelper>() : nullptr) {
            _tierHelpers.push_back(helper);
        }
    }
    _tierLayout->Align();
}

std::string UpgradeContainer::GetUpgradeDurationString(UpgradeType type, bool nextTier) {
    const float duration = nextTier ? Upgrades::GetNextUpgradeDuration(type) : Upgrades::GetUpgradeDuration(type);
    // In the default rounding mode nearbyint takes halves to the even number, so 12.5 seconds
    // shows as 12 and 13.5 as 14.
    return std::to_string(static_cast<int>(std::nearbyint(duration))) + Strings::Get("TIME_SHORTFORM_SECONDS");
}

// Box indices count from 0, so the box whose index equals the tier is the next one to buy. At tier
// 2, box 0 is active without text, box 1 is active with the current duration at half alpha, box 2
// shows the next duration, and boxes 3 to 5 are empty slots. At tier 0 no box is active.
void UpgradeContainer::SetupNormalTierBoxes(UpgradeType type) {
    const Ref<ColorData> colors = ColorData::instance();
    const int tier = InventorySave::GetTier(type);
    for (int box = 0; box < static_cast<int>(_tierHelpers.size()); ++box) {
        UpgradeTierHelper::UpgradeTierPayload payload{
            ._labelColor = colors->white,
            ._labelEffectColor = colors->shadow,
        };
        if (box == tier) {
            payload.tierSpriteName = "upgrade_tier";
            payload.tierText = GetUpgradeDurationString(type, true);
        } else if (box == tier - 1) {
            payload.tierSpriteName = "upgrade_tier_active";
            payload.tierText = GetUpgradeDurationString(type, false);
            payload._labelColor.a = HALF_ALPHA;
            payload._labelEffectColor.a = HALF_ALPHA;
        } else if (box < tier - 1) {
            payload.tierSpriteName = "upgrade_tier_active";
        } else {
            payload.tierSpriteName = "upgrade_tier_slot";
        }
        _tierHelpers[box]->Setup(payload);
    }
}

void UpgradeContainer::SetupCompleteTierBoxes(UpgradeType type) {
    const Ref<ColorData> colors = ColorData::instance();
    for (std::size_t box = 0; box < _tierHelpers.size(); ++box) {
        // Only the last box carries a duration; the others get an empty text, which clears what
        // they showed before completion.
        const bool last = box + 1 == _tierHelpers.size();
        _tierHelpers[box]->Setup({
            .tierText = last ? GetUpgradeDurationString(type, true) : std::string(),
            .tierSpriteName = "upgrade_tier_completed",
            ._labelColor = colors->mahogany,
            ._labelEffectColor = colors->shadow,
        });
    }
}

void UpgradeContainer::EachFrame() {
    if (!_hasPayload || !_payload.getAnimationTime || _tierHelpers.empty()) {
        return;
    }
    // Checked on every frame, so the pulse starts or stops as soon as the coins cross the price,
    // wherever they were earned or spent. The -1 that _price starts with never counts as
    // affordable.
    if (_price >= 0 && InventorySave::coins() >= _price) {
        SetAnimationTime(_payload.getAnimationTime());
    } else {
        ResetAnimation();
    }
}

void UpgradeContainer::SetAnimationTime(float seconds) {
    // The period of 2 seconds is mapped onto the curve's range from 0 to 1. At 5 seconds the phase
    // is 1 and the curve is read at 0.5; a value of 0.8 there gives a scale of 1.2.
    const float phase = std::fmod(seconds, PULSE_PERIOD);
    const float value = _buyableTierAnimationCurve.Evaluate(phase * 0.5f);
    const int tier = InventorySave::GetTier(_payload.upgradeType);
    for (int box = 0; box < static_cast<int>(_tierHelpers.size()); ++box) {
        // The other boxes are set to 1 each time, so after a purchase the box that has just been
        // bought does not keep its last pulse size. When the tier lies past the last box, none
        // pulses.
        _tierHelpers[box]->SetScale(box == tier ? 1 + PULSE_GROWTH * value : 1);
    }
}

void UpgradeContainer::ResetAnimation() {
    for (const Ref<UpgradeTierHelper>& box : _tierHelpers) {
        box->SetScale(1);
    }
}

void UpgradeContainer::ButtonClicked() {
    // Further clicks are dropped until OnPurchased or OnPurchaseFailed clears the flag, so one row
    // has at most one purchase running.
    if (_purchaseInProgress || !_hasPayload) {
        return;
    }
    // Set before the call, so that a result delivered from inside PurchaseUpgrade still clears the
    // flag afterwards.
    _purchaseInProgress = true;
    PurchaseHandler::Instance().PurchaseUpgrade(_payload.upgradeType, {this, &UpgradeContainer::OnPurchased},
                                                {this, &UpgradeContainer::OnPurchaseFailed});
}

void UpgradeContainer::OnPurchased() {
    const UpgradeType type = _payload.upgradeType;
    for (const PurchaseReport& report : PURCHASE_REPORTS) {
        if (report.type != type) {
            continue;
        }
        if (report.withTier) {
            // Read after the purchase, so the report carries the tier just reached, not the one it
            // was bought from.
            Flurry::LogEventWithAParameter(report.event, "Tier", std::to_string(InventorySave::GetTier(type)));
        } else {
            Flurry::LogEvent(report.event);
        }
    }
    _purchaseInProgress = false;
    // Brings the amount, price, tier boxes and button up to date with the save.
    Setup(_payload);
}

}  // namespace zemlin
