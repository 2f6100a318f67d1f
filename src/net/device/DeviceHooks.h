#pragma once

namespace zemlin {

/// Tells the layers below the game, through `GameHooks`, what kind of device this is and what its notch takes.
void InstallDeviceHooks();

}  // namespace zemlin
