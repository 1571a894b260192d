// The interface's own picture, laid over what is drawn. Its colour is multiplied by its alpha already.
uniform sampler2D mainTexture;
uniform vec4 share; // x: how far it shows, y: window pixels across one of its own

out vec4 fragment;

void main()
{
    fragment = texelFetch(mainTexture, ivec2(gl_FragCoord.xy) / int(share.y), 0) * share.x;
}
