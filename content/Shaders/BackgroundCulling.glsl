// Fades in over the far background while the track runs through a tunnel or a station.
#pragma name Hidden/Background Culling
#pragma default _Color 1 1 1 1

uniform vec4 _Color;
uniform float _BackgroundCullingAlpha;

vec4 Tint() {
    return vec4(_Color.rgb, _Color.a * _BackgroundCullingAlpha);
}

#include "_parts/Backdrop.glsl"
