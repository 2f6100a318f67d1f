#pragma once

// The pickers of the game: the default one, one for each kind of event pickup, and one for testing. They differ only
// in their row of the picker table and in whether they choose and let the pass go on.

#include "powerups/pickups/BasePicker.h"

namespace zemlin {

class DefaultPicker final : public BasePicker {
public:
    void Add(PickupManager& pickupManager) override { AddProtected(pickupManager, PickerType::Default); }
    bool UpdatePicker() override;
    std::string_view ClassName() const override { return "DefaultPicker"; }
};

/// Ends the pass whenever it chooses, so it goes last.
class LetterHuntDailyPicker final : public BasePicker {
public:
    void Add(PickupManager& pickupManager) override { AddProtected(pickupManager, PickerType::LetterHuntDaily); }
    bool UpdatePicker() override;
    std::string_view ClassName() const override { return "LetterHuntDailyPicker"; }
};

class TokenHuntPicker final : public BasePicker {
public:
    void Add(PickupManager& pickupManager) override { AddProtected(pickupManager, PickerType::TokenHunt); }
    bool UpdatePicker() override;
    std::string_view ClassName() const override { return "TokenHuntPicker"; }
};

class SuperMysteryBoxPicker final : public BasePicker {
public:
    void Add(PickupManager& pickupManager) override { AddProtected(pickupManager, PickerType::SuperMysteryBox); }
    bool UpdatePicker() override;
    std::string_view ClassName() const override { return "SuperMysteryBoxPicker"; }
};

class MysteryPowerupPicker final : public BasePicker {
public:
    void Add(PickupManager& pickupManager) override { AddProtected(pickupManager, PickerType::MysteryPowerUp); }
    bool UpdatePicker() override;
    std::string_view ClassName() const override { return "MysteryPowerupPicker"; }
};

class LetterHuntCharacterPicker final : public BasePicker {
public:
    void Add(PickupManager& pickupManager) override { AddProtected(pickupManager, PickerType::LetterHuntCharacter); }
    bool UpdatePicker() override;
    std::string_view ClassName() const override { return "LetterHuntCharacterPicker"; }
};

/// Spawns and lets no other picker have a turn.
class XTestPicker final : public BasePicker {
public:
    void Add(PickupManager& pickupManager) override { AddProtected(pickupManager, PickerType::XTest); }
    bool UpdatePicker() override;
    std::string_view ClassName() const override { return "XTestPicker"; }

    bool MakeManyAndDontLetOtherPickersHaveATurn();
    /// Counts the points that it spawned on, forced ones aside.
    bool TestToJustMake5();
    int TotalSpawnByThisPicker() const { return _temp_totalSpawnByThisPicker; }

private:
    int _temp_totalSpawnByThisPicker = 0;
};

}  // namespace zemlin
