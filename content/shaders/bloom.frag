// One step along the bloom's ladder of ever smaller pictures. The first step down keeps only what is bright; on the
// way back up, alpha is the share that the wider blur takes.
uniform sampler2D mainTexture;
uniform vec4 settings; // xy: distance of the taps, z: threshold

in vec2 vPlace;
out vec4 fragment;

vec3 Tap(float x, float y)
{
    vec3 rgb = texture(mainTexture, vPlace + vec2(x, y) * settings.xy).rgb;
    float brightness = max(rgb.r, max(rgb.g, rgb.b));
    return rgb * clamp((brightness - settings.z) / (1.0 - max(settings.z, 0.0)), 0.0, 1.0);
}

void main()
{
    fragment = vec4((Tap(-1.0, -1.0) + Tap(1.0, -1.0) + Tap(-1.0, 1.0) + Tap(1.0, 1.0)) * 0.25, 0.6);
}
