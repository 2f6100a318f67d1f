#pragma once

namespace zemlin {

enum class UpgradeType : int;

/// The part of the save that holds what the player has to spend and has upgraded.
class InventorySave {
public:
    /// 0 for a type that was never upgraded.
    static int GetTier(UpgradeType type);
};

}  // namespace zemlin
