// Flat things painted over the sky in the order of their queues, behind everything else: never bent, hazy or clipped.
// The solid world, drawn before them, hides them.
// The shader supplies vec4 Tint().

#pragma queue 1001
#pragma blend alpha
#pragma depth behind
#pragma two-sided

VARYING vec4 shade;
VARYING vec2 texel;

#ifdef VERTEX
void main() {
    gl_Position = Project(FromCamera(position));
    gl_Position.z = 0.0;
    shade = color * Tint();
    texel = TextureUv();
}
#else
void main() {
#ifdef TEXTURED
    pixel = texture(mainTexture, texel) * shade;
#else
    pixel = shade;
#endif
}
#endif
