// The camera image on a coarse pixel grid with few colour levels.
//@fragment
precision mediump float;
in vec2 vUv;
uniform sampler2D _MainTex;
uniform float _WidthPixelation;   // grid cells across
uniform float _HeightPixelation;  // grid cells down
uniform float _ColorPrecision;    // levels per colour channel
out vec4 fragColor;
void main() {
  vec2 grid = vec2(max(_WidthPixelation, 1.0), max(_HeightPixelation, 1.0));
  vec2 uv = (floor(vUv * grid) + 0.5) / grid;
  vec3 c = texture(_MainTex, uv).rgb;
  float levels = max(_ColorPrecision, 2.0) - 1.0;
  fragColor = vec4(floor(c * levels + 0.5) / levels, 1.0);
}
