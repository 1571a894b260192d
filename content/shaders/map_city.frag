// The world map's streets and buildings. The colour is the light of whoever holds the zone, and its alpha how much
// the surface glows with it. The texture has the streets in red, the lamps between them in green, the windows in blue.
#include "surface.glsl"

const vec3 asphalt = vec3(0.035, 0.032, 0.095);
const vec3 concrete = vec3(0.075, 0.07, 0.19);
const vec3 lamplight = vec3(1.0, 0.88, 0.68);

void main()
{
    vec3 pattern = texture(mainTexture, vSurface.xy).rgb;
    vec3 holder = vColor.rgb;
    float power = max(holder.r, max(holder.g, holder.b));
    vec3 ground = asphalt + holder * (pattern.r * 0.4) + lamplight * (pattern.g * power);
    vec3 wall = concrete * (1.0 + 0.55 * vNormal.x) + mix(lamplight * power, holder, 0.25) * pattern.b;
    Output(mix(wall, ground, vNormal.y) + holder * vColor.a, 1.0);
}
