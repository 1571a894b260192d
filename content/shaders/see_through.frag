// Passes only where a picture is not solid, and so what is under it still shows: it marks those pixels in the stencil.
uniform sampler2D mainTexture;

out vec4 fragment;

void main()
{
    if (texelFetch(mainTexture, ivec2(gl_FragCoord.xy), 0).a >= 1.0)
        discard;
    fragment = vec4(0.0);
}
