// An interface picture cut to the disc that touches the edges of texture space: the players' profile pictures in the
// friends and tournament lists, which come square from the social network. The edge is smoothed over about a pixel,
// at any size.
#pragma name RoundPicture
#pragma queue 3000
#pragma blend alpha
#pragma depth none
#pragma two-sided
#pragma default _Color 1 1 1 1

VARYING vec4 shade;
VARYING vec2 texel;
VARYING vec2 fromCentre;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    gl_Position = Project(FromCamera(position));
    shade = color * _Color;
#ifdef PREMULTIPLIED
    shade.rgb *= shade.a;
#endif
    texel = TextureUv();
    fromCentre = uv * 2.0 - 1.0;
}
#else
void main() {
#ifdef TEXTURED
    pixel = texture(mainTexture, texel) * shade;
#else
    pixel = shade;
#endif
    float distance = length(fromCentre);
    float inside = clamp((1.0 - distance) / max(fwidth(distance), 0.0001), 0.0, 1.0);
#ifdef PREMULTIPLIED
    pixel *= inside;
#else
    pixel.a *= inside;
#endif
}
#endif
