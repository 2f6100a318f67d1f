// The soft patches on the ground under a character and under what stands on the track, drawn before other see-through
// things. Each fades toward the circle that touches the edges of its texture space, so a plain quad is a soft disc, and
// a quad that shows a quarter of texture space is a soft corner.
#pragma name Shadow

#define ROUND

uniform float _Fade;

#define TINTED
vec4 Tinted(vec4 surface, float depth) {
    return vec4(surface.rgb, surface.a * (1.0 - _Fade));
}

#include "_parts/Blended.glsl"
#pragma queue 2900
