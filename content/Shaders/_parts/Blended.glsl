#pragma queue 3000
#pragma blend alpha
#pragma depth test

#define BLENDED
#include "Surface.glsl"
