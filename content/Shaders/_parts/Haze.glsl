// With distance, things turn into the fog's colour and that into the sky's. DISTANT picks the ranges of far scenery.

#include "Sky.glsl"

#ifdef DISTANT
#define FOG_START _DistantFogStartDistance
#define FOG_END _DistantFogEndDistance
#define SKY_START _DistantBackgroundStartDistance
#else
#define FOG_START _FogStartDistance
#define FOG_END _FogEndDistance
#define SKY_START _BackgroundStartDistance
#endif

uniform vec4 _FogColor;
uniform float FOG_START;
uniform float FOG_END;
uniform float SKY_START;

// From 0 at the nearer of two distances to 1 at the farther: themes give them in either order.
float Ramp(float depth, float one, float other) {
    return clamp((depth - min(one, other)) / max(abs(other - one), 0.001), 0.0, 1.0);
}

// What the air adds (rgb) and how much of the surface still shows (a). Clear until a theme has set the distances.
vec4 Haze(vec4 projected) {
    float themed = step(0.001, SKY_START);
    float fog = themed * Ramp(projected.w, FOG_START, FOG_END);
    float sky = themed * Ramp(projected.w, FOG_END, SKY_START);
    return vec4(mix(_FogColor.rgb * fog, SkyColor(HeightOnScreen(projected)), sky), (1.0 - fog) * (1.0 - sky));
}
