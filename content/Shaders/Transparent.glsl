// Glass, smoke, dust and decals.
#pragma name Transparent

#pragma two-sided

#include "_parts/Blended.glsl"
