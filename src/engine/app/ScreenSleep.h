#pragma once

namespace engine {

/// How long a phone's screen stays lit without a touch: seconds, or one of the two marks. The desktop window keeps the
/// screen lit whatever it says, so it only matters on a phone.
class ScreenSleep {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static int Timeout();
    static void SetTimeout(int timeout);
};

}  // namespace engine
