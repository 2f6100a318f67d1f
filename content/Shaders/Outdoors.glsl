// Solid scenery that must not show under a roof. Dearer than Solid: keep it to thin things, such as wires.
#pragma name Outdoors

#define OUTDOORS
#include "_parts/Surface.glsl"
