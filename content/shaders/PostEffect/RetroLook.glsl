// The whole retro look in one draw: the pixelation cut, the ordered dither and the fog, in
// that order, as PostEffect/Pixelation, PostEffect/Dithering and PostEffect/Fog do them one
// after another (same uniforms) into a target of the image's size, but without rounding to
// 8 bits between them.
//@fragment
precision highp float;
in vec2 vUv;
out vec4 fragColor;
//@include PostEffect/RetroEffects
void main() { fragColor = vec4(Fogged(Dithered(Pixelated(vUv)), vUv), 1.0); }
