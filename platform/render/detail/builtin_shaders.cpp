#include "platform/render/detail/builtin_shaders.h"

namespace diner::detail {

namespace {

// The opening of every built-in vertex stage: the mesh attributes at their fixed locations.
// A stage that leaves some of them unused simply does not read them.
constexpr const char* kVertexOpening = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
)";

// Per-vertex lighting: ambient plus up to eight lights, evaluated per vertex in the retro way.
constexpr const char* kLitVertex = R"(
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec3 uAmbient;
uniform vec4 uLightPos[8];    // xyz position
uniform vec4 uLightColor[8];  // rgb colour times intensity, a = range
uniform vec4 _Color;
out vec4 vColor;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 n = normalize(uNormalMatrix * aNormal);
  vec3 light = uAmbient;
  // A fixed count unrolls well; unused slots carry no colour. Directional lights arrive as
  // point lights far away with a huge range, so there is no branch per light.
  for (int i = 0; i < 8; ++i) {
    vec3 d = uLightPos[i].xyz - world.xyz;
    float dist = length(d);
    float t = clamp(1.0 - dist / uLightColor[i].a, 0.0, 1.0);
    light += uLightColor[i].rgb * (t * t) * max(dot(n, d / max(dist, 1e-4)), 0.0);
  }
  vColor = vec4(light, 1.0) * _Color * aColor;
  vUv = aUv;
  gl_Position = uViewProj * world;
}
)";

// No discard, so early depth rejection stays on; untextured materials skip the sample.
constexpr const char* kTexturedFragment = R"(
precision mediump float;
in vec4 vColor;
in vec2 vUv;
uniform sampler2D _MainTex;
uniform int uHasTexture;
out vec4 fragColor;
void main() {
  vec4 c = vColor;
  if (uHasTexture != 0) c *= texture(_MainTex, vUv);
  fragColor = c;
}
)";

constexpr const char* kUnlitVertex = R"(
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform vec4 _Color;
out vec4 vColor;
out vec2 vUv;
void main() {
  vColor = _Color * aColor;
  vUv = aUv;
  gl_Position = uViewProj * uModel * vec4(aPosition, 1.0);
}
)";

// A gradient dome with a band of stars turned by _Rotation degrees about the vertical.
constexpr const char* kSkyVertex = R"(
uniform mat4 uViewRotProj;
out vec3 vDir;
void main() {
  vDir = aPosition;
  vec4 p = uViewRotProj * vec4(aPosition, 1.0);
  gl_Position = p.xyww;
}
)";

constexpr const char* kSkyFragment = R"(
precision mediump float;
in vec3 vDir;
uniform vec4 _Color;
uniform vec4 _TopColor;
uniform float _Rotation;
out vec4 fragColor;
float hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }
void main() {
  vec3 d = normalize(vDir);
  float a = radians(_Rotation);
  vec3 r = vec3(cos(a) * d.x - sin(a) * d.z, d.y, sin(a) * d.x + cos(a) * d.z);
  float h = clamp(d.y, 0.0, 1.0);
  vec3 c = mix(_Color.rgb, _TopColor.rgb, sqrt(h));
  vec2 cell = floor(vec2(atan(r.z, r.x) * 40.0, r.y * 60.0));
  float star = step(0.985, hash(cell)) * smoothstep(0.05, 0.3, d.y);
  fragColor = vec4(c + vec3(star * 0.8), 1.0);
}
)";

// Camera-facing squares; aNormal.xy is the corner, aUv.x the size in metres.
constexpr const char* kParticleVertex = R"(
uniform mat4 uViewProj;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec4 _Color;
out vec4 vColor;
out vec2 vUv;
void main() {
  vec3 p = aPosition + (uCameraRight * aNormal.x + uCameraUp * aNormal.y) * aUv.x;
  vColor = aColor * _Color;
  vUv = aNormal.xy + 0.5;
  gl_Position = uViewProj * vec4(p, 1.0);
}
)";

constexpr const char* kParticleFragment = R"(
precision mediump float;
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
void main() {
  vec2 d = abs(vUv - 0.5) * 2.0;
  float edge = 1.0 - smoothstep(0.6, 1.0, max(d.x, d.y));
  fragColor = vec4(vColor.rgb, vColor.a * edge);
}
)";

// The outline shell: vertices pushed out along the normal in clip space by uWidth pixels.
constexpr const char* kOutlineVertex = R"(
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec2 uPixelSize;
uniform float uWidth;
void main() {
  vec4 clip = uViewProj * uModel * vec4(aPosition, 1.0);
  vec3 n = normalize(uNormalMatrix * aNormal);
  vec4 clipN = uViewProj * vec4(n, 0.0);
  vec2 dir = clipN.xy;
  if (length(dir) < 1e-5) dir = vec2(0.0, 1.0);
  clip.xy += normalize(dir) * uPixelSize * uWidth * clip.w * 2.0;
  gl_Position = clip;
}
)";

constexpr const char* kSolidFragment = R"(
precision mediump float;
uniform vec4 _Color;
out vec4 fragColor;
void main() { fragColor = _Color; }
)";

constexpr const char* kBlitVertex = R"(
out vec2 vUv;
void main() {
  vUv = aUv;
  gl_Position = vec4(aPosition.xy, 0.0, 1.0);
}
)";

constexpr const char* kBlitFragment = R"(
precision mediump float;
in vec2 vUv;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, vUv); }
)";

// 2D overlay in window pixels from the top-left (the touch controls).
constexpr const char* kOverlayVertex = R"(
uniform vec2 uScreen;
out vec4 vColor;
void main() {
  vColor = aColor;
  vec2 p = aPosition.xy / uScreen * 2.0 - 1.0;
  gl_Position = vec4(p.x, -p.y, 0.0, 1.0);
}
)";

constexpr const char* kOverlayFragment = R"(
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

std::string Vertex(const char* body) {
  return std::string(kVertexOpening) + body;
}

std::shared_ptr<Shader> Make(const char* name, const char* vertex, const char* fragment) {
  auto s = std::make_shared<Shader>();
  s->name = name;
  s->passes.push_back({Vertex(vertex), fragment});
  return s;
}

}  // namespace

std::string FullScreenVertex() {
  return Vertex(kBlitVertex);
}

std::vector<std::shared_ptr<Shader>> BuiltinShaders() {
  return {Make("Diner/Lit", kLitVertex, kTexturedFragment),
          Make("Diner/Unlit", kUnlitVertex, kTexturedFragment),
          Make("Diner/Sky", kSkyVertex, kSkyFragment),
          Make("Diner/Particle", kParticleVertex, kParticleFragment),
          Make("Diner/Outline", kOutlineVertex, kSolidFragment),
          Make("Hidden/Blit", kBlitVertex, kBlitFragment),
          Make("Hidden/Overlay", kOverlayVertex, kOverlayFragment)};
}

}  // namespace diner::detail
