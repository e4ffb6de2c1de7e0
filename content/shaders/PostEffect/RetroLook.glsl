// The whole retro look in one draw: the pixelation cut, the ordered dither and the fog, in
// that order, as PostEffect/Pixelation, PostEffect/Dithering and PostEffect/Fog do them one
// after another (same uniforms) into a target of the image's size, but without rounding to
// 8 bits between them.
//@fragment
precision highp float;
in vec2 vUv;
uniform sampler2D _MainTex;
uniform sampler2D _CameraDepthTexture;
uniform vec4 _ScreenParams;      // target size; z, w: window pixels per target pixel
uniform vec4 _ProjectionParams;  // near, far
uniform float _WidthPixelation;  // grid cells across
uniform float _HeightPixelation;
uniform float _ColorPrecision;   // levels per colour channel
uniform int _PatternIndex;       // 0 Bayer 4x4, 1 Bayer 2x2, 2 lines, 3 hatch
uniform float _DitherThreshold;  // colour levels per channel above black
uniform float _DitherStrength;   // 0 plain banding, 1 full dither
uniform float _DitherScale;      // window pixels per pattern cell
uniform float _FogDensity;
uniform float _FogDistance;
uniform vec4 _FogColor;
uniform float _FogNear;
uniform float _FogFar;
uniform float _FogAltScale;
uniform float _FogThinning;
uniform float _NoiseScale;
uniform float _NoiseStrength;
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

float Hash(vec2 p) { return fract(52.9829189 * fract(dot(p, vec2(0.06711056, 0.00583715)))); }

void main() {
  vec2 grid = vec2(max(_WidthPixelation, 1.0), max(_HeightPixelation, 1.0));
  vec3 c = texture(_MainTex, (floor(vUv * grid) + 0.5) / grid).rgb;
  float precisionLevels = max(_ColorPrecision, 2.0) - 1.0;
  c = floor(c * precisionLevels + 0.5) / precisionLevels;

  // On a cut-down image one target pixel already spans several window pixels.
  vec2 perCell = max(vec2(_DitherScale) / max(_ScreenParams.zw, vec2(1.0)), vec2(1.0));
  float levels = max(_DitherThreshold, 1.0);
  float offset = (Pattern(ivec2(floor(gl_FragCoord.xy / perCell))) - 0.5) *
                 clamp(_DitherStrength, 0.0, 1.0);
  c = clamp(floor(c * levels + 0.5 + offset) / levels, 0.0, 1.0);

  float n = max(_ProjectionParams.x, 1e-3);
  float f = max(_ProjectionParams.y, n + 1e-3);
  float z = texture(_CameraDepthTexture, vUv).r * 2.0 - 1.0;
  float dist = 2.0 * n * f / (f + n - z * (f - n));
  float span = max(min(_FogFar, f) - _FogNear, 0.0);
  float along = clamp(dist - _FogNear, 0.0, span) / max(_FogDistance, 1e-3);
  float altitude = max(vUv.y - 0.5, 0.0) * (10.0 * _FogAltScale / max(_FogThinning, 1e-3));
  float fog = 1.0 - exp(-along * _FogDensity);
  fog *= exp(-altitude);
  fog *= 1.0 + (Hash(floor(vUv * max(_NoiseScale, 1.0))) - 0.5) * 2.0 * _NoiseStrength;
  fragColor = vec4(mix(c, _FogColor.rgb, clamp(fog, 0.0, 1.0)), 1.0);
}
