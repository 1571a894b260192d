// The interface's own picture, laid over what is drawn. Its colour is multiplied by its alpha already.
uniform sampler2D mainTexture;

out vec4 fragment;

void main()
{
    fragment = texelFetch(mainTexture, ivec2(gl_FragCoord.xy), 0);
}
