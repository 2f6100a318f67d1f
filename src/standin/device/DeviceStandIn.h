#pragma once

#include <string>

namespace zemlin {

/// The native side of the phone that the game believes it runs on. Its classes answer questions at once, and requests
/// by a message on a later frame. Tests record calls with `NativeBridge::OnCall` and script answers with
/// `NativeBridge::SetScript`.
class DeviceStandIn {
public:
    /// Needs the data folder.
    static void Install();

    /// Where the phone keeps something of its own, beside the game's files.
    static std::string PathOf(const std::string& name);

    /// The screen's cut-outs, in pixels at its top and bottom edges, that the phone reports from now on: a notch or a
    /// camera hole at the top, a home bar at the bottom. A phone out of its box has none.
    static void SetCutOuts(int topPixels, int bottomPixels);
    static int TopCutOut();
    static int BottomCutOut();
};

}  // namespace zemlin
