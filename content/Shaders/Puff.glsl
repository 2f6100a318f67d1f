// Round particles of dust, smoke or paint, which need no texture.
#pragma name Puff

#define ROUND
#include "_parts/Blended.glsl"
#pragma default _Hardness 4
