// A broken video signal: bands that jump sideways, and colours that part.
uniform sampler2D mainTexture;
flat in vec4 vSettings; // x: glitch, y: how far the colours part, z: a number that changes with each jump

in vec2 vPlace;
out vec4 fragment;

float Chance(float band)
{
    return fract(sin(band * 12.9898 + vSettings.z * 7.233) * 4375.85);
}

void main()
{
    float wide = Chance(floor(vPlace.y * 11.0));
    float thin = Chance(floor(vPlace.y * 67.0) + 20.0);
    float jump = (step(0.72, wide) * (wide - 0.86) * 0.06 + step(0.88, thin) * (thin - 0.94) * 0.16) * vSettings.x;
    vec2 place = vPlace + vec2(jump, 0.0);
    vec2 parting = (vPlace - 0.5) * vSettings.y + vec2(vSettings.x * 0.0012 + jump * 0.3, 0.0);
    vec3 rgb = vec3(texture(mainTexture, place + parting).r, texture(mainTexture, place).g,
                    texture(mainTexture, place - parting).b);
    float scanLine = step(2.0, mod(gl_FragCoord.y, 4.0)) * vSettings.x * 0.04;
    fragment = vec4(rgb * (1.0 - scanLine), 1.0);
}
