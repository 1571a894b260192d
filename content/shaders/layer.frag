// A picture of another size laid over the target. Its colour is premultiplied, and its alpha is how much of what is
// under it still shows through.
uniform sampler2D mainTexture;

in vec2 vPlace;
out vec4 fragment;

void main()
{
    fragment = texture(mainTexture, vPlace);
}
