#pragma once

namespace zemlin {

/// Whether the iPhone's system has at least that major version. A version text whose first part is no whole number
/// passes, since the networks would rather serve an unknown system than refuse it.
bool IosMajorVersionAtLeast(int minimumMajor);

}  // namespace zemlin
