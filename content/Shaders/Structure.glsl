// What spans the track or stands in its lanes, which a flight climbs through: over the track, the stretch of the climb
// is left out while it lasts. Dearer than Solid, for the test: keep it to the structures.
#pragma name Structure

#pragma default _ClearedAbove 0

#define CLEARED
#include "_parts/Surface.glsl"
