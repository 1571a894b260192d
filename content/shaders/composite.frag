// From the 3D picture to the window: edge smoothing or speed blur, bloom, the grading, the vignette and the interface.
uniform sampler2D mainTexture;
uniform sampler2D bloomTexture;
uniform sampler2D interfaceTexture; // the window's size, its colour multiplied by its alpha
uniform sampler2D beneathTexture;   // the same, smaller, for what lies beneath the rest of it
flat in vec4 vSettings; // xy: the picture's size, z: bloom, w: blur
flat in vec4 vLens;     // x: vignette, y: grading, z: how far what lies beneath shows, w: its pixels across one here

in vec2 vPlace;
out vec4 fragment;

vec3 Tap(vec2 place)
{
    return texture(mainTexture, place).rgb;
}

// Unfiltered, which in software costs a third of a Tap.
vec3 Texel(int x, int y)
{
    return texelFetch(mainTexture, ivec2(x, y), 0).rgb;
}

// Blurs along an edge and not across it.
vec3 Smoothed()
{
    ivec2 here = ivec2(gl_FragCoord.xy);
    ivec2 low = max(here - 1, 0);
    ivec2 high = min(here + 1, ivec2(vSettings.xy) - 1);
    vec3 left = Texel(low.x, here.y), right = Texel(high.x, here.y);
    vec3 below = Texel(here.x, low.y), above = Texel(here.x, high.y);
    float sideways = dot(abs(right - left).rg, vec2(0.5));
    float upward = dot(abs(above - below).rg, vec2(0.5));
    vec3 alongEdge = ((left + right) * upward + (above + below) * sideways) * (0.5 / (sideways + upward + 0.00005));
    return mix(Texel(here.x, here.y), alongEdge, min((sideways + upward) * 4.0, 0.66));
}

// Streaks away from the middle, which stays sharp; the colours part a little toward the edges.
vec3 Blurred(vec2 place)
{
    vec2 outward = place - vec2(0.5, 0.48);
    vec2 stride = outward * (vSettings.w * 0.055 * smoothstep(0.13, 0.55, length(outward)));
    place -= stride * fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403)));
    vec3 sum = vec3(0.0);
    for (int i = 0; i < 6; ++i) {
        float lean = (float(i) - 2.5) * 0.22;
        sum += Tap(place - stride * float(i)) * vec3(1.0 - lean, 1.0, 1.0 + lean);
    }
    return sum / 6.0;
}

// More colour, and an S-curve that turns about the night's own middle tone.
vec3 Graded(vec3 rgb)
{
    float light = dot(rgb, vec3(0.3, 0.55, 0.15));
    rgb = clamp(mix(vec3(light), rgb, 1.28), 0.0, 1.0);
    return rgb + 1.5 * rgb * (1.0 - rgb) * (min(light, 0.5) - 0.17);
}

void main()
{
    vec2 centred = vPlace - 0.5;
    float radius = dot(centred, centred) * 2.0;
#if defined(BLUR)
    vec3 rgb = Blurred(vPlace);
#elif defined(SMOOTH)
    vec3 rgb = Smoothed();
#else
    // Each pixel drawn is one of the picture's, which needs no filtering.
    vec3 rgb = Texel(int(gl_FragCoord.x), int(gl_FragCoord.y));
#endif
#ifdef BLOOM
    rgb += texture(bloomTexture, vPlace).rgb * vSettings.z * (1.0 - 0.6 * rgb);
#endif
#ifdef GRADING
    rgb = mix(rgb, Graded(rgb), vLens.y);
#endif
    rgb *= 1.0 - vLens.x * radius * radius;
#ifdef BENEATH
    vec4 glow = texelFetch(beneathTexture, ivec2(gl_FragCoord.xy * vLens.w), 0) * vLens.z;
    rgb = rgb * (1.0 - glow.a) + glow.rgb;
#endif
#ifdef INTERFACE
    vec4 above = texelFetch(interfaceTexture, ivec2(gl_FragCoord.xy), 0);
    rgb = rgb * (1.0 - above.a) + above.rgb;
#endif
    fragment = vec4(rgb, 1.0);
}
