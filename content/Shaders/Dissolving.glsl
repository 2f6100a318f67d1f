// A train going out of a flight's way, a share of its pixels at a time rather than all at once. Dearer than Solid:
// a train draws with it only while it goes.
#pragma name Dissolving

#pragma default _Dissolved 0

#define DISSOLVING
#include "_parts/Surface.glsl"
