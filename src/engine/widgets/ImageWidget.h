#pragma once

#include "engine/widgets/SpriteAtlas.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// How a part of a picture is chosen: from the left, from the bottom, or anticlockwise from twelve o'clock.
ENGINE_ENUM(FillMode, Whole, Horizontal, Vertical, Radial);

/// What sprites and textures share: slicing, a gradient, and showing only a part.
class ImageWidget : public Widget {
public:
    static void Describe(TypeBuilder<ImageWidget>& type);

    /// Multiplies the colour, while it is on.
    bool HasGradient() const { return _gradient; }
    void SetHasGradient(bool on) { Change(_gradient, on); }
    Color GradientTop() const { return _gradientTop; }
    void SetGradientTop(Color color) { Change(_gradientTop, color); }
    Color GradientBottom() const { return _gradientBottom; }
    void SetGradientBottom(Color color) { Change(_gradientBottom, color); }
    /// Also turns it on.
    void SetGradient(Color top, Color bottom);

    FillMode Fill() const { return _fill; }
    void SetFill(FillMode mode) { Change(_fill, mode); }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { Change(_fillAmount, Clamp01(amount)); }
    /// From the right, from the top, or clockwise.
    bool IsFillInverted() const { return _fillInverted; }
    void SetFillInverted(bool inverted) { Change(_fillInverted, inverted); }

    /// The size that its picture was made for; zero without one.
    virtual glm::ivec2 NaturalSize() const = 0;
    /// Does nothing without a picture.
    void UseNaturalSize();

protected:
    /// Where three columns and three rows start and end, from the bottom left. Unused ones have no extent.
    struct Slices {
        static Slices Single(const Rect& place, const Rect& uv);

        std::array<Vec2, 4> places;
        std::array<Vec2, 4> uvs;
    };

    void AppendSlices(std::vector<QuadVertex>& quads, const Slices& slices, Color tint) const;

private:
    bool _gradient = false;
    Color _gradientTop = Color::WHITE;
    Color _gradientBottom = Color::WHITE;
    FillMode _fill = FillMode::Whole;
    float _fillAmount = 1;
    bool _fillInverted = false;
};

}  // namespace engine
