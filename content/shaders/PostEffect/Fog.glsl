// Distance fog from the camera depth texture, thinning with height on screen and broken up
// by a little noise.
//@fragment
precision highp float;
in vec2 vUv;
uniform sampler2D _MainTex;
uniform sampler2D _CameraDepthTexture;
uniform vec4 _ProjectionParams;  // near, far
uniform float _FogDensity;    // 0..10
uniform float _FogDistance;   // metres over which the fog thickens fully
uniform vec4 _FogColor;
uniform float _FogNear;       // metres: no fog closer than this
uniform float _FogFar;        // metres: full fog beyond this
uniform float _FogAltScale;   // how fast the fog thins toward the top of the view
uniform float _FogThinning;   // divides the altitude thinning
uniform float _NoiseScale;    // noise cells across the screen
uniform float _NoiseStrength; // 0..1
out vec4 fragColor;

// Screen-space noise in [0, 1) without a sine: cheaper on a software rasteriser.
float Hash(vec2 p) { return fract(52.9829189 * fract(dot(p, vec2(0.06711056, 0.00583715)))); }

void main() {
  vec3 c = texture(_MainTex, vUv).rgb;
  float n = max(_ProjectionParams.x, 1e-3);
  float f = max(_ProjectionParams.y, n + 1e-3);
  float z = texture(_CameraDepthTexture, vUv).r * 2.0 - 1.0;
  float dist = 2.0 * n * f / (f + n - z * (f - n));
  // Metres of fog between fogNear and fogFar, in units of fogDistance.
  float span = max(min(_FogFar, f) - _FogNear, 0.0);
  float along = clamp(dist - _FogNear, 0.0, span) / max(_FogDistance, 1e-3);
  float altitude = max(vUv.y - 0.5, 0.0) * (10.0 * _FogAltScale / max(_FogThinning, 1e-3));
  float fog = 1.0 - exp(-along * _FogDensity);
  fog *= exp(-altitude);
  fog *= 1.0 + (Hash(floor(vUv * max(_NoiseScale, 1.0))) - 0.5) * 2.0 * _NoiseStrength;
  fragColor = vec4(mix(c, _FogColor.rgb, clamp(fog, 0.0, 1.0)), 1.0);
}
