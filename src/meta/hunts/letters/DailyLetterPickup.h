#pragma once

#include "meta/hunts/letters/LetterPickup.h"

namespace zemlin {

/// The daily word's letter on the track. It shows whichever letter the word hunt looks for next.
class DailyLetterPickup : public LetterPickup {
public:
    static void Describe(TypeBuilder<DailyLetterPickup>& type);

    /// Only reached when called: the pickup follows the manager, not its track object.
    void OnActivate() override;

protected:
    /// Registers with the manager in place of following the track object.
    void WhenCreated() override;
};

}  // namespace zemlin
