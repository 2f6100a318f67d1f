// What the runner rolls under, which would stand between her and the camera once she is past it and fill the
// view's lower half: left out from a little behind her on.
#pragma name Passed

#define PASSED
#include "_parts/Surface.glsl"
