/*
 * Lists the fields of the maths types for reflection, pairing each name with a member pointer. The
 * fields are added in the order in which their structs declare them, and the plain value types are
 * marked `Positional()`, while the curve is not.
 */
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/HermiteCurve.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Color::Describe(TypeBuilder<Color>& type) {
    type.Mark(Positional()).Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a);
}

void Color32::Describe(TypeBuilder<Color32>& type) {
    type.Mark(Positional())
        .Field("r", &Color32::r)
        .Field("g", &Color32::g)
        .Field("b", &Color32::b)
        .Field("a", &Color32::a);
}

void Rect::Describe(TypeBuilder<Rect>& type) {
    type.Mark(Positional())
        .Field("x", &Rect::x)
        .Field("y", &Rect::y)
        .Field("width", &Rect::width)
        .Field("height", &Rect::height);
}

void Bounds::Describe(TypeBuilder<Bounds>& type) {
    type.Mark(Positional()).Field("centre", &Bounds::centre).Field("extents", &Bounds::extents);
}

void CurveKey::Describe(TypeBuilder<CurveKey>& type) {
    type.Mark(Positional())
        .Field("time", &CurveKey::time)
        .Field("value", &CurveKey::value)
        .Field("inSlope", &CurveKey::inSlope)
        .Field("outSlope", &CurveKey::outSlope);
}

void HermiteCurve::Describe(TypeBuilder<HermiteCurve>& type) {
    // `keys` goes through its accessors instead of a member pointer, so that keys set this way are
    // sorted by `SetKeys`. `Evaluate` searches them by time and depends on that order.
    type.Property("keys", &HermiteCurve::Keys, &HermiteCurve::SetKeys).Field("wrap", &HermiteCurve::wrap);
}

}  // namespace engine
