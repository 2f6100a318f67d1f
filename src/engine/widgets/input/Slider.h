#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/input/PointerListener.h"

namespace engine {

class ImageWidget;

/// Shows a value from 0 to 1 by how much of a picture is filled, from the left unless the picture says otherwise. The
/// picture keeps its size. With a collider on its object the player can set it; without, it is a progress bar.
class Slider : public Component, public PointerListener {
public:
    static void Describe(TypeBuilder<Slider>& type);

    Event<float> OnChanged;

    float GetValue() const { return _value; }
    /// Clamped; NaN counts as 0.
    void SetValue(float value);

    Ref<ImageWidget> Foreground() const { return _foreground; }
    void SetForeground(Ref<ImageWidget> foreground) { _foreground = foreground; }

    void OnPress(bool isPressed) override;
    void OnDrag(Vec3 /*movement*/) override { FollowPointer(); }

private:
    void WhenEnabled() override { Show(); }

    void FollowPointer();
    void Show();

    float _value = 1;
    Ref<ImageWidget> _foreground;
};

}  // namespace engine
