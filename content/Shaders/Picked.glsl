// A coin: left out whole once the runner has come to it in her lane. One that she crashed beneath, or ran under, would
// otherwise hang between her and the camera as big as she is; one at her height she has picked up by then.
#pragma name Picked

#define PICKED
#include "_parts/Surface.glsl"
