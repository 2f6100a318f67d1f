#pragma once

#include <string>

namespace zemlin {

/// Opens a page that the player asked for in the phone's browser. Where nothing could take the link, the phone's own
/// message box says so and gives the address, so that the tap does not seem to have done nothing.
void OpenLinkForPlayer(const std::string& url);

}  // namespace zemlin
