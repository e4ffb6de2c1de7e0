// The camera image on a coarse pixel grid with few colour levels.
//@fragment
precision highp float;
in vec2 vUv;
out vec4 fragColor;
//@include PostEffect/RetroEffects
void main() { fragColor = vec4(Pixelated(vUv), 1.0); }
