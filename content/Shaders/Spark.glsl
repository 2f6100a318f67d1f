// Round particles of light, which need no texture.
#pragma name Spark

#define ROUND
#include "_parts/Additive.glsl"
