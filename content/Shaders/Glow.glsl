// The halo of a pickup or a coin. It has faded out by the distance at which the camera stops drawing it, and, as a coin
// is, it is left out whole once the runner has come to it in her lane, where it would hang between her and the camera,
// unless she is still to take the coin.
#pragma name Glow
#pragma default _Falloff 200

uniform float _Falloff;

#define PICKED
#define TINTED
vec4 Tinted(vec4 surface, float depth) {
#ifdef BENT
    surface.a *= 1.0 - smoothstep(0.5 * _Falloff, _Falloff, depth);
#endif
    return surface;
}

#include "_parts/Additive.glsl"
