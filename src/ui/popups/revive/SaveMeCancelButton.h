#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class SaveMePopup;

/// Declines the revive offer and so ends the run. While a revival video plays it takes the player back to the offer
/// instead, and in the offer's first second it does nothing, so that a tap meant for the run does not end it.
class SaveMeCancelButton : public Component {
public:
    static void Describe(TypeBuilder<SaveMeCancelButton>& type);

    void OnClick();
    /// Closes the popups down to the offer and ends the run.
    static void CloseSaveMe();

private:
    Ref<SaveMePopup> _saveMePopup;
};

}  // namespace zemlin
