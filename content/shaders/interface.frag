// The interface's own picture, laid over what is drawn. Its colour is multiplied by its alpha already.
uniform sampler2D mainTexture;
flat in vec4 vSettings; // x: how far it shows, y: the picture's pixels across one of the window's

out vec4 fragment;

void main()
{
    // A product of two floats is exact here, and a software renderer divides integers one pixel at a time.
    fragment = texelFetch(mainTexture, ivec2(gl_FragCoord.xy * vSettings.y), 0) * vSettings.x;
}
