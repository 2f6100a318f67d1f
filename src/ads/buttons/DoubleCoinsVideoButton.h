#pragma once

#include "ads/DoubleCoinsVideo.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

/// The coin-bonus offer as a button, whose title tells whether the payout reached the cap.
class DoubleCoinsVideoButton : public DoubleCoinsVideo {
public:
    static void Describe(TypeBuilder<DoubleCoinsVideoButton>& type);

    void Setup(DoubleCoinsVideoPayload payload) override;
    void SetCoinVisualValue(int coins) override;
    /// Bound to its button.
    void OnClick();

private:
    void Dress();

    Ref<Sprite> _bigFill;
    Ref<Sprite> _smallFill;
    Ref<Sprite> _bigOverlay;
    Ref<Sprite> _smallOverlay;
    Ref<Label> _title;
    Ref<Label> _subtitle;
};

}  // namespace zemlin
