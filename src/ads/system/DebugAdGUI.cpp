#include "ads/system/DebugAdGUI.h"

#include <limits>

#include <fmt/core.h>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Display.h"
#include "engine/render/debug/DebugGui.h"
#include "engine/scene/Time.h"

namespace zemlin {
namespace {

constexpr Color INTERSTITIAL_TINT{1, 0.92f, 0.016f, 1};  // Yellow.
constexpr Color VIDEO_TINT{0, 1, 0, 1};                  // Green.
constexpr Color INTERSTITIAL_BACKGROUND{0, 0, 0, 0.88f};

}  // namespace

ENGINE_REGISTER(DebugAdGUI);

void DebugAdGUI::Describe(TypeBuilder<DebugAdGUI>& type) {
    type.Base<Component>().Field("_closeButtonSize", &DebugAdGUI::_closeButtonSize);
}

void DebugAdGUI::WhenCreated() {
    DebugGui::OnGui().Add(this, &DebugAdGUI::Draw);
}

void DebugAdGUI::WhenDestroyed() {
    DebugGui::OnGui().Remove(this, &DebugAdGUI::Draw);
}

void DebugAdGUI::ShowInterstitial(const AdCacheSlotInfo& slot, const AdLocationInfo& location, std::string text) {
    _showInterstitial = true;
    _showVideo = false;
    _adProvider = std::move(text);
    adCacheSlotInfo = &slot;
    adLocationInfo = &location;
}

void DebugAdGUI::ShowVideo(const AdCacheSlotInfo& slot, const AdLocationInfo& location, std::string text) {
    _showVideo = true;
    _showInterstitial = false;
    _adProvider = std::move(text);
    adCacheSlotInfo = &slot;
    adLocationInfo = &location;
    _timeLeftForVideo = VIDEO_LENGTH;
}

bool DebugAdGUI::CloseButton() const {
    const auto size = static_cast<float>(_closeButtonSize);
    return DebugGui::ButtonAt(Rect(static_cast<float>(Display::Width()) - size, 0, size, size), "X");
}

void DebugAdGUI::Draw() {
    if (!isShowing()) {
        return;
    }
    const Color tint = DebugGui::Tint();
    const Color background = DebugGui::BackgroundTint();
    const int depth = DebugGui::Depth();
    DebugGui::SetDepth(std::numeric_limits<int>::min());
    const Rect screen(0, 0, static_cast<float>(Display::Width()), static_cast<float>(Display::Height()));
    if (_showInterstitial) {
        DebugGui::SetTint(INTERSTITIAL_TINT);
        DebugGui::SetBackgroundTint(INTERSTITIAL_BACKGROUND);
        DebugGui::BeginArea(screen, "Interstitial from " + _adProvider, GuiStyle::Box);
        DebugGui::End();
        if (CloseButton()) {
            _showInterstitial = false;
            dismissedAd.Raise(AdType::Interstitial);
        }
    } else {
        DebugGui::SetTint(VIDEO_TINT);
        DebugGui::BeginArea(screen, fmt::format("Video from {}\n{:.1f}", _adProvider, _timeLeftForVideo),
                            GuiStyle::Box);
        DebugGui::End();
        _timeLeftForVideo -= Time::UnscaledDelta();
        if (_timeLeftForVideo <= 0) {
            _showVideo = false;
            finishedWatchingVideo.Raise();
            dismissedAd.Raise(AdType::Video);
        } else if (CloseButton()) {
            _showVideo = false;
            dismissedAd.Raise(AdType::Video);
        }
    }
    DebugGui::SetTint(tint);
    DebugGui::SetBackgroundTint(background);
    DebugGui::SetDepth(depth);
}

}  // namespace zemlin
