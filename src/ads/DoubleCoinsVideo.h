#pragma once

#include "engine/runtime/Delegate.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

struct CelebrationReward;

/// What the coin-bonus offer pays, and what runs when the video has been watched to its end.
struct DoubleCoinsVideoPayload {
    int coinAmount = 0;
    /// The game-over screen pays the coins in here.
    Callback<> onWatchVideo;
};

/// The game-over screen's offer to pay the run's coins again for a rewarded video, as a banner or as a button. The
/// screen decides whether to offer it and what it pays; the widget shows the offer and starts the video, whose
/// payout runs only when it was watched to its end.
class DoubleCoinsVideo : public Component {
public:
    static void Describe(TypeBuilder<DoubleCoinsVideo>& type);

    static constexpr char DOUBLE_COINS_VIDEO_PAYOUT_CAP_KEY[] = "DoubleCoinsVideoPayoutCap";
    static constexpr int DEFAULT_CAP = 3000;

    /// After a watched video, for analytics. The reward is not queued for the celebration.
    static inline constinit Event<Shared<CelebrationReward>> onDoubleCoinsReceived;

    /// The most that one bonus pays; a downloaded value below 1 means no cap.
    static int payoutCap();

    virtual void Setup(DoubleCoinsVideoPayload payload) = 0;
    /// The coins that the offer shows, which may differ from the payout while the screen counts up.
    virtual void SetCoinVisualValue(int coins);
    void WatchVideo();

protected:
    /// The offer's words, with the coins in the palette's sun colour.
    static std::string CoinText(int coins);

    DoubleCoinsVideoPayload _payload;
    int _amount = 0;

private:
    void Payout();
};

}  // namespace zemlin
