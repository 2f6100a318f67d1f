// The blob under a character, drawn before other see-through things.
#pragma name Shadow

uniform float _Fade;

#define TINTED
vec4 Tinted(vec4 surface, float depth) {
    return vec4(surface.rgb, surface.a * (1.0 - _Fade));
}

#include "_parts/Blended.glsl"
#pragma queue 2900
