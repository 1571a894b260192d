// Halos, neon and cones of lit mist. They thin out close to the camera, which would otherwise be dazzled passing through,
// and far away, where they crowd together.
#define ADDS
#include "surface.glsl"

void main()
{
    float level = textureLod(mainTexture, vSurface.xy, 0.0).r;
    vec3 whiteHot = vec3(smoothstep(0.75, 1.0, level) * 0.5 * max(vColor.r, max(vColor.g, vColor.b)));
    float range = dot(vPosition, vPosition);
    Output(vColor.rgb * level + whiteHot, min(range * 0.012, 1.0) / (1.0 + range * 0.00004));
}
