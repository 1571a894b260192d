// Leaves, cut out of their cards with a hard edge.
#define OPAQUE
#include "surface.glsl"

void main()
{
    vec4 texel = texture(mainTexture, vSurface.xy);
    if (texel.a < 0.4)
        discard;
    Output(texel.rgb * vColor.rgb, 1.0);
}
