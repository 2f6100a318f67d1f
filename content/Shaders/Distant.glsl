// Far scenery, which stays visible beyond the track's fog.
#pragma name Distant

#define DISTANT
#include "_parts/Surface.glsl"
