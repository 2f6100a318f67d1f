#pragma once

#include "ui/UIScreen.h"

namespace zemlin {

/// An invisible control on the front screen's high score that opens the support page after a few taps. The taps
/// add up however far apart they come, until the page opens.
class HiddenSecretButton : public UIScreen {
public:
    static void Describe(TypeBuilder<HiddenSecretButton>& type);

    static constexpr int STANDARD_NUMBER_OF_CLICKS_TO_OPEN = 3;
    static constexpr int DEBUG_NUMBER_OF_CLICKS_TO_OPEN = 1;

    void OnClick();

    int taps() const { return _taps; }

private:
    int _taps = 0;
};

}  // namespace zemlin
