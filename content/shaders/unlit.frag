// Texture times vertex colour times colour: for everything whose light is baked, and for light itself.
#include "surface.glsl"

void main()
{
    vec4 base = texture(mainTexture, vSurface.xy) * vColor;
    Output(base.rgb, base.a);
}
