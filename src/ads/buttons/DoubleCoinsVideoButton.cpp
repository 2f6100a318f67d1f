/*
 * Shows the coin offer as a button, leaving the payload and the watching of the video to its base
 * class. Setup stores the payload first, because the title is chosen from it, then colours the
 * widgets from the shared palette and resets the displayed coins to 0.
 */
#include "ads/buttons/DoubleCoinsVideoButton.h"

#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/colors/ColorData.h"

namespace zemlin {

ENGINE_REGISTER(DoubleCoinsVideoButton);

namespace {

constexpr float BIG_OVERLAY_ALPHA = 0.6f;

// Works on a copy, so the palette's own colour keeps its alpha.
Color WithAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

void DoubleCoinsVideoButton::Describe(TypeBuilder<DoubleCoinsVideoButton>& type) {
    type.Base<DoubleCoinsVideo>()
        .Field("_bigFill", &DoubleCoinsVideoButton::_bigFill)
        .Field("_smallFill", &DoubleCoinsVideoButton::_smallFill)
        .Field("_bigOverlay", &DoubleCoinsVideoButton::_bigOverlay)
        .Field("_smallOverlay", &DoubleCoinsVideoButton::_smallOverlay)
        .Field("_title", &DoubleCoinsVideoButton::_title)
        .Field("_subtitle", &DoubleCoinsVideoButton::_subtitle)
        .Handler("OnClick", &DoubleCoinsVideoButton::OnClick);
}

void DoubleCoinsVideoButton::Setup(DoubleCoinsVideoPayload payload) {
    _payload = std::move(payload);
    Dress();
    if (_title) {
        // The test is for equality: with a cap of 100, an amount of 100 gets the capped title and
        // 99 the uncapped one.
        _title->SetText(Strings::Get(_payload.coinAmount == payoutCap() ? "DOUBLE_COINS_VIDEO_CAPPED_TITLE"
                                                                        : "DOUBLE_COINS_VIDEO_UNCAPPED_TITLE"));
    }
    SetCoinVisualValue(0);
}

void DoubleCoinsVideoButton::SetCoinVisualValue(int coins) {
    DoubleCoinsVideo::SetCoinVisualValue(coins);
    if (_subtitle) {
        _subtitle->SetText(CoinText(coins));
    }
}

void DoubleCoinsVideoButton::OnClick() {
    WatchVideo();
}

void DoubleCoinsVideoButton::Dress() {
    const Ref<ColorData> colors = ColorData::instance();
    // Without a palette the widgets keep the colours they have, and Setup still goes on to the
    // texts.
    if (!colors) {
        return;
    }
    const auto paint = [](const Ref<Sprite>& sprite, Color color) {
        if (sprite) {
            sprite->SetColor(color);
        }
    };
    paint(_bigFill, colors->ocean);
    paint(_smallFill, colors->grass);
    paint(_bigOverlay, WithAlpha(colors->sky, BIG_OVERLAY_ALPHA));
    paint(_smallOverlay, colors->spring);
    // Pairs each label with its own text colour, while the shadow effect is common to both.
    for (const auto& [label, color] : {std::pair{_title, colors->sun}, std::pair{_subtitle, colors->white}}) {
        if (label) {
            label->SetColor(color);
            label->SetEffectColor(colors->shadow);
        }
    }
}

}  // namespace zemlin
