// Coins, pickups and polished outfits.
#pragma name Shiny

#define SHINY
#include "_parts/Surface.glsl"
