// One step along the bloom's ladder of ever smaller pictures. The first step down keeps only what is bright; on the
// way back up, alpha is the share that the wider blur takes.
uniform sampler2D mainTexture;
flat in vec4 vSettings; // xy: distance of the taps, z: threshold, w: what the brightness over it is multiplied by

in vec2 vPlace;
out vec4 fragment;

vec3 Tap(float x, float y)
{
    vec3 rgb = texture(mainTexture, vPlace + vec2(x, y) * vSettings.xy).rgb;
#ifdef THRESHOLD
    // Left out of the other steps, where it would keep everything: a software renderer would still work it out.
    float brightness = max(rgb.r, max(rgb.g, rgb.b));
    rgb *= clamp((brightness - vSettings.z) * vSettings.w, 0.0, 1.0);
#endif
    return rgb;
}

void main()
{
    fragment = vec4((Tap(-1.0, -1.0) + Tap(1.0, -1.0) + Tap(-1.0, 1.0) + Tap(1.0, 1.0)) * 0.25, 0.6);
}
