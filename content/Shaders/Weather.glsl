// Snow and rain, which stop at roofs.
#pragma name Weather

#define OUTDOORS
#include "_parts/Blended.glsl"
