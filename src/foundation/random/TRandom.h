#pragma once

#include <cstdint>

namespace zemlin {

/// Draws for code that has no generator of its own. The bounds may come in either order. Main thread only.
class TRandom {
public:
    static float Range(float min, float max);
    /// Leaves out the larger bound.
    static int Range(int min, int max);

    /// Most likely near `mean`, and less so towards both ends.
    static double NextTriangularDouble(double min, double max, double mean);
    static int RangeTriangle(int min, int max, int mean);
    static float RangeTriangle(float min, float max, float mean);
};

class ZemlinRandom {
public:
    /// An identifier that is unlikely to come twice.
    static std::int64_t DateTimeTicksRandomOffset();
};

}  // namespace zemlin
