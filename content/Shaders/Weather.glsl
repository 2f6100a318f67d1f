// Snow and rain, which stop at roofs.
#pragma name Weather

#define OUTDOORS
#define ROUND
#include "_parts/Blended.glsl"
