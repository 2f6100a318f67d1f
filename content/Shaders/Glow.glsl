// The halo of a pickup. It has faded out by the distance at which the camera stops drawing it.
#pragma name Glow
#pragma default _Falloff 200

uniform float _Falloff;

#define TINTED
vec4 Tinted(vec4 surface, float depth) {
#ifdef BENT
    surface.a *= 1.0 - smoothstep(0.5 * _Falloff, _Falloff, depth);
#endif
    return surface;
}

#include "_parts/Additive.glsl"
