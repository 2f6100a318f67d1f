// A runner dissolving into light: it swells and fades as Offset goes from 0 to its limit.
#pragma name Teleport
#pragma displaces

uniform float Offset;

const float OFFSET_LIMIT = 0.2;
const float SWELL = 4.0;

#define DISPLACED
#define TINTED
#ifdef VERTEX
vec3 Displaced(vec3 point) {
    return point + normal * Offset * SWELL;
}

vec4 Tinted(vec4 surface, float depth) {
    return vec4(surface.rgb, surface.a * (1.0 - 0.7 * Offset / OFFSET_LIMIT));
}
#endif

#include "_parts/Additive.glsl"
