#pragma once

namespace zemlin {

/// Whether the phone's operating system has at least that major version, read from the text before its first ".". A
/// version that can't be read counts as new enough: the networks would rather try than turn a phone away.
bool IsOSMajorVersionAtLeast(int minimum);

}  // namespace zemlin
