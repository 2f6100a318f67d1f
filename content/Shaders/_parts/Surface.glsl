// Vertex colour times tint times texture; bent and hazy under a camera that bends the world, plain in menus.
//
// Without a GPU every pixel is paid for, so all the shading is done at the vertices and a pixel costs one multiply-add.
//
// Options, defined before this file is included:
//   BLENDED    keeps its alpha            ADDITIVE   fades to nothing in the distance, not to the haze
//   LIT        lit from over the camera's shoulder, for what moves and so cannot have its light baked
//   SHINY      lit, with a highlight      DISTANT    uses the fog ranges of far scenery
//   OUTDOORS   hidden in the stretches of track that have a roof
//   CLEARED    dissolved over the track where a flight climbs
//   DISSOLVING dissolved whole, by a share that the renderer gives
//   PASSED     hidden once the runner is past it
//   PICKED     hidden whole once the runner has come to it, unless she is about to take it: what she picks up
//   ROUND      fades out toward a circle that touches the edges of texture space
//   DISPLACED  the shader supplies vec3 Displaced(vec3 point), in the mesh's space
//   TINTED     the shader supplies vec4 Tinted(vec4 color, float depth)

#pragma bends
#pragma default _Color 1 1 1 1
#pragma default _MainColor 1 1 1 1
#pragma default _TintColor 1 1 1 1
#pragma default _ColorMultiplier 1
#pragma default _Hardness 1

VARYING vec4 shade;
#ifdef TEXTURED
VARYING vec2 texel;
VARYING vec3 glare;
#endif
#ifdef ROUND
VARYING vec2 fromCentre;
#endif
#ifdef OUTDOORS
VARYING vec2 alongAndUp;
#endif
#if defined(CLEARED) || defined(PASSED)
VARYING vec3 place;
#endif
#ifdef CLEARED
// 1 on what carries a span from the ground, a column, pier or tower, which goes from the ground up with it; else 0.
VARYING float support;
#endif

#if defined(PASSED) || defined(PICKED)
// The world z that the runner has passed, less a margin; the middle of the band of world x that reaches half a lane to
// either side of her and over the whole lane that the camera, lagging her lane changes, stands over; how far to either
// side of that middle it reaches; and the world z up to which she picks up or has passed what lies in that band. What
// she passes in the other lanes stays beside her.
uniform vec4 _RunnerPassed;
#endif
#ifdef PICKED
// Where she still takes what she picks up by touch, which stays in the picture until she has it: from the world y
// given first, as high as the second, from the world z given third on, within half a lane of the fourth, her x. A
// height of 0 takes nothing, as while she lies crashed.
uniform vec4 _RunnerReach;
const float HALF_LANE = 10.0;
#endif

#ifdef VERTEX

#include "Haze.glsl"

#ifdef PICKED
bool IsTakenByTouch(vec3 point) {
    return _RunnerReach.y > 0.0 && point.y >= _RunnerReach.x && point.y <= _RunnerReach.x + _RunnerReach.y &&
           point.z >= _RunnerReach.z && abs(point.x - _RunnerReach.w) < HALF_LANE;
}
#endif

// Different effects animate different tints.
uniform vec4 _Color;
uniform vec4 _MainColor;
uniform vec4 _TintColor;
uniform float _ColorMultiplier;
uniform float _RoofedCullingGamePositionOffsetZ;
uniform float _ShiftColor;  // From 0 to 1: how far a menu character has frozen into the flat colour of its tint.

const vec3 TO_LIGHT = normalize(vec3(-0.4, 0.7, -0.6));
const vec3 HALFWAY = normalize(TO_LIGHT + vec3(0.0, 0.0, -1.0));
const vec3 SHADOW_COLOR = vec3(0.62, 0.64, 0.78);
const vec3 SUN_COLOR = vec3(1.08, 1.05, 1.0);
const float RIM_STRENGTH = 0.16;
const float HIGHLIGHT_STRENGTH = 0.55;
const float HIGHLIGHT_SHARPNESS = 14.0;

void Light(inout vec4 surface, inout vec3 added) {
    vec3 facing = ViewDirection(normal);
    surface.rgb *= mix(SHADOW_COLOR, SUN_COLOR, smoothstep(-0.45, 0.85, dot(facing, TO_LIGHT)));
    float edge = 1.0 - abs(facing.z);
    added += RIM_STRENGTH * edge * edge * edge;
#ifdef SHINY
    added += HIGHLIGHT_STRENGTH * pow(max(dot(facing, HALFWAY), 0.0), HIGHLIGHT_SHARPNESS);
#endif
    surface.rgb *= 1.0 - _ShiftColor;
    added = mix(added, _Color.rgb, _ShiftColor);
}

void main() {
#ifdef DISPLACED
    vec3 fromCamera = FromCamera(Displaced(position));
#else
    vec3 fromCamera = FromCamera(position);
#endif
    gl_Position = Project(fromCamera);
#ifdef PICKED
    // Judged by its middle, so that it goes at once rather than a slice at a time as it spins across the line.
    vec3 middle = FromCamera(vec3(0.0)) + cameraPosition;
    if (middle.z < _RunnerPassed.w && abs(middle.x - _RunnerPassed.y) < _RunnerPassed.z && !IsTakenByTouch(middle)) {
        gl_Position = vec4(0.0, 0.0, 2.0, 1.0);  // Beyond the far plane, where every triangle of it is dropped.
    }
#endif

    vec4 surface = color * _Color * _MainColor * _TintColor;
    surface.rgb *= _ColorMultiplier;
    vec3 added = vec3(0.0);
#ifdef TINTED
    surface = Tinted(surface, gl_Position.w);
#endif
#if defined(LIT) || defined(SHINY)
    Light(surface, added);
#endif

#ifdef BENT
    vec4 haze = Haze(gl_Position);
    surface.rgb *= haze.a;
#ifndef ADDITIVE
    added = added * haze.a + haze.rgb;
#endif
#endif

#ifdef ROUND
    fromCentre = uv * 2.0 - 1.0;
#endif
#ifdef OUTDOORS
    alongAndUp = (fromCamera + cameraPosition).zy + vec2(_RoofedCullingGamePositionOffsetZ, 0.0);
#endif
#if defined(CLEARED) || defined(PASSED)
    place = fromCamera + cameraPosition;
#endif
#ifdef CLEARED
    support = uv.x > 1.5 ? 1.0 : 0.0;  // A piece's own coordinates stay within 0..1; supports are marked at 2.
#endif
#ifdef TEXTURED
    shade = surface;
    texel = TextureUv();
    glare = added;
#else
    shade = vec4(surface.rgb + added, surface.a);
#endif
}

#else

uniform float _Hardness;  // Of a round edge: 1 is a blur, 10 a crisp disc.

#ifdef OUTDOORS
// Start z, start y, end z, end y.
uniform vec4 _RoofedCullCurrent;
uniform vec4 _RoofedCullNext;

bool IsWithin(vec4 stretch) {
    return all(greaterThan(alongAndUp, stretch.xy)) && all(lessThan(alongAndUp, stretch.zw));
}
#endif

#if defined(CLEARED) || defined(DISSOLVING)
// From 0 to 1, evenly over the pixels and different from each to its neighbours, so that a share of them can go.
float PixelRank() {
    return fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
}
#endif

#ifdef DISSOLVING
// The share of it that is gone, from 0 to 1.
uniform float _Dissolved;
#endif

#ifdef CLEARED
// Start z, end z, half width, all in world units, and the share of what lies there that is gone, from 0 to 1; a half
// width of 0 clears nothing.
uniform vec4 _FlightClearing;
// The height above which the material is cleared: what stands in the lanes from the ground, what spans the track
// higher up, over the rails and platforms that some pieces carry.
uniform float _ClearedAbove;
#endif

void main() {
#ifdef PASSED
    if (place.z < _RunnerPassed.x && abs(place.x - _RunnerPassed.y) < _RunnerPassed.z) {
        discard;
    }
#endif
#ifdef CLEARED
    if (abs(place.x) < _FlightClearing.z && place.z > _FlightClearing.x && place.z < _FlightClearing.y &&
        (place.y > _ClearedAbove || support > 0.5) && PixelRank() < _FlightClearing.w) {
        discard;
    }
#endif
#ifdef DISSOLVING
    if (PixelRank() < _Dissolved) {
        discard;
    }
#endif
#ifdef OUTDOORS
    if (IsWithin(_RoofedCullCurrent) || IsWithin(_RoofedCullNext)) {
        discard;
    }
#endif
#ifdef TEXTURED
    pixel = texture(mainTexture, texel) * shade + vec4(glare, 0.0);
#else
    pixel = shade;
#endif
#ifdef ROUND
    pixel.a *= clamp((1.0 - dot(fromCentre, fromCentre)) * _Hardness, 0.0, 1.0);
#endif
#if !defined(BLENDED) && !defined(ADDITIVE)
    pixel.a = 1.0;
#endif
}

#endif
