#pragma once

#include "engine/widgets/Label.h"
#include "foundation/UsingEngine.h"
#include "ui/popups/UIPopup.h"

namespace zemlin {

class CountdownPopupManager;

/// Shows the resume count: a "starting" line over a number of seconds that swells through each second. It closes
/// when the count ends, and stops the count when it is closed first.
class CountdownPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<CountdownPopup>& type);

    /// The seconds' number grows to this much more than its own size by the end of each second.
    static constexpr float COUNTDOWN_SWELL = 0.5f;

    void Init() override;
    void Show() override;
    void Hide() override;
    bool ShouldShowTopBar() const override { return false; }
    /// Goes to the pause screen, which stops the count, rather than only closing.
    void BackButtonPressed() override;

private:
    void EachFrame() override;
    void OnCountdownEnded();
    void ClearLabels();

    Ref<Label> _countdownStartingLabel;
    Ref<Label> _countdownLabel;
    Vec3 _cachedCountdownLabelScale{0};
    CountdownPopupManager* _countdownPopupManager = nullptr;
};

}  // namespace zemlin
