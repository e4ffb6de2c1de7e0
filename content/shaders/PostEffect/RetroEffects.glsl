// The retro effects as functions of the colour, with their uniforms, for the shaders that
// draw them ("//@include PostEffect/RetroEffects"): PostEffect/Pixelation, Dithering and Fog
// one each, PostEffect/RetroLook the three in a row.
uniform sampler2D _MainTex;
uniform sampler2D _CameraDepthTexture;
uniform vec4 _ScreenParams;      // target size; z, w: window pixels per target pixel
uniform vec4 _ProjectionParams;  // near, far
uniform float _WidthPixelation;  // grid cells across
uniform float _HeightPixelation; // grid cells down
uniform float _ColorPrecision;   // levels per colour channel
uniform int _PatternIndex;       // 0 Bayer 4x4, 1 Bayer 2x2, 2 horizontal lines, 3 diagonal hatch
uniform float _DitherThreshold;  // colour levels per channel above black
uniform float _DitherStrength;   // 0 plain banding, 1 full dither
uniform float _DitherScale;      // window pixels per pattern cell
uniform float _FogDensity;       // 0..10
uniform float _FogDistance;      // metres over which the fog thickens fully
uniform vec4 _FogColor;
uniform float _FogNear;          // metres: no fog closer than this
uniform float _FogFar;           // metres: full fog beyond this
uniform float _FogAltScale;      // how fast the fog thins toward the top of the view
uniform float _FogThinning;      // divides the altitude thinning
uniform float _NoiseScale;       // noise cells across the screen
uniform float _NoiseStrength;    // 0..1

// The camera image on a coarse pixel grid with few colour levels.
vec3 Pixelated(vec2 uv) {
  vec2 grid = vec2(max(_WidthPixelation, 1.0), max(_HeightPixelation, 1.0));
  vec3 c = texture(_MainTex, (floor(uv * grid) + 0.5) / grid).rgb;
  float levels = max(_ColorPrecision, 2.0) - 1.0;
  return floor(c * levels + 0.5) / levels;
}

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

// Ordered dithering of this pixel down to a few colour levels.
vec3 Dithered(vec3 c) {
  // On a cut-down image one target pixel already spans several window pixels.
  vec2 perCell = max(vec2(_DitherScale) / max(_ScreenParams.zw, vec2(1.0)), vec2(1.0));
  ivec2 cell = ivec2(floor(gl_FragCoord.xy / perCell));
  float levels = max(_DitherThreshold, 1.0);
  float offset = (Pattern(cell) - 0.5) * clamp(_DitherStrength, 0.0, 1.0);
  return clamp(floor(c * levels + 0.5 + offset) / levels, 0.0, 1.0);
}

// Screen-space noise in [0, 1) without a sine: cheaper on a software rasteriser.
float Hash(vec2 p) { return fract(52.9829189 * fract(dot(p, vec2(0.06711056, 0.00583715)))); }

// Distance fog from the camera depth texture, thinning with height on screen and broken up
// by a little noise.
vec3 Fogged(vec3 c, vec2 uv) {
  float n = max(_ProjectionParams.x, 1e-3);
  float f = max(_ProjectionParams.y, n + 1e-3);
  float z = texture(_CameraDepthTexture, uv).r * 2.0 - 1.0;
  float dist = 2.0 * n * f / (f + n - z * (f - n));
  // Metres of fog between fogNear and fogFar, in units of fogDistance.
  float span = max(min(_FogFar, f) - _FogNear, 0.0);
  float along = clamp(dist - _FogNear, 0.0, span) / max(_FogDistance, 1e-3);
  float altitude = max(uv.y - 0.5, 0.0) * (10.0 * _FogAltScale / max(_FogThinning, 1e-3));
  float fog = 1.0 - exp(-along * _FogDensity);
  fog *= exp(-altitude);
  fog *= 1.0 + (Hash(floor(uv * max(_NoiseScale, 1.0))) - 0.5) * 2.0 * _NoiseStrength;
  return mix(c, _FogColor.rgb, clamp(fog, 0.0, 1.0));
}
