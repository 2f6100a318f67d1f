// Characters, boards and other things that turn, in a run and in menus.
#pragma name Lit

#define LIT
#include "_parts/Surface.glsl"
