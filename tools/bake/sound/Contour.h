#pragma once

#include <string_view>
#include <vector>

#include "engine/reflect/Described.h"
#include "engine/reflect/Value.h"

namespace bake {

using namespace engine;

/// A value that changes over the length of a layer. Content gives a number; a list of numbers, which are spread evenly;
/// or a list of `{ share of the length, value }` in rising order.
class Contour {
public:
    static void Describe(TypeBuilder<Contour>& type);

    Contour(double constant = 0) : _points{{0, constant}} {}

    /// In straight lines.
    double At(double share) const;
    /// By equal ratios in equal times, which is how a frequency moves evenly to the ear.
    double FrequencyAt(double share) const;

    void Require(std::string_view entry, double lowest, double highest) const;

private:
    struct Point {
        double share;
        double value;
    };
    struct Stretch {
        double from;
        double to;
        double progress;
    };

    Value Write() const;
    void Read(const Value& value);
    Stretch StretchAt(double share) const;

    std::vector<Point> _points;
};

}  // namespace bake
