// The interface: one of the bound textures, or none, times the vertex colour. Colour leaves premultiplied.
#ifdef SEVERAL
uniform sampler2D slots[6];
#else
uniform sampler2D mainTexture;
#endif

in vec2 vPlace;
in vec4 vColor;
flat in vec3 vMode;
out vec4 fragment;

// Leans to the larger mipmap, so that small icons stay crisp.
const float sharpness = -0.4;

vec4 Pick(vec4 other, sampler2D picture, int slot)
{
    return mix(other, texture(picture, vPlace, sharpness), bvec4(int(vMode.x) == slot));
}

void main()
{
#ifdef SEVERAL
    vec4 texel = Pick(Pick(Pick(vec4(1.0), slots[0], 0), slots[1], 1), slots[2], 2);
    texel = Pick(Pick(Pick(texel, slots[3], 3), slots[4], 4), slots[5], 5);
#else
    vec4 texel = Pick(vec4(1.0), mainTexture, 0);
#endif
    vec3 rgb = texel.rgb * max(texel.a, vMode.z) * vColor.rgb;
    fragment = vec4(rgb, texel.a * (1.0 - vMode.y)) * vColor.a;
}
