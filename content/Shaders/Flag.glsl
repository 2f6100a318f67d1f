// Cloth in the mesh's y-z plane with its pole at z = 0. The second texture coordinates are the vertex's y and z.
#pragma name Flag
#pragma displaces
#pragma two-sided
#pragma default _Wave 0.12 0.45 5

uniform vec3 _Wave;  // Sway for each unit from the pole, radians a unit, radians a second.

#define DISPLACED
#ifdef VERTEX
vec3 Displaced(vec3 point) {
    float phase = (secondUv.y + 0.4 * secondUv.x) * _Wave.y - time * _Wave.z;
    return point + vec3(sin(phase) * abs(secondUv.y) * _Wave.x, 0.0, 0.0);
}
#endif

#include "_parts/Surface.glsl"
