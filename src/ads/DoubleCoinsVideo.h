#pragma once

#include "engine/runtime/Delegate.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
}  // namespace engine

namespace zemlin {

/// What the coin-bonus offer pays, and what runs when the video has been watched to its end.
struct DoubleCoinsVideoPayload {
    int coinAmount = 0;
    Callback<> onWatchVideo;
};

/// The game-over screen's offer of a coin bonus for a rewarded video. Its button shows the video at the game-over
/// coin-bonus location; the payload's action runs once, and only when the video was watched to its end.
class DoubleCoinsVideo : public Component {
public:
    static void Describe(TypeBuilder<DoubleCoinsVideo>& type);

    static constexpr char PAYOUT_CAP_KEY[] = "DoubleCoinsVideoPayoutCap";
    static constexpr int DEFAULT_PAYOUT_CAP = 3000;

    /// The most that one bonus pays; a downloaded value below 1 means no cap.
    static int payoutCap();

    void Setup(DoubleCoinsVideoPayload payload);
    /// The coins that its button shows, which may differ from the payout while the screen counts up.
    void SetCoinVisualValue(int coins);
    /// Bound to its button.
    void WatchVideo();

private:
    void Payout();

    Ref<Label> _coinLabel;
    DoubleCoinsVideoPayload _payload;
    bool _paid = false;
};

}  // namespace zemlin
