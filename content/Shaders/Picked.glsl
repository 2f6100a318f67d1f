// A coin: left out whole once the runner has come to it in her lane, unless it is where she still takes it by touch, or
// where a magnet brings it to her hand, so that it stays until it is taken. One that she crashed beneath, or ran under,
// would otherwise hang between her and the camera as big as she is.
#pragma name Picked

#define PICKED
#include "_parts/Surface.glsl"
