// Tyre smoke. It thins out toward the road at height 0, which would otherwise cut each puff with a straight edge, and is
// lit from below by the lamps around the car (params).
#include "surface.glsl"

void main()
{
    vec4 puff = textureLod(mainTexture, vSurface.xy, 0.0) * vColor;
    float height = vPosition.y + origin.y;
    vec3 light = mix(params.rgb, vec3(1.0), clamp(height * 1.1, 0.0, 1.0));
    Output(puff.rgb * light, puff.a * clamp(height * 4.0, 0.0, 1.0));
}
