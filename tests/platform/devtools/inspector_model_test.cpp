/*
 * Drives the inspector's model directly, without its window: the visible tree rows, the filter,
 * the selected object's fields, and edits. Tree() refreshes the model and flattens its rows into
 * one string with a space per level, so a single comparison covers order, depth and visibility.
 * Edits go through a FieldInfo from the type registry to the component, and the outcome is read
 * back from the component and from the model's message.
 */
#include <gtest/gtest.h>

#include "tests/platform/devtools/inspector_fixture.h"

namespace diner {
namespace {

using InspectorModelTest = InspectorTest;

TEST_F(InspectorModelTest, TreeIsCollapsedAndFollowsCreationReparentingAndDestruction) {
  GameObject* kitchen = world.CreateObject("Kitchen");
  GameObject* grill = world.CreateObject("Grill", kitchen);
  world.CreateObject("Patty", grill);
  GameObject* bin = world.CreateObject("Bin");
  InspectorModel& model = inspector->Model();
  EXPECT_EQ(Tree(), "Camera,Kitchen,Bin");

  model.SetExpanded(*kitchen, true);
  EXPECT_EQ(Tree(), "Camera,Kitchen, Grill,Bin");
  // Rows holds visible rows only, so index 2 is Grill: Camera, Kitchen, Grill.
  EXPECT_TRUE(model.Rows()[2].hasChildren);
  EXPECT_FALSE(model.Rows()[2].expanded);
  model.SetExpanded(*grill, true);
  world.CreateObject("Bun", kitchen);
  EXPECT_EQ(Tree(), "Camera,Kitchen, Grill,  Patty, Bun,Bin");

  // Grill vanishes with its new parent Bin still collapsed. Its own opened state moves along, so
  // opening Bin shows Patty at once.
  grill->SetParent(bin);
  EXPECT_EQ(Tree(), "Camera,Kitchen, Bun,Bin");
  model.SetExpanded(*bin, true);
  EXPECT_EQ(Tree(), "Camera,Kitchen, Bun,Bin, Grill,  Patty");

  // Marked for destruction it is gone from the tree at once; its opened state goes with it.
  world.Destroy(grill);
  EXPECT_EQ(Tree(), "Camera,Kitchen, Bun,Bin");
  // Row 3 is Bin. Its only child is marked for destruction, so it already counts as childless
  // before the frame that removes the child.
  EXPECT_FALSE(model.Rows()[3].hasChildren);
  Frame();
  EXPECT_EQ(Tree(), "Camera,Kitchen, Bun,Bin");
}

TEST_F(InspectorModelTest, FilterShowsMatchesWithTheirAncestorsOpened) {
  GameObject* kitchen = world.CreateObject("Kitchen");
  GameObject* grill = world.CreateObject("Grill", kitchen);
  world.CreateObject("PattyRaw", grill);
  world.CreateObject("Bun", kitchen);
  world.CreateObject("Counter")->AddComponent<InspectedProbe>();
  InspectorModel& model = inspector->Model();

  // Nothing has been expanded here. Kitchen and Grill do not match but are shown as the path to
  // PattyRaw, while Camera, on no such path, is left out.
  model.SetFilter("patty");
  EXPECT_EQ(Tree(), "Kitchen, Grill,  PattyRaw");
  EXPECT_TRUE(model.Rows()[0].expanded);
  model.SetFilter("UN");  // any case; a match deep down and one at the root
  EXPECT_EQ(Tree(), "Kitchen, Bun,Counter");
  model.SetFilter("nothing like it");
  EXPECT_EQ(Tree(), "");
  // The filter opened nothing for good.
  model.SetFilter("");
  // Kitchen is collapsed again, so the opening done for the filter was not stored as expansion.
  EXPECT_EQ(Tree(), "Camera,Kitchen,Counter");
}

TEST_F(InspectorModelTest, SelectionReadsFieldsAndStateAndClearsWhenTheObjectIsDestroyed) {
  GameObject* counter = world.CreateObject("Counter");
  counter->AddComponent<InspectedProbe>();
  InspectorModel& model = inspector->Model();
  model.Select(counter);
  Frame();
  Frame();
  model.Refresh();
  ASSERT_EQ(model.Components().size(), 1u);
  // A reference into the model, so the rows must not be used after the Refresh at the end of the
  // test.
  const InspectorModel::ComponentRows& rows = model.Components()[0];
  EXPECT_EQ(rows.typeName, "InspectedProbe");
  auto row = [&](const std::string& name) {
    for (const InspectorModel::FieldRow& f : rows.fields)
      if (f.info->name == name) return f;
    ADD_FAILURE() << "no row " << name;
    return InspectorModel::FieldRow{};
  };
  EXPECT_EQ(row("speed").value, Value(1.5f));
  EXPECT_TRUE(row("speed").editable);
  EXPECT_EQ(row("mood").info->kind, FieldKind::Enum);
  EXPECT_EQ(row("mood").info->choices.size(), 3u);
  // Two frames ran after the selection, so Update has counted to 2.
  EXPECT_EQ(row("updates").value, Value(2));  // live state, shown
  EXPECT_FALSE(row("updates").editable);
  EXPECT_FALSE(row("label").editable);  // a string: shown only

  world.Destroy(counter);
  // Destroy only marks the object; the pointer is valid until the frame ends, and the model drops
  // it then.
  EXPECT_EQ(model.Selected(), counter);  // still there until the end of the frame
  Frame();
  EXPECT_EQ(model.Selected(), nullptr);
  model.Refresh();
  EXPECT_TRUE(model.Components().empty());
}

// The third column is used in two ways: the accepting test compares it with the whole stored text,
// the refusing test looks for it inside the message.
struct EditCase {
  const char* field;
  const char* typed;
  const char* readBack;  // the field's value as the registry writes it afterwards
};

// Typed text may have spaces around it, and vectors take spaces or commas between numbers. An enum
// accepts its name or its number and reads back as the number, so Scared gives 2. Flags accept a
// combination without a name of its own: 3 is Lit and Loud together.
TEST_F(InspectorModelTest, TypedEditsOfEveryKindReachTheComponent) {
  InspectedProbe* probe = world.CreateObject("Probe")->AddComponent<InspectedProbe>();
  const TypeInfo& type = *probe->StaticTypeInfo();
  InspectorModel& model = inspector->Model();
  const EditCase cases[] = {
      {"lit", "true", "true"},
      {"count", "-42", "-42"},
      {"speed", " 2.25 ", "2.25"},
      {"mood", "Scared", "2"},
      {"mood", "1", "1"},
      {"flags", "3", "3"},
      {"offset", "1 -2, 3.5", "[1, -2, 3.5]"},
      {"turn", "0 180 0", "[0, 180, 0]"},
      {"tint", "0.5 0.25 0 1", "[0.5, 0.25, 0, 1]"},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " <- " + c.typed);
    const FieldInfo& field = *type.FindField(c.field);
    EXPECT_TRUE(model.EditText(*probe, field, c.typed)) << model.Message();
    EXPECT_EQ(model.Message(), "");
    // Despite its name, write does not change the component: it turns the field's current value
    // into a Value.
    EXPECT_EQ(field.write(*probe).ToText(), c.readBack);
  }
  // The table runs in order on one probe, so the later mood row, typed as 1, is the one that
  // stands.
  EXPECT_EQ(probe->mood, ProbeMood::Uneasy);
  // Values from the widgets (not typed) take the same path.
  EXPECT_TRUE(model.Edit(*probe, *type.FindField("mood"), Value("Calm")));
  EXPECT_EQ(probe->mood, ProbeMood::Calm);
}

// The values after "it keeps" are the probe's defaults. 300 does not fit the int8_t field, 7 lies
// past the last mood, and 8 is a bit that no flag names.
TEST_F(InspectorModelTest, ABadValueIsRefusedWithAMessageAndTheFieldKeepsItsValue) {
  InspectedProbe* probe = world.CreateObject("Probe")->AddComponent<InspectedProbe>();
  const TypeInfo& type = *probe->StaticTypeInfo();
  InspectorModel& model = inspector->Model();
  const EditCase cases[] = {
      {"speed", "fast", "\"fast\" is not a number; it keeps 1.5"},
      {"speed", "nan", "is not a number"},
      {"speed", "", "\"\" is not a number"},
      {"count", "2.5", "\"2.5\" is not a whole number; it keeps 3"},
      {"small", "300", "expected a whole number from -128 to 127; it keeps 1"},
      {"lit", "yes", "\"yes\" is not true or false; it keeps false"},
      {"mood", "Furious", "expected one of \"Calm\", \"Uneasy\" or \"Scared\"; it keeps 0"},
      {"mood", "7", "it keeps 0"},
      {"flags", "8", "it keeps 0"},
      {"offset", "1 2", "\"1 2\" is not 3 numbers; it keeps [0, 0, 0]"},
      {"offset", "1 2 3 4", "is not 3 numbers"},
      {"label", "other", "InspectedProbe.label is shown, not edited here"},
      {"updates", "5", "InspectedProbe.updates is shown, not edited here"},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " <- " + c.typed);
    const FieldInfo& field = *type.FindField(c.field);
    // Compared after the attempt, so a refused edit must not leave a half-written field, such as
    // an offset with two of its three numbers changed.
    const Value before = field.write(*probe);
    EXPECT_FALSE(model.EditText(*probe, field, c.typed));
    EXPECT_NE(model.Message().find(c.readBack), std::string::npos) << model.Message();
    EXPECT_EQ(field.write(*probe), before);
  }
  // The next write clears the message.
  EXPECT_TRUE(model.EditText(*probe, *type.FindField("speed"), "3"));
  EXPECT_EQ(model.Message(), "");
}

}  // namespace
}  // namespace diner
