/*
 * Checks rendering components by reading back state and counters instead of pixels. Tests that
 * need a world build a fresh headless RenderWorld, so nothing carries over between them. Culling
 * is asked for directly through VisibleRenderers and then seen again in the statistics of the last
 * world.Frame. The blend shape, material, light and decal tests read results back without running
 * a frame, so clamping, copying and switching have to take effect at once.
 */
#include <gtest/gtest.h>

#include "platform/render/decal.h"
#include "platform/render/light.h"
#include "tests/platform/render/render_fixture.h"

namespace diner {
namespace {

TEST(LayerCulling, CameraDrawsOnlyItsLayers) {
  RenderWorld r;
  Camera* cam = r.AddCamera();
  MeshRenderer* floor = r.AddBox("Floor", Vector3(0, 0, 5), 0);
  MeshRenderer* held = r.AddBox("Held", Vector3(0, 0, 5), 7);
  MeshRenderer* outlined = r.AddBox("Outlined", Vector3(0, 0, 5), 8);
  // Clearing bit 7 hides layer 7 alone: layers 0 and 8 keep their bits, so floor and outlined
  // stay. The vectors are compared in order, so the result must also follow creation order here.
  cam->cullingMask = ~(1 << 7);  // a camera that leaves the hand out
  auto visible = r.Service().VisibleRenderers(*cam);
  EXPECT_EQ(visible, (std::vector<const Renderer*>{floor, outlined}));

  // Three separate switches decide visibility: moving held to layer 0 puts it back under the mask,
  // while a disabled component and an inactive object each drop out on their own.
  held->Owner().SetLayer(0);
  outlined->SetEnabled(false);
  floor->Owner().SetActive(false);
  EXPECT_EQ(r.Service().VisibleRenderers(*cam), (std::vector<const Renderer*>{held}));

  r.world.Frame(1.0f / 60);
  const auto& stats = r.Service().LastFrameStats();
  EXPECT_EQ(stats.renderersDrawn, 1);
  EXPECT_EQ(stats.outlined, 0);
  outlined->SetEnabled(true);
  r.world.Frame(1.0f / 60);
  EXPECT_EQ(r.Service().LastFrameStats().outlined, 1);
}

TEST(BlendShapes, WeightsAreKeptClampedAndBoundsChecked) {
  RenderWorld r;
  // release() leaves the object without an owner until Adopt wraps the same pointer again; the
  // shapes are set in between, so the mesh enters the world with them.
  GameObject* bun = r.world.CreateDetached("Bun").release();
  auto* mesh = bun->AddComponent<MeshRenderer>();
  mesh->primitive = PrimitiveShape::Sphere;
  mesh->morphScales = {Vector3(1, 1.3f, 1), Vector3(1.1f, 1.6f, 1.1f)};
  GameObject* adopted = r.world.Adopt(std::unique_ptr<GameObject>(bun));
  ASSERT_EQ(mesh->BlendShapeCount(), 2);
  EXPECT_EQ(mesh->GetBlendShapeWeight(1), 0);

  // The crafting station's sequence: patty, then two toppings.
  mesh->SetBlendShapeWeight(1, 35);
  mesh->SetBlendShapeWeight(1, mesh->GetBlendShapeWeight(1) + 14);
  mesh->SetBlendShapeWeight(1, mesh->GetBlendShapeWeight(1) + 14);
  EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(1), 63);
  EXPECT_EQ(mesh->GetBlendShapeWeight(0), 0);

  mesh->SetBlendShapeWeight(0, 250);
  EXPECT_EQ(mesh->GetBlendShapeWeight(0), 100);
  mesh->SetBlendShapeWeight(0, -5);
  EXPECT_EQ(mesh->GetBlendShapeWeight(0), 0);

  const size_t logged = r.world.log.History().size();
  // Index 2 is one past the two shapes. The write is dropped, the read gives 0, and the pair
  // together adds exactly one log entry.
  mesh->SetBlendShapeWeight(2, 50);
  EXPECT_EQ(mesh->GetBlendShapeWeight(2), 0);
  EXPECT_EQ(r.world.log.History().size(), logged + 1);

  // A copy carries the source's shapes and current weights.
  auto* copy = r.world.Instantiate(*adopted)->GetComponent<MeshRenderer>();
  EXPECT_EQ(copy->BlendShapeCount(), 2);
  EXPECT_FLOAT_EQ(copy->GetBlendShapeWeight(1), 63);

  // Shapes edited at run time rebuild the mesh.
  copy->morphScales.push_back(Vector3(1, 0.2f, 1));
  EXPECT_EQ(copy->BlendShapeCount(), 3);
}

TEST(Materials, SwapsAndInstancesLeaveTheSharedMaterialAlone) {
  RenderWorld r;
  auto raw = std::make_shared<Material>(Shader::Find(r.world, "Diner/Lit"));
  raw->SetColor(Color(1, 0, 0));
  auto cooked = std::make_shared<Material>(*raw);
  cooked->SetColor(Color(0.4f, 0.2f, 0.1f));
  MeshRenderer* a = r.AddBox("A", Vector3());
  MeshRenderer* b = r.AddBox("B", Vector3());
  a->SetMaterial(raw);
  b->SetMaterial(raw);

  // GetMaterial gives a its own instance, so the write cannot reach raw or b, which still shares
  // raw. The id set here and the name read below must reach the same property.
  a->GetMaterial()->SetFloat(Shader::PropertyToID("_Rotation"), 90);  // ids as passes use them
  EXPECT_EQ(a->GetMaterial()->GetFloat("_Rotation"), 90);
  EXPECT_FALSE(raw->HasProperty("_Rotation"));
  EXPECT_EQ(b->SharedMaterial(), raw.get());

  const uint64_t before = b->MaterialVersion();
  b->SetMaterial(cooked);
  EXPECT_EQ(b->SharedMaterial(), cooked.get());
  EXPECT_GT(b->MaterialVersion(), before);
}

TEST(Materials, ParseReportsTheBadLine) {
  RenderWorld r;
  std::string error;
  auto ok = Material::Parse(r.world,
                            "shader Diner/Sky\n# the night\ncolor _TopColor 0 0 0.1\n"
                            "float _Rotation 12\n",
                            error);
  ASSERT_TRUE(ok) << error;
  EXPECT_EQ(ok->ShaderName(), "Diner/Sky");
  EXPECT_EQ(ok->GetFloat("_Rotation"), 12);
  EXPECT_EQ(ok->GetColor("_TopColor"), Color(0, 0, 0.1f, 1));

  struct Case {
    const char* text;
    const char* error;
  } bad[] = {{"shader Nope/Missing\n", "line 1: unknown shader \"Nope/Missing\""},
             {"shader Diner/Lit\nfloat _X\n", "line 2: expected NAME VALUE"},
             {"shader Diner/Lit\nglow 3\n", "line 2: unknown keyword \"glow\""},
             {"float _X 1\n", "line 1: no shader line"}};
  // One error string serves all the cases, and comparing it whole shows that a failure replaces
  // the earlier message. Line numbers start at 1.
  for (const Case& c : bad) {
    EXPECT_EQ(Material::Parse(r.world, c.text, error), nullptr) << c.text;
    EXPECT_EQ(error, c.error);
  }
}

TEST(Primitives, SizedInMetresAndWoundClockwiseFromOutside) {
  struct Case {
    PrimitiveShape shape;
    Vector3 size, min, max;
  } cases[] = {
      {PrimitiveShape::Box, {2, 1, 0.5f}, {-1, -0.5f, -0.25f}, {1, 0.5f, 0.25f}},
      {PrimitiveShape::Sphere, {1, 0.5f, 1}, {-0.5f, -0.25f, -0.5f}, {0.5f, 0.25f, 0.5f}},
      {PrimitiveShape::Cylinder, {0.2f, 1, 0.2f}, {-0.1f, -0.5f, -0.1f}, {0.1f, 0.5f, 0.1f}},
      {PrimitiveShape::Capsule, {1, 2, 1}, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
      {PrimitiveShape::Plane, {4, 0, 2}, {-2, 0, -1}, {2, 0, 1}},
      {PrimitiveShape::Quad, {1, 2, 0}, {-0.5f, -1, 0}, {0.5f, 1, 0}},
  };
  // The expected corners lie half the size either side of the origin: the capsule's height of 2
  // includes its caps, giving y from -1 to 1.
  for (const Case& c : cases) {
    const MeshData m = BuildPrimitive(c.shape, c.size, 16);
    Vector3 lo, hi;
    m.Bounds(lo, hi);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(lo[i], c.min[i], 1e-3f) << static_cast<int>(c.shape);
      EXPECT_NEAR(hi[i], c.max[i], 1e-3f) << static_cast<int>(c.shape);
    }
    ASSERT_FALSE(m.indices.empty());
    for (size_t t = 0; t < m.indices.size(); t += 3) {
      const uint32_t a = m.indices[t], b = m.indices[t + 1], d = m.indices[t + 2];
      // Taken clockwise from outside, the cross product points outward, with the normals. Seen
      // from -Z with x right and y up, (0,0,0), (0,1,0), (1,0,0) run clockwise and give (0,0,-1),
      // toward the viewer. A triangle of zero area gives 0 and fails too.
      const Vector3 face = Cross(m.positions[b] - m.positions[a], m.positions[d] - m.positions[a]);
      ASSERT_GT(Dot(face, m.normals[a] + m.normals[b] + m.normals[d]), 0)
          << "shape " << static_cast<int>(c.shape) << " triangle " << t / 3;
    }
  }
}

TEST(Lights, SwitchingOffAndRange) {
  RenderWorld r;
  GameObject* o = r.world.CreateObject("Lamp");
  Light* lamp = o->AddComponent<Light>();
  lamp->range = 4;
  EXPECT_TRUE(lamp->IsLit());
  EXPECT_FLOAT_EQ(lamp->Attenuation(0), 1);
  EXPECT_FLOAT_EQ(lamp->Attenuation(4), 0);
  EXPECT_GT(lamp->Attenuation(2), lamp->Attenuation(3));
  lamp->SetEnabled(false);  // the power cut
  EXPECT_FALSE(lamp->IsLit());
  lamp->SetEnabled(true);
  o->SetActive(false);
  EXPECT_FALSE(lamp->IsLit());
}

TEST(Decals, LieOnTheSurfaceAlongItsNormal) {
  RenderWorld r;
  Decal* d = Decal::Spawn(r.world, Vector3(1, 2, 3), Vector3(0, 0, -1), Vector2(0.2f, 0.1f), {});
  EXPECT_EQ(d->Owner().Position(), Vector3(1, 2, 3));
  // The normal becomes the object's up axis, so the decal's thin direction runs along world z and
  // its first size component, 0.2, spans x.
  const Vector3 up = d->Owner().Up();
  EXPECT_NEAR(up.z, -1, 1e-4f);
  const Aabb box = d->Bounds();
  EXPECT_NEAR(box.Size().z, d->offset, 1e-4f);  // flat against the wall
  EXPECT_NEAR(box.Size().x, 0.2f, 1e-4f);
}

}  // namespace
}  // namespace diner
