#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Holds the one letter that every daily-letter pickup on the track shows, and hands it to them.
class DailyLetterPickupManager : public Component {
public:
    /// Made on first use.
    static Ref<DailyLetterPickupManager> Instance() {
        // TODO(hunts): make it on its own object under the dynamic root
        return nullptr;
    }

    char Letter() const { return letter; }
    /// Takes the letter that the word hunt looks for now, and shows it on every pickup.
    void UpdateLetter() {
        // TODO(hunts): take the word hunt's next letter and tell the pickups
    }

    char letter = '\0';
};

}  // namespace zemlin
