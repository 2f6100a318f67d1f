#pragma once

namespace zemlin {

/// Switches for a routes log; nothing in the game reads them yet.
class RoutesLogManagerBridge {
public:
    static bool IsLogging() { return _isLogging; }
    static void SetIsLogging(bool logging) { _isLogging = logging; }
    static int ForcedZBuildValue() { return _forcedZBuildValue; }
    static void SetForcedZBuildValue(int value) { _forcedZBuildValue = value; }

private:
    static inline constinit bool _isLogging = false;
    static inline constinit int _forcedZBuildValue = 0;
};

}  // namespace zemlin
