// Tyre smoke. It thins out toward the road at height 0, which would otherwise cut each puff with a straight edge, and is
// lit from below by the lamps around the car (params).
#pragma placed
#include "surface.glsl"

flat in vec4 vEye;
flat in vec4 vParams;

void main()
{
    vec4 puff = textureLod(mainTexture, vSurface.xy, 0.0) * vColor;
    float height = vPosition.y + vEye.y;
    vec3 light = mix(vParams.rgb, vec3(1.0), clamp(height * 1.1, 0.0, 1.0));
    Output(puff.rgb * light, puff.a * clamp(height * 4.0, 0.0, 1.0));
}
