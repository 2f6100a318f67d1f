// What spans the track or stands in its lanes, which a flight climbs through: the stretch of the climb dissolves while
// it lasts, across the piece's whole width. Dearer than Solid, for the test: keep it to the structures.
#pragma name Structure

#pragma default _ClearedAbove 0

#define CLEARED
#include "_parts/Surface.glsl"
