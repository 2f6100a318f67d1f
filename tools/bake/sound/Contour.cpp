/*
 * Reads a curve from content and evaluates it at a share of its length. `Read` turns every form
 * into points and ensures that there is at least one and that they are in order, which `StretchAt`
 * relies on. `At` and `FrequencyAt` blend the two points it finds, each in its own way.
 */
#include "bake/sound/Contour.h"

#include <algorithm>
#include <cmath>

#include "bake/sound/Signal.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"

namespace bake {

void Contour::Describe(TypeBuilder<Contour>& type) {
    type.AsTree([](const Contour& contour) { return contour.Write(); },
                [](Contour& contour, const Value& value) { contour.Read(value); });
}

double Contour::At(double share) const {
    const auto [from, to, progress] = StretchAt(share);
    return std::lerp(from, to, progress);
}

double Contour::FrequencyAt(double share) const {
    const auto [from, to, progress] = StretchAt(share);
    // Halfway from 100 to 400 this gives 200, where `At` gives 250. The values must be above 0,
    // which `Require` can ensure.
    return from * std::pow(to / from, progress);
}

// Checking the points is enough, since the values between them never leave their range.
void Contour::Require(std::string_view entry, double lowest, double highest) const {
    for (const Point& point : _points) {
        RequireWithin(entry, point.value, lowest, highest);
    }
}

Value Contour::Write() const {
    ValueList points;
    for (const Point& point : _points) {
        points.push_back(ValueList{point.share, point.value});
    }
    return points;
}

void Contour::Read(const Value& value) {
    const ValueList items = value.IsList() ? value.AsList() : ValueList(1, value);
    // Three numbers land at 0, 0.5 and 1. The lower bound keeps a lone number from dividing by 0.
    const double spacing = 1 / std::max(1.0, items.size() - 1.0);
    _points.clear();
    for (const Value& item : items) {
        // Only a pair inside the list is a point. An outer list of two numbers is two points, at 0
        // and 1.
        if (item.IsList() && item.AsList().size() == 2) {
            _points.push_back({item.AsList()[0].AsDouble(), item.AsList()[1].AsDouble()});
        } else {
            _points.push_back({_points.size() * spacing, item.AsDouble()});
        }
    }
    // Two points may have the same share, which makes the value jump there.
    if (_points.empty() || !std::ranges::is_sorted(_points, {}, &Point::share)) {
        throw FormatError("A contour needs at least one point, and its points in order.");
    }
}

Contour::Stretch Contour::StretchAt(double share) const {
    // Finds the first point strictly after the share, so the stretch below is never of zero
    // length, and at a jump the later value counts. Outside the points, the nearest value holds.
    const auto next = std::ranges::upper_bound(_points, share, {}, &Point::share);
    if (next == _points.begin() || next == _points.end()) {
        const double value = (next == _points.begin() ? _points.front() : _points.back()).value;
        return {value, value, 0};
    }
    const Point& last = *(next - 1);
    return {last.value, next->value, (share - last.share) / (next->share - last.share)};
}

}  // namespace bake
