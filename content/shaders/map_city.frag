// The world map's streets and buildings. The colour is the light of whoever holds the zone, and its alpha how much
// the surface glows with it. The texture has the streets in red, the lamps between them in green, the windows in blue.
#include "surface.glsl"

const vec3 asphalt = vec3(0.028, 0.026, 0.085);
const vec3 concrete = vec3(0.06, 0.056, 0.17);
const vec3 slate = vec3(0.075, 0.07, 0.16);
const vec3 lamplight = vec3(1.0, 0.9, 0.72);

void main()
{
    vec3 pattern = texture(mainTexture, vSurface.xy).rgb;
    vec3 holder = vColor.rgb;
    float power = max(holder.r, max(holder.g, holder.b));
    // Roofs are told from the ground by a normal that leans north.
    float roof = step(0.1, vNormal.z);
    vec3 level = asphalt + slate * roof + holder * (pattern.r * 0.66) + lamplight * (pattern.g * power);
    vec3 wall = concrete * (1.0 + 0.55 * vNormal.x) + mix(lamplight * power, holder, 0.25) * (pattern.b * 1.15);
    Output(mix(wall, level, step(0.5, vNormal.y)) + holder * vColor.a, 1.0);
}
