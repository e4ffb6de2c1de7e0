// Ordered dithering down to a few colour levels. _PatternIndex picks the pattern: 0 a 4x4
// Bayer matrix, 1 a 2x2 one, 2 horizontal lines, 3 a diagonal hatch.
//@fragment
precision mediump float;
in vec2 vUv;
uniform sampler2D _MainTex;
uniform int _PatternIndex;
uniform float _DitherThreshold;  // colour levels per channel above black
uniform float _DitherStrength;   // 0 plain banding, 1 full dither
uniform float _DitherScale;      // screen pixels per pattern cell
uniform vec4 _ScreenParams;      // target size; z, w: screen pixels per target pixel
out vec4 fragColor;

float Bayer4(ivec2 p) {
  int i = (p.x & 3) + 4 * (p.y & 3);
  int m[16] = int[16](0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5);
  return (float(m[i]) + 0.5) / 16.0;
}

float Pattern(ivec2 p) {
  if (_PatternIndex == 1) {
    int i = (p.x & 1) + 2 * (p.y & 1);
    return (float(i == 0 ? 0 : i == 1 ? 2 : i == 2 ? 3 : 1) + 0.5) / 4.0;
  }
  if (_PatternIndex == 2) return (p.y & 1) == 0 ? 0.25 : 0.75;
  if (_PatternIndex == 3) return float((p.x + p.y) & 3) / 4.0 + 0.125;
  return Bayer4(p);
}

void main() {
  vec3 c = texture(_MainTex, vUv).rgb;
  // On a cut-down image one target pixel already spans several screen pixels.
  vec2 perCell = max(vec2(_DitherScale) / max(_ScreenParams.zw, vec2(1.0)), vec2(1.0));
  ivec2 cell = ivec2(floor(gl_FragCoord.xy / perCell));
  float levels = max(_DitherThreshold, 1.0);
  float offset = (Pattern(cell) - 0.5) * clamp(_DitherStrength, 0.0, 1.0);
  fragColor = vec4(clamp(floor(c * levels + 0.5 + offset) / levels, 0.0, 1.0), 1.0);
}
