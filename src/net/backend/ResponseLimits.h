#pragma once

#include <cstddef>

namespace zemlin {

/// The most that each service may answer, in bytes of the body once inflated. A larger answer is refused as soon as it
/// passes its limit: it is neither read on, nor parsed, cached or stored. Each limit is far above the largest real
/// answer of its service; too low a one would refuse a real answer, and too high a one lets a hostile server fill the
/// memory and hold up the frame that reads what it sent, where a megabyte of settings takes some 60 ms.
struct ResponseLimits {
    static constexpr std::size_t KIB = 1024;
    static constexpr std::size_t MIB = 1024 * KIB;

    static constexpr std::size_t ACCOUNTS = 64 * KIB;   ///< A token and an account's few fields.
    static constexpr std::size_t SETTINGS = 256 * KIB;  ///< Either generation of the downloaded settings.
    static constexpr std::size_t EVENT_LOG = 64 * KIB;
    static constexpr std::size_t ANALYTICS = 64 * KIB;
    static constexpr std::size_t SOCIAL = 512 * KIB;         ///< Friends and their scores, in a form's reply.
    static constexpr std::size_t PROFILE_PICTURE = 1 * MIB;  ///< One image.
    static constexpr std::size_t TOURNAMENTS = 1 * MIB;      ///< A tournament's players and their scores.
    static constexpr std::size_t DAILY_WORD = 16 * KIB;      ///< A word, a checksum and the server's time.
    static constexpr std::size_t CLOUD_SAVE = 4 * MIB;       ///< Every synced record of a player, in one answer.
    /// One compressed bundle. What it holds once unpacked is bounded by the length that its container declares.
    static constexpr std::size_t ASSET_BUNDLE = 64 * MIB;
};

}  // namespace zemlin
