/*
 * Runs whole frames with the inspector installed and checks its effect on the game around it:
 * input withheld, cursor freed and given back, outlines drawn, the window built. InputWitness
 * stands in for the game by copying what it can read of the input in its Update. Opening and
 * closing go through F1 or through direct calls, and the world's state is compared on both sides.
 */
#include <gtest/gtest.h>

#include "platform/ui/ui_service.h"
#include "tests/platform/devtools/inspector_fixture.h"

namespace diner {
namespace {

// What the game saw of the input in the last frame's Update.
class InputWitness : public Component {
  DINER_COMPONENT(InputWitness)

 public:
  bool press = false, walk = false, escape = false;
  float look = 0;

  // The members are overwritten on each call, so a test sees just the latest frame and must check
  // before it runs another.
  void Update() override {
    const Input& in = GetWorld().input;
    press = in.GetMouseButtonDown(0);
    walk = in.GetKey(Key::W);
    escape = in.GetKeyDown(Key::Escape);
    look = in.GetAxis("Mouse X");
  }
};

DINER_REGISTER(InputWitness) {
  type.Base<Component>();
}

TEST_F(InspectorTest, F1OpensAndClosesAndTheGameSeesNoInputWhileOpen) {
  InputWitness* game = world.CreateObject("Game")->AddComponent<InputWitness>();
  world.input.SetCursorLocked(true);
  world.input.SetCursorVisible(false);
  // Runs two frames, one with everything pressed and one with it released, so the witness is left
  // holding the release frame.
  auto play = [&] {
    world.input.SetButtonState(0, true);
    world.input.SetKeyState(Key::W, true);
    world.input.SetKeyState(Key::Escape, true);
    world.input.AddPointerDelta(Vector2(30, 0));
    Frame();
    world.input.SetButtonState(0, false);
    world.input.SetKeyState(Key::W, false);
    world.input.SetKeyState(Key::Escape, false);
    Frame();
  };

  // TapKey presses and releases over two frames, and the inspector toggles once for the pair.
  TapKey(Key::F1);
  ASSERT_TRUE(inspector->IsOpen());
  EXPECT_FALSE(world.input.CursorLocked());
  EXPECT_TRUE(world.input.CursorVisible());
  EXPECT_TRUE(world.GetService<UiService>()->HasDevLayer());
  play();
  // play() ended with W released, so it is pressed again to give the checks a frame in which it is
  // held.
  world.input.SetKeyState(Key::W, true);
  Frame();
  EXPECT_FALSE(game->press);
  EXPECT_FALSE(game->walk);
  EXPECT_FALSE(game->escape);
  EXPECT_EQ(game->look, 0);
  world.input.SetKeyState(Key::W, false);

  TapKey(Key::F1);
  EXPECT_FALSE(inspector->IsOpen());
  EXPECT_TRUE(world.input.CursorLocked());
  EXPECT_FALSE(world.input.CursorVisible());
  EXPECT_FALSE(world.GetService<UiService>()->HasDevLayer());
  // The counterpart to the checks above: with the inspector closed, the same button and pointer
  // movement reach the game, so the earlier silence was due to the inspector.
  world.input.SetButtonState(0, true);
  world.input.AddPointerDelta(Vector2(30, 0));
  Frame();
  EXPECT_TRUE(game->press);
  EXPECT_GT(game->look, 0);
}

TEST_F(InspectorTest, ACursorTheGameAsksForWhileOpenIsWhatClosingGivesBack) {
  world.input.SetCursorLocked(false);
  world.input.SetCursorVisible(true);
  inspector->Open();
  // A dialog ends and play takes the cursor again, under the open inspector.
  world.input.SetCursorLocked(true);
  // The request does not take effect under the open inspector, where the cursor stays free, but it
  // replaces the state that Close() restores.
  world.input.SetCursorVisible(false);
  Frame();
  EXPECT_FALSE(world.input.CursorLocked());
  inspector->Close();
  EXPECT_TRUE(world.input.CursorLocked());
  EXPECT_FALSE(world.input.CursorVisible());
}

// The fixture's own world is installed with dev on, so a second world gets the same three installs
// with default options.
TEST_F(InspectorTest, F1DoesNothingWithoutDev) {
  World plain;
  EngineOptions options;  // no --dev
  InstallRender(plain, options);
  InstallDevtools(plain, options);
  InstallUi(plain, options);
  EXPECT_EQ(Inspector::Of(plain), nullptr);
  plain.input.SetCursorLocked(true);
  plain.input.SetKeyState(Key::F1, true);
  plain.Frame(1.0f / 60);
  EXPECT_TRUE(plain.input.CursorLocked());
  EXPECT_FALSE(plain.GetService<UiService>()->HasDevLayer());
}

TEST_F(InspectorTest, TheChosenObjectIsOutlinedWhileOpenAndItsLayerIsLeftAlone) {
  RenderService& render = *RenderService::Of(world);
  GameObject* grill = world.CreateObject("Grill");
  grill->SetLayer(9);
  const Renderer& body = *grill->AddComponent<MeshRenderer>();
  const Renderer& knob = *world.CreateObject("Knob", grill)->AddComponent<MeshRenderer>();
  // Pointed at by the player: on the highlight layer, outlined by it.
  GameObject* bun = world.CreateObject("Bun");
  bun->SetLayer(8);
  const Renderer& bunBody = *bun->AddComponent<MeshRenderer>();

  inspector->Select(grill);
  EXPECT_FALSE(render.IsOutlined(body));  // closed: no outline
  inspector->Open();
  EXPECT_TRUE(render.IsOutlined(body));
  // Choosing an object outlines its children's renderers too; knob sits on a child of grill.
  EXPECT_TRUE(render.IsOutlined(knob));
  EXPECT_EQ(grill->Layer(), 9);
  EXPECT_EQ(render.LastFrameStats().outlined, 0);  // counted per frame
  Frame();
  // Two from the selection, body and knob, and one from bun's highlight layer. The count was still
  // 0 before because opening alone draws no frame.
  EXPECT_EQ(render.LastFrameStats().outlined, 3);

  inspector->Select(bun);
  EXPECT_FALSE(render.IsOutlined(body));
  inspector->Select(nullptr);
  EXPECT_TRUE(render.IsOutlined(bunBody));  // the hover outline is the hover's own
  EXPECT_EQ(bun->Layer(), 8);

  inspector->Select(grill);
  inspector->Close();
  EXPECT_FALSE(render.IsOutlined(body));
  EXPECT_EQ(grill->Layer(), 9);
  inspector->Open();  // the choice is kept
  EXPECT_TRUE(render.IsOutlined(knob));
  world.Destroy(grill);
  Frame();
  // The selection ends with the object, so the renderer is not left pointing at a destroyed one.
  EXPECT_EQ(render.OutlinedObject(), nullptr);
}

TEST_F(InspectorTest, TheWindowIsBuiltHeadlessEveryFrameWhileOpen) {
  GameObject* kitchen = world.CreateObject("Kitchen");
  for (int i = 0; i < 50; ++i)
    world.CreateObject("Item" + std::to_string(i), kitchen)->AddComponent<InspectedProbe>();
  inspector->Model().SetExpanded(*kitchen, true);
  // The fourth child, Item3, which carries one InspectedProbe; this is the single component
  // counted below.
  inspector->Select(kitchen->Child(3));
  TapKey(Key::F1);
  // The button goes down, up and down again while the pointer moves from y 60 to 100 to 140, so
  // the window is built under changing input as well as at rest.
  for (int i = 0; i < 3; ++i) {
    world.input.SetPointerPosition(Vector2(100, 60.0f + 40 * i));
    world.input.SetButtonState(0, i % 2 == 0);
    world.input.AddTypedText("x");
    Frame();
  }
  // Drawn from the model it refreshed: the rows and the chosen object's fields.
  EXPECT_EQ(inspector->Model().Rows().size(), 52u);
  ASSERT_EQ(inspector->Model().Components().size(), 1u);
  world.Destroy(kitchen);
  Frame();
  Frame();
  EXPECT_EQ(inspector->Model().Selected(), nullptr);
  EXPECT_EQ(inspector->Model().Rows().size(), 1u);
}

}  // namespace
}  // namespace diner
