// Buildings and street furniture. The vertex colour is baked light at half strength; the texture's alpha marks what
// shines by itself, such as windows and signs, which also carry further through the fog.
#define OPAQUE
#include "surface.glsl"

void main()
{
    vec4 texel = texture(mainTexture, vSurface.xy);
    Output(texel.rgb * mix(vColor.rgb * 2.0, vec3(1.0 + 0.5 * clamp(vSurface.z, 0.0, 1.0)), texel.a), 1.0);
}
