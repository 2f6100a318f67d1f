/*
 * Ties each kind of tween to the property it moves: `Current` reads it when a tween starts, and
 * `Set` writes it at each step. Every `Describe` goes through `DescribeEnds`, so all kinds show
 * their two ends to reflection alike. The owner must already have the rect or widget that these
 * reach for.
 */
#include "engine/widgets/tweens/Tweens.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Widget.h"

namespace engine {

namespace {

template <class Kind>
void DescribeEnds(TypeBuilder<Kind>& type) {
    type.template Base<Tween>().Field("from", &Kind::from).Field("to", &Kind::to);
}

}  // namespace

ENGINE_REGISTER(AlphaTween);
ENGINE_REGISTER(ColorTween);
ENGINE_REGISTER(WidthTween);
ENGINE_REGISTER(HeightTween);
ENGINE_REGISTER(ScaleTween);
ENGINE_REGISTER(PositionTween);

void AlphaTween::Describe(TypeBuilder<AlphaTween>& type) {
    DescribeEnds(type);
}

float AlphaTween::Current() const {
    return Owner().Get<AnchoredRect>()->Alpha();
}

void AlphaTween::Set(float alpha) {
    // `Overshoot` eases past 1, so a fade from 0 to 1 would ask for an alpha of about 1.1; the
    // clamp holds it at 1.
    Owner().Get<AnchoredRect>()->SetAlpha(Clamp01(alpha));
}

void ColorTween::Describe(TypeBuilder<ColorTween>& type) {
    DescribeEnds(type);
}

Color ColorTween::Current() const {
    return Owner().Get<Widget>()->GetColor();
}

void ColorTween::Set(Color color) {
    Owner().Get<Widget>()->SetColor(color);
}

void WidthTween::Describe(TypeBuilder<WidthTween>& type) {
    DescribeEnds(type);
}

float WidthTween::Current() const {
    return static_cast<float>(Owner().Get<Widget>()->Width());
}

void WidthTween::Set(float width) {
    // Widths are whole, so a linear move from 10 to 12 shows only 10, 11 and 12, while the tween's
    // own progress stays fractional.
    Owner().Get<Widget>()->SetWidth(RoundToInt(width));
}

void HeightTween::Describe(TypeBuilder<HeightTween>& type) {
    DescribeEnds(type);
}

float HeightTween::Current() const {
    return static_cast<float>(Owner().Get<Widget>()->Height());
}

void HeightTween::Set(float height) {
    Owner().Get<Widget>()->SetHeight(RoundToInt(height));
}

void ScaleTween::Describe(TypeBuilder<ScaleTween>& type) {
    DescribeEnds(type);
}

void PositionTween::Describe(TypeBuilder<PositionTween>& type) {
    DescribeEnds(type);
}

}  // namespace engine
