#pragma once

#include <string>

#include "foundation/UsingEngine.h"

namespace zemlin {

/// Whether the tournament service is down for maintenance, as the downloaded settings announce it. Nothing is stored:
/// maintenance ends by itself when its end passes or a new setting changes it.
class TopRunMaintenance {
public:
    static constexpr std::string_view TIMESTAMP_END_KEY = "top_run_maintenance_timestamp_end";
    /// Three lines separated by ";", in the player's language.
    static constexpr std::string_view MESSAGE_KEY = "top_run_maintenance_message";

    /// Until the end that the settings give, day before month, as UTC.
    static bool IsActive();
    /// The settings' three lines, or the game's own when the settings have not exactly three.
    static void GetMessage(std::string& line1, std::string& line2, std::string& line3);
};

}  // namespace zemlin
