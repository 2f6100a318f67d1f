#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ads/AdCacheSlots.h"
#include "ads/AdLocations.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The simulated provider's ad: the whole screen in a plain box, an interstitial until it is closed, a video that
/// counts down five seconds and pays only if it runs out.
class DebugAdGUI : public Component {
public:
    static void Describe(TypeBuilder<DebugAdGUI>& type);

    static constexpr int DEFAULT_CLOSE_BUTTON_SIZE = 60;  ///< Pixels.
    static constexpr float VIDEO_LENGTH = 5;              ///< Seconds of real time.
    static constexpr int DEFAULT_TEXT_FONT_SIZE = 20;     ///< Pixels.

    Event<> finishedWatchingVideo;
    Event<AdType> dismissedAd;

    void ShowInterstitial(const AdCacheSlotInfo& slot, const AdLocationInfo& location, std::string text);
    void ShowVideo(const AdCacheSlotInfo& slot, const AdLocationInfo& location, std::string text);
    void SetGuiProperties(int closeButtonSize, int fontSize);

    bool isShowing() const { return _showInterstitial || _showVideo; }
    float timeLeftForVideo() const { return _timeLeftForVideo; }

    const AdCacheSlotInfo* adCacheSlotInfo = &AdCacheSlots::UNDETERMINED_SLOT;
    const AdLocationInfo* adLocationInfo = &AdLocations::UNDETERMINED_LOCATION;

private:
    /// How the text of a box looks. The box's background is a plain colour, if it has one.
    struct TextStyle {
        int fontSize = DEFAULT_TEXT_FONT_SIZE;
        Color textColor = Color::WHITE;
        std::optional<Color> background;
    };

    void WhenCreated() override;
    void WhenDestroyed() override;
    void Draw();
    bool CloseButton() const;
    static void DrawBox(const TextStyle& style, std::string_view text);

    bool _showInterstitial = false;
    bool _showVideo = false;
    std::string _adProvider;  ///< Shown after "from".
    float _timeLeftForVideo = 0;
    int _closeButtonSize = DEFAULT_CLOSE_BUTTON_SIZE;
    TextStyle _interstitialGuiStyle;
    TextStyle _videoGuiStyle;
};

}  // namespace zemlin
