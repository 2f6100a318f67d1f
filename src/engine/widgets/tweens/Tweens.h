#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/tweens/Tween.h"

namespace engine {

/// A tween of one value. `Self` reads it with `Current` and writes it with `Set`.
template <class Self, class Quantity>
class ValueTween : public Tween {
public:
    /// From the value that the object has now. It replaces the object's tween of this kind, handlers and all; set the
    /// delay, the easing and a handler on the answer.
    static Ref<Self> Start(SceneObject& object, float seconds, Quantity target) {
        Ref<Self> tween = object.Get<Self>();
        if (!tween) {
            tween = object.Add<Self>();
        }
        tween->from = tween->Current();
        tween->to = target;
        tween->Begin(seconds);
        return tween;
    }

    Quantity from{};
    Quantity to{};

private:
    // In this form both ends are exact.
    void Apply(float factor) final { static_cast<Self*>(this)->Set(from * (1 - factor) + to * factor); }
};

/// Of its object's widget or panel.
class AlphaTween : public ValueTween<AlphaTween, float> {
public:
    static void Describe(TypeBuilder<AlphaTween>& type);
    float Current() const;
    void Set(float alpha);
};

class ColorTween : public ValueTween<ColorTween, Color> {
public:
    static void Describe(TypeBuilder<ColorTween>& type);
    Color Current() const;
    void Set(Color color);
};

class WidthTween : public ValueTween<WidthTween, float> {
public:
    static void Describe(TypeBuilder<WidthTween>& type);
    float Current() const;
    void Set(float width);
};

class HeightTween : public ValueTween<HeightTween, float> {
public:
    static void Describe(TypeBuilder<HeightTween>& type);
    float Current() const;
    void Set(float height);
};

class ScaleTween : public ValueTween<ScaleTween, Vec3> {
public:
    static void Describe(TypeBuilder<ScaleTween>& type);
    Vec3 Current() const { return Node().LocalScale(); }
    void Set(Vec3 scale) { Node().SetLocalScale(scale); }
};

/// Of the local position.
class PositionTween : public ValueTween<PositionTween, Vec3> {
public:
    static void Describe(TypeBuilder<PositionTween>& type);
    Vec3 Current() const { return Node().LocalPosition(); }
    void Set(Vec3 position) { Node().SetLocalPosition(position); }
};

}  // namespace engine
