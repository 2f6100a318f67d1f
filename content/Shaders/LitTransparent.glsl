// See-through parts of outfits. The game knows it by this name, in this spelling.
#pragma name Custom/Distorted/Character seperated alpha

#define LIT
#include "_parts/Blended.glsl"
