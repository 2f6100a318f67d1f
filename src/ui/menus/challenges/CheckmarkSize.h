#pragma once

#include <algorithm>
#include <cmath>

namespace zemlin {

/// A status mark on a challenge page (the fifth day collected, a week's tokens all found or missed) grows with the
/// screen's height for its width, within these bounds.
struct CheckmarkSize {
    static constexpr int DEFAULT_CHECKMARK_SIZE = 40;
    static constexpr int MAX_CHECKMARK_SIZE = 100;
    static constexpr int MIN_CHECKMARK_SIZE = 34;
    static constexpr float DEFAULT_ASPECT = 1.5f;

    /// In units, for a screen of that many pixels across and up.
    static int For(int screenWidth, int screenHeight) {
        const float aspect = screenHeight > 0 ? static_cast<float>(screenWidth) / static_cast<float>(screenHeight) : 0;
        const int size = static_cast<int>(std::lround((DEFAULT_ASPECT - aspect) * DEFAULT_CHECKMARK_SIZE));
        return std::clamp(size, MIN_CHECKMARK_SIZE, MAX_CHECKMARK_SIZE);
    }
};

}  // namespace zemlin
