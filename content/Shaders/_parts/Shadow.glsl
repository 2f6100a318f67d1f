// The patch that things cast on the ground: see Shadow.glsl.

#define ROUND

uniform float _Fade;

#define TINTED
vec4 Tinted(vec4 surface, float depth) {
    return vec4(surface.rgb, surface.a * (1.0 - _Fade));
}

#include "Blended.glsl"
#pragma queue 2900
