// The interface: one of the bound textures, or none, times the vertex colour. Colour leaves premultiplied.
// A software renderer reads every slot for every pixel, so each call is drawn with as many slots as it fills.
#if SLOTS > 0
uniform sampler2D slots[SLOTS];
#endif

in vec2 vPlace;
in vec4 vColor;
flat in vec3 vMode;
out vec4 fragment;


vec4 Pick(vec4 other, sampler2D picture, int slot)
{
    return mix(other, texture(picture, vPlace, LEAN), bvec4(int(vMode.x) == slot));
}

void main()
{
    vec4 texel = vec4(1.0);
#if SLOTS > 0
    texel = Pick(texel, slots[0], 0);
#endif
#if SLOTS > 1
    texel = Pick(texel, slots[1], 1);
#endif
#if SLOTS > 2
    texel = Pick(texel, slots[2], 2);
#endif
#if SLOTS > 3
    texel = Pick(texel, slots[3], 3);
#endif
#if SLOTS > 4
    texel = Pick(texel, slots[4], 4);
#endif
#if SLOTS > 5
    texel = Pick(texel, slots[5], 5);
#endif
    vec3 rgb = texel.rgb * max(texel.a, vMode.z) * vColor.rgb;
    fragment = vec4(rgb, texel.a * (1.0 - vMode.y)) * vColor.a;
}
