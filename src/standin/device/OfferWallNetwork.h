#pragma once

namespace zemlin {

/// The offer wall's network as the phone's plug-in reaches it, for tests and the driver to script. It remembers, in
/// the phone's own files, what it credited the player and how much of that it already reported.
class OfferWallNetwork {
public:
    /// The player finished an offer worth that many coins; the next request for credits reports them.
    static void CompleteOffer(int coins);
    /// All that the network ever credited.
    static int TotalCredits();
};

}  // namespace zemlin
