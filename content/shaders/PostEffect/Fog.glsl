// Distance fog from the camera depth texture, thinning with height on screen and broken up
// by a little noise.
//@fragment
precision highp float;
in vec2 vUv;
out vec4 fragColor;
//@include PostEffect/RetroEffects
void main() { fragColor = vec4(Fogged(texture(_MainTex, vUv).rgb, vUv), 1.0); }
