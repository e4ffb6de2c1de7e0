// Ordered dithering down to a few colour levels. _PatternIndex picks the pattern: 0 a 4x4
// Bayer matrix, 1 a 2x2 one, 2 horizontal lines, 3 a diagonal hatch.
//@fragment
precision highp float;
in vec2 vUv;
out vec4 fragColor;
//@include PostEffect/RetroEffects
void main() { fragColor = vec4(Dithered(texture(_MainTex, vUv).rgb), 1.0); }
