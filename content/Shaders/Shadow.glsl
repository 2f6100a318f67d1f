// The soft patches on the ground under a character and under what stands on the track, drawn before other see-through
// things. Each fades toward the circle that touches the edges of its texture space, so a plain quad is a soft disc, and
// a quad that shows a quarter of texture space is a soft corner.
#pragma name Shadow

#include "_parts/Shadow.glsl"
