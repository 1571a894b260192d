// From the 3D picture to the window: edge smoothing or speed blur, bloom, the lens and the vignette.
uniform sampler2D mainTexture;
uniform sampler2D bloomTexture;
uniform vec4 settings; // xy: size of a texel, z: bloom, w: blur
uniform vec4 lens;     // x: barrel, y: vignette

in vec2 vPlace;
out vec4 fragment;

vec3 Tap(vec2 place)
{
    return texture(mainTexture, place).rgb;
}

// Unfiltered, which in software costs a third of a Tap.
float Brightness(ivec2 texel)
{
    vec2 redGreen = texelFetch(mainTexture, texel, 0).rg;
    return redGreen.x * 0.4 + redGreen.y * 0.6;
}

// Finds the direction of an edge from four diagonal taps and blurs along it.
vec3 Smoothed(vec2 place)
{
    ivec2 texel = ivec2(clamp(place, settings.xy * 1.5, 1.0 - settings.xy * 1.5) / settings.xy);
    float rising = Brightness(texel + 1) - Brightness(texel - 1);
    float falling = Brightness(texel + ivec2(-1, 1)) - Brightness(texel + ivec2(1, -1));
    vec2 edge = vec2(rising + falling, falling - rising);
    float contrast = max(abs(edge.x), abs(edge.y));
    vec2 along = edge / (min(abs(edge.x), abs(edge.y)) + 0.35 * contrast + 0.001);
    along *= settings.xy * 0.42 * smoothstep(0.03, 0.12, contrast);
    return (Tap(place + along) + Tap(place - along)) * 0.5;
}

// Streaks away from the middle, which stays sharp; the colours part a little toward the edges.
vec3 Blurred(vec2 place)
{
    vec2 outward = place - vec2(0.5, 0.48);
    vec2 stride = outward * (settings.w * 0.055 * smoothstep(0.13, 0.55, length(outward)));
    place -= stride * fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403)));
    vec3 sum = vec3(0.0);
    for (int i = 0; i < 6; ++i) {
        float lean = (float(i) - 2.5) * 0.22;
        sum += Tap(place - stride * float(i)) * vec3(1.0 - lean, 1.0, 1.0 + lean);
    }
    return sum / 6.0;
}

void main()
{
    vec2 centred = vPlace - 0.5;
    float radius = dot(centred, centred) * 2.0;
    vec2 place = 0.5 + centred * (1.0 + lens.x * (radius - 1.0));
#if defined(BLUR)
    vec3 rgb = Blurred(place);
#elif defined(SMOOTH)
    vec3 rgb = Smoothed(place);
#else
    vec3 rgb = Tap(place);
#endif
#ifdef BLOOM
    rgb += texture(bloomTexture, place).rgb * settings.z * (1.0 - 0.6 * rgb);
#endif
    fragment = vec4(rgb * (1.0 - lens.y * radius * radius), 1.0);
}
