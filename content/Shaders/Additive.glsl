// Light: sparks, flashes, lamps and trails. Black is invisible.
#pragma name Additive

#include "_parts/Additive.glsl"
