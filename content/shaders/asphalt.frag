// The road: its baked paint and pools of light, a fine grain close by, and a wet sheen of sky further off.
// The reflection map is the asphalt's own: red is the grain and green the wetness.
#pragma sheen
#define OPAQUE
#include "surface.glsl"

flat in vec3 vSheen;

void main()
{
    vec3 baked = texture(mainTexture, vSurface.xy).rgb;
    float grain = texture(reflectionMap, vSurface.xy * vec2(3.0, 4.0)).r;
    float grazing = 1.0 - abs(vPosition.y) * inversesqrt(dot(vPosition, vPosition));
    grazing *= grazing;
    grazing *= grazing;
    Output(baked * (0.7 + 0.6 * grain) + vSheen * (grazing * grazing), 1.0);
}
