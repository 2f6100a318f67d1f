#pragma once

namespace zemlin {

/// How far the interface keeps from the top and bottom of a screen with cut-outs, in its own units. Worked out once, at
/// the first question, which must not come before the interface's root exists.
class SafeArea {
public:
    /// Cleared by whoever locks the rotation because of a cut-out.
    static inline bool PortraitUpsideDownIsAllowed = true;

    static int OFFSET_TOP();
    static int OFFSET_BOTTOM();
    static bool IsRestricted();
    static bool deviceUsesStatusBar() { return IsRestricted() && OFFSET_TOP() > 0; }
};

}  // namespace zemlin
