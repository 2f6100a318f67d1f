// A layer of the far background.
#pragma name Skyline
#pragma default _Color 1 1 1 1

uniform vec4 _Color;

vec4 Tint() {
    return _Color;
}

#include "_parts/Backdrop.glsl"
