// Track, trains and buildings, whose light is baked into their vertex colours.
#pragma name Solid

#include "_parts/Surface.glsl"
