// The sky's colour at a height on screen, from 0 at the bottom edge to 1 at the top.

#pragma default _BackgroundGradientBottomColor 0.80 0.92 1 1
#pragma default _BackgroundGradientTopColor 0.25 0.62 0.98 1
#pragma default _BackgroundGradientBottom 0.5
#pragma default _BackgroundGradientTop 1

uniform vec4 _BackgroundGradientBottomColor;
uniform vec4 _BackgroundGradientTopColor;
uniform float _BackgroundGradientBottom;
uniform float _BackgroundGradientTop;

float HeightOnScreen(vec4 projected) {
    return projected.y / max(projected.w, 0.001) * 0.5 + 0.5;
}

vec3 SkyColor(float height) {
    float span = max(_BackgroundGradientTop - _BackgroundGradientBottom, 0.001);
    float blend = clamp((height - _BackgroundGradientBottom) / span, 0.0, 1.0);
    return mix(_BackgroundGradientBottomColor.rgb, _BackgroundGradientTopColor.rgb, blend);
}
