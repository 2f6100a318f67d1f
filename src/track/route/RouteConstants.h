/*
 * Three lanes lie 20 apart around x 0, so lane index i sits at x (i - 1) * 20; -1 lies outside the
 * valid indices.
 */
#pragma once

namespace zemlin {

/// The lanes' geometry.
struct RouteConstants {
    static constexpr int WIDTH_PER_LANE = 20;
    static constexpr int NUMBER_OF_TRACKS = 3;
    static constexpr int TRACK_INDEX_LEFT = 0;
    static constexpr int TRACK_INDEX_CENTER = 1;
    static constexpr int TRACK_INDEX_RIGHT = 2;
    static constexpr int TRACK_INDEX_UNKNOWN = -1;
    static constexpr int TRACK_X_LEFT = -20;
    static constexpr int TRACK_X_CENTER = 0;
    static constexpr int TRACK_X_RIGHT = 20;
};

}  // namespace zemlin
