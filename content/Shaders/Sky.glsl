// The theme's gradient, by height on screen, on a plane that faces the camera and fills its view. It is drawn after
// the solid world, wherever that left the depth untouched.
#pragma name Sky
#pragma queue 1000
#pragma depth behind
#pragma two-sided

VARYING float height;

#include "_parts/Sky.glsl"

#ifdef VERTEX
void main() {
    gl_Position = Project(FromCamera(position));
    gl_Position.z = 0.0;  // Out of reach of the far plane.
    height = HeightOnScreen(gl_Position);
}
#else
void main() {
    pixel = vec4(SkyColor(height), 1.0);
}
#endif
