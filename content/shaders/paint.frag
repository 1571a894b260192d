// Car paint, glass and chrome: a lit base under a clear coat that mirrors the sky and the passing lights.
// On an opaque material the texture's alpha is the gloss.
#pragma lit
#include "surface.glsl"

// The reflection map lines a tunnel around the road: across it runs from the left kerb over the top to the right kerb.
vec3 Surroundings(vec3 ray)
{
    float across = abs(ray.x) + abs(ray.y) + 0.001;
    float along = vPosition.z + 7.0 * ray.z / (across + 0.25);
    vec2 place = vec2(0.5 + 0.5 * ray.x / across, street.x + along * street.y);
    vec3 lights = textureLod(reflectionMap, place, 0.0).rgb * street.z * min(across * 2.5, 1.0);
    vec3 above = SkyGradient(ray.y) * 1.4 + skyLight.rgb * 0.12 + lights * 1.6;
    vec3 below = groundLight.rgb * 0.12 + lights * 0.12;
    return mix(below, above, smoothstep(-0.05, 0.03, ray.y));
}

void main()
{
    vec4 texel = texture(mainTexture, vSurface.xy);
    float coat = finish.x * mix(texel.a, 1.0, blending.x);
    vec3 n = normalize(vNormal);
    vec3 sight = normalize(vPosition);
    vec3 ray = reflect(sight, n);
    float grazing = 1.0 - abs(dot(n, sight));
    float fresnel = grazing * grazing * grazing;

    vec3 base = texel.rgb * vColor.rgb;
    vec3 mirrored = Surroundings(ray);
    float toKey = max(dot(ray, keyDirection.xyz), 0.0);
    float sheen = toKey * toKey * toKey * toKey;
    float highlight = smoothstep(0.975, 0.995, toKey);

    // Metal flake darkens toward the edges and tints what it mirrors.
    float flake = finish.z * coat;
    base *= mix(1.0, 1.0 - 0.45 * grazing + 0.7 * sheen, flake);
    base += texel.rgb * mirrored * (flake * 0.55);

    float mirror = coat * finish.y * (0.3 + 0.9 * fresnel);
    vec3 rgb = base * (1.0 - 0.4 * mirror) + mirrored * mirror + keyLight.rgb * (coat * (highlight + 0.1 * sheen));
    Output(rgb, texel.a * vColor.a);
}
