// The patch under a pillar in a lane, left out with the pillar while a flight climbs past it (Structure.glsl).
#pragma name ClearedShadow

#pragma default _ClearedAbove 0

#define CLEARED
#include "_parts/Shadow.glsl"
