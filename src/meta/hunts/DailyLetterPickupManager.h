#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class DailyLetterPickup;

/// Holds the one letter that every daily-letter pickup on the track shows, and hands it to them.
class DailyLetterPickupManager : public Component {
public:
    static void Describe(TypeBuilder<DailyLetterPickupManager>& type);

    /// Made on first use, on its own object under the dynamic root.
    static Ref<DailyLetterPickupManager> Instance();

    char Letter() const { return letter; }
    /// Takes the letter that the word hunt looks for now, and shows it on every pickup.
    void UpdateLetter();
    void InitializePickup(DailyLetterPickup& pickup);
    void NotifyPickups();

    char letter = '\0';
    /// Never pruned: destroyed pickups are passed over.
    std::vector<Ref<DailyLetterPickup>> pickups;
};

}  // namespace zemlin
