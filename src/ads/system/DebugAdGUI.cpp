/*
 * Draws a simulated ad over the whole screen and reports how it ended. `ShowInterstitial` or
 * `ShowVideo` stores what to show, and `Draw`, called through `DebugGui::OnGui`, paints it and
 * ends it on a press of the close button or when the video's time runs out. The GUI settings are
 * shared with other drawing code, so whatever is changed here is put back afterwards.
 */
#include "ads/system/DebugAdGUI.h"

#include <limits>

#include <fmt/core.h>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Display.h"
#include "engine/render/debug/DebugGui.h"
#include "engine/scene/Time.h"

namespace zemlin {
namespace {

constexpr Color YELLOW{1, 0.92f, 0.016f, 1};
constexpr Color GREEN{0, 1, 0, 1};
constexpr Color INTERSTITIAL_BACKGROUND{0, 0, 0, 0.88f};

}  // namespace

ENGINE_REGISTER(DebugAdGUI);

void DebugAdGUI::Describe(TypeBuilder<DebugAdGUI>& type) {
    type.Base<Component>().Field("_closeButtonSize", &DebugAdGUI::_closeButtonSize);
}

// Only the interstitial style gets a background, and that is what makes `DrawBox` choose the boxed
// look for it and the plain one for video.
void DebugAdGUI::WhenCreated() {
    const TextStyle base;
    _interstitialGuiStyle = base;
    _interstitialGuiStyle.textColor = YELLOW;
    _interstitialGuiStyle.background = INTERSTITIAL_BACKGROUND;
    _videoGuiStyle = base;
    _videoGuiStyle.textColor = GREEN;
    DebugGui::OnGui().Add(this, &DebugAdGUI::Draw);
}

void DebugAdGUI::SetGuiProperties(int closeButtonSize, int fontSize) {
    _closeButtonSize = closeButtonSize;
    _interstitialGuiStyle.fontSize = fontSize;
    _videoGuiStyle.fontSize = fontSize;
}

// Pairs with the `Add` in `WhenCreated`; without it the event would still call a destroyed
// component.
void DebugAdGUI::WhenDestroyed() {
    DebugGui::OnGui().Remove(this, &DebugAdGUI::Draw);
}

// Keeps the addresses of `slot` and `location`, so both must outlive the ad and the handling of
// its events. Clearing the other flag keeps to one ad at a time.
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

void DebugAdGUI::DrawBox(const TextStyle& style, std::string_view text) {
    const float fontSize = DebugGui::FontSize();
    const bool centred = DebugGui::TextCentred();
    const Color content = DebugGui::ContentTint();
    const Color background = DebugGui::BackgroundTint();
    DebugGui::SetFontSize(static_cast<float>(style.fontSize));
    DebugGui::SetTextCentred(true);
    DebugGui::SetContentTint(style.textColor);
    // A style without a background keeps the tint already in force.
    DebugGui::SetBackgroundTint(style.background.value_or(background));
    const Rect screen(0, 0, static_cast<float>(Display::Width()), static_cast<float>(Display::Height()));
    DebugGui::BeginArea(screen, text, style.background ? GuiStyle::Box : GuiStyle::Plain);
    DebugGui::End();
    DebugGui::SetFontSize(fontSize);
    DebugGui::SetTextCentred(centred);
    DebugGui::SetContentTint(content);
    DebugGui::SetBackgroundTint(background);
}

void DebugAdGUI::Draw() {
    if (!isShowing()) {
        return;
    }
    const Color tint = DebugGui::Tint();
    const int depth = DebugGui::Depth();
    DebugGui::SetDepth(std::numeric_limits<int>::min());
    if (_showInterstitial) {
        DebugGui::SetTint(YELLOW);
        DrawBox(_interstitialGuiStyle, "Interstitial from " + _adProvider);
        if (CloseButton()) {
            _showInterstitial = false;
            dismissedAd.Raise(AdType::Interstitial);
        }
    } else {
        DebugGui::SetTint(GREEN);
        DrawBox(_videoGuiStyle, fmt::format("Video from {}\n{:.1f}", _adProvider, _timeLeftForVideo));
        _timeLeftForVideo -= Time::UnscaledDelta();
        // The time is drawn before it is reduced: with steps of 0.5 s the text starts at 5.0 and
        // the tenth draw ends the video. On that draw the close button isn't asked, so running out
        // wins over closing.
        if (_timeLeftForVideo <= 0) {
            // The flag is cleared before the events, so a listener sees `isShowing()` false and
            // can start another ad.
            _showVideo = false;
            finishedWatchingVideo.Raise();
            dismissedAd.Raise(AdType::Video);
        } else if (CloseButton()) {
            _showVideo = false;
            dismissedAd.Raise(AdType::Video);
        }
    }
    DebugGui::SetTint(tint);
    DebugGui::SetDepth(depth);
}

}  // namespace zemlin
