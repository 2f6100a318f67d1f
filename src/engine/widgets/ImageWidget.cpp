/*
 * Turns a picture into coloured quads, cut down to the part that its fill shows. AppendSlices
 * receives a three by three grid of places with matching texture coordinates. A radial fill sweeps
 * over the grid's outer bounds, while the others crop each cell against one shown rectangle. All
 * corners pass through one emitter, which applies tint and gradient.
 */
#include "engine/widgets/ImageWidget.h"

#include <glm/common.hpp>

#include "engine/reflect/TypeBuilder.h"

namespace engine {

namespace {

/// The part of a rectangle that a linear fill shows.
Rect FilledPart(Rect whole, FillMode mode, float amount, bool inverted) {
    const auto shorten = [&](float& start, float& length) {
        // The start moves by the old length, so it must come before the length is cut: 200 wide at
        // 0.25 inverted moves by 150 and keeps 50.
        start += inverted ? length * (1 - amount) : 0;
        length *= amount;
    };
    if (mode == FillMode::Horizontal) {
        shorten(whole.x, whole.width);
    } else if (mode == FillMode::Vertical) {
        shorten(whole.y, whole.height);
    }
    return whole;
}

/// Where a ray from the middle leaves the unit square, that part of a turn anticlockwise from the top.
Vec2 RimPoint(float turn) {
    const Vec2 direction(-std::sin(turn * 2 * PI), std::cos(turn * 2 * PI));
    // Dividing by the larger component pushes the point from the circle out to the square: 0 gives
    // (0.5, 1), 0.125 the top left corner (0, 1), and 0.25 gives (0, 0.5). A negative turn runs
    // clockwise.
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

/// Emits a quad for each quarter that is begun: the middle, the quarter's start, its corner and its end.
template <class Emit>
void SweepRadially(const Rect& place, const Rect& uv, float amount, bool clockwise, const Emit& emit) {
    constexpr float QUARTER = 0.25f;
    const auto emitAt = [&](Vec2 point) { emit(place.Min() + place.Size() * point, uv.Min() + uv.Size() * point); };
    for (float start = 0; start < amount; start += QUARTER) {
        emitAt(Vec2(0.5f));
        for (const float turn : {start, start + QUARTER / 2, start + QUARTER}) {
            // Clamping ends the last quad at the amount. For 0.3 the second quarter has the points
            // 0.25, 0.3 and 0.3, a triangle in the form of a quad. An amount of 0 emits nothing.
            emitAt(RimPoint(std::min(turn, amount) * (clockwise ? -1 : 1)));
        }
    }
}

/// Emits what lies of a slice inside `shown`.
template <class Emit>
void Crop(const Rect& place, const Rect& uv, const Rect& shown, const Emit& emit) {
    const Vec2 low = glm::max(place.Min(), shown.Min());
    const Vec2 high = glm::min(place.Max(), shown.Max());
    // Slices without extent fail this test too, which keeps the division by the place's size below
    // from dividing by zero.
    if (low.x < high.x && low.y < high.y) {
        for (const Vec2& corner : {low, Vec2(low.x, high.y), high, Vec2(high.x, low.y)}) {
            // Texture coordinates are cut in proportion: a slice from 0 to 100 that is shown from
            // 25 starts a quarter into its part of the texture.
            emit(corner, uv.Min() + uv.Size() * (corner - place.Min()) / place.Size());
        }
    }
}

}  // namespace

void ImageWidget::Describe(TypeBuilder<ImageWidget>& type) {
    type.Base<Widget>()
        .Property("gradient", &ImageWidget::HasGradient, &ImageWidget::SetHasGradient)
        .Property("gradientTop", &ImageWidget::GradientTop, &ImageWidget::SetGradientTop)
        .Property("gradientBottom", &ImageWidget::GradientBottom, &ImageWidget::SetGradientBottom)
        .Property("fill", &ImageWidget::Fill, &ImageWidget::SetFill)
        .Property("fillAmount", &ImageWidget::FillAmount, &ImageWidget::SetFillAmount)
        .Property("fillInverted", &ImageWidget::IsFillInverted, &ImageWidget::SetFillInverted);
}

void ImageWidget::SetGradient(Color top, Color bottom) {
    SetHasGradient(true);
    SetGradientTop(top);
    SetGradientBottom(bottom);
}

void ImageWidget::UseNaturalSize() {
    if (const glm::ivec2 size = NaturalSize(); size != glm::ivec2()) {
        SetSize(size.x, size.y);
    }
}

ImageWidget::Slices ImageWidget::Slices::Single(const Rect& place, const Rect& uv) {
    // Doubling the outer lines leaves the first and last row and column empty, so only the middle
    // cell draws.
    return {{place.Min(), place.Min(), place.Max(), place.Max()}, {uv.Min(), uv.Min(), uv.Max(), uv.Max()}};
}

void ImageWidget::AppendSlices(std::vector<QuadVertex>& quads, const Slices& slices, Color tint) const {
    const Rect whole = Rect::Between(slices.places.front(), slices.places.back());
    const auto emit = [&](Vec2 place, Vec2 uv) {
        // Measured over the whole picture and not the shown part, so a partial fill reveals the
        // gradient without squeezing it.
        const float height = InverseLerp(whole.y, whole.Max().y, place.y);
        const Color color = _gradient ? tint * Lerp(_gradientBottom, _gradientTop, height) : tint;
        quads.push_back({Vec3(place, 0), uv, Color32::From(color)});
    };

    if (_fill == FillMode::Radial) {
        // The inner slice lines are ignored here: the picture is stretched as one piece between
        // its outermost coordinates.
        SweepRadially(whole, Rect::Between(slices.uvs.front(), slices.uvs.back()), _fillAmount, _fillInverted, emit);
        return;
    }
    const Rect shown = FilledPart(whole, _fill, _fillAmount, _fillInverted);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cellOf = [&](const std::array<Vec2, 4>& lines) {
                return Rect::Between({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
            };
            Crop(cellOf(slices.places), cellOf(slices.uvs), shown, emit);
        }
    }
}

}  // namespace engine
