#pragma queue 3000
#pragma blend additive
#pragma depth test
#pragma two-sided

#define ADDITIVE
#include "Surface.glsl"
