#pragma once

namespace zemlin::drive {
class Driver;
}

namespace zemlin::bench {

class FrameMeter;

/// Past the age question, the consent, the tutorial and six runs, as the driver's `--player regular`: the front screen
/// then asks nothing. Needs the fresh data folder claimed.
void BecomeRegularPlayer();

/// From the menu, the bot plays that many seconds of game time: one run, revived whenever it crashes, with a power-up
/// laid in its lane every few seconds. The meter measures from the first frame of running; it counts the heap once each
/// power-up has had its turn, or after the first third, if that comes sooner.
void PlayMeasured(drive::Driver& driver, FrameMeter& meter, double seconds);

}  // namespace zemlin::bench
