/*
 * Drives scene loading end to end: a test writes JSON into the fixture's folder, loads it through
 * the world, then inspects the objects that came out or the error text. Good scenes cover fields,
 * references, template instances, names against numbers, and reloading. A table of bad scenes runs
 * through one parameterised test, which wants the file, the place and the cause in the error and
 * no objects left in the world. A direct load returns its error to the caller, while a deferred
 * one leaves it in SceneFiles and in the log once a frame has run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/data/numbered_names.h"
#include "platform/data/scene_files.h"
#include "tests/platform/data/content_fixture.h"
#include "tests/platform/data/data_probe.h"

namespace diner {
namespace {

using SceneFilesTest = ContentFixture;

// One scene whose parts point at each other in both directions. Grill names /Counter, which stands
// later in the file, so a path can be resolved only after the objects it may name exist.
TEST_F(SceneFilesTest, BuildsObjectsFieldsReferencesAndTemplateInstances) {
  // The text holds a // line, so the parser has to accept comments. "./Lid" starts at the object
  // that carries the component, here the template's root.
  Template("Crate", R"({
    // the root takes the file's name
    "components": [{ "type": "DataProbe", "count": 1, "peer": "./Lid" }],
    "children": [{ "name": "Lid", "components": [{ "type": "DataProbe", "label": "lid" }] }]
  })");
  // "../Spout" goes from Grill up to Diner and down to its other child, while a leading slash
  // starts at the scene's roots. In "overrides" a bare "DataProbe" means the component on the
  // instance's root, and "Lid:DataProbe" the one on its child Lid.
  Scene("room", R"({
    "objects": [
      { "name": "Diner", "tag": "Finish", "layer": 6, "position": [1, 2, 3], "rotation": [0, 90, 0],
        "children": [
          { "name": "Grill", "active": false, "scale": [2, 2, 2],
            "components": [{ "type": "DataProbe", "enabled": false, "speed": 2.5, "label": "热",
                             "offset": [0, 1, 0], "tint": "#FF000080", "list": [3, 4],
                             "target": "../Spout", "peer": "/Counter", "spawn": "template:Crate",
                             "onUse": [{ "target": "/Counter", "type": "DataProbe",
                                         "operation": "Use" }] }] },
          { "name": "Spout" }
        ] },
      { "name": "Counter", "components": [{ "type": "DataProbe", "peer": "/Counter" }] },
      { "template": "Crate", "name": "Crate A", "position": [5, 0, 0],
        "overrides": { "DataProbe": { "count": 7 }, "Lid:DataProbe": { "target": "/Diner" } } }
    ]
  })");

  // ASSERT ends the test on failure, which matters here because the lines below follow pointers
  // into the loaded scene.
  ASSERT_EQ(world_->LoadSceneNow("room"), "");
  // Diner, Counter and Crate A. Grill and Spout are children, and the template that "spawn" refers
  // to must not show up as a root of its own.
  ASSERT_EQ(world_->Roots().size(), 3u);
  GameObject* diner = world_->Find("/Diner");
  ASSERT_NE(diner, nullptr);
  EXPECT_EQ(diner->Tag(), "Finish");
  EXPECT_EQ(diner->Layer(), 6);
  EXPECT_NEAR(diner->Position().y, 2, 1e-5);
  // The angle is written in degrees, stored as a rotation and turned back into degrees, so it gets
  // a looser tolerance than the position.
  EXPECT_NEAR(diner->EulerAngles().y, 90, 1e-3);

  // Grill is inactive in the file, and Find has to reach it all the same.
  GameObject* grill = world_->Find("/Diner/Grill");
  ASSERT_NE(grill, nullptr);
  EXPECT_FALSE(grill->ActiveSelf());
  auto* probe = grill->GetComponent<DataProbe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_FALSE(probe->IsEnabled());
  EXPECT_FLOAT_EQ(probe->speed, 2.5f);
  EXPECT_EQ(probe->label, "热");
  // The last two hex digits are the alpha: 0x80 is 128, so 128 / 255, about 0.502.
  EXPECT_NEAR(probe->tint.a, 128 / 255.0f, 1e-4);
  EXPECT_EQ(probe->list, (std::vector<int>{3, 4}));
  EXPECT_EQ(probe->target.Get(), world_->Find("/Diner/Spout"));
  auto* counter = world_->Find("/Counter")->GetComponent<DataProbe>();
  // The file names an object, but the field is a reference to a DataProbe, so it must hold that
  // object's component.
  EXPECT_EQ(probe->peer.Get(), counter);
  ASSERT_TRUE(probe->spawn);
  // Runs the authored call: Use on Counter's probe takes uses from 0 to 1. The probe that owns the
  // event is disabled and sits on an inactive object, which must not stop the call.
  probe->onUse.Invoke(world_->log);
  EXPECT_EQ(counter->uses, 1);
  // References are in place before Awake runs.
  EXPECT_TRUE(counter->peerSeenAtAwake);

  GameObject* crate = world_->Find("/Crate A");
  ASSERT_NE(crate, nullptr);
  EXPECT_NEAR(crate->Position().x, 5, 1e-5);
  auto* crateProbe = crate->GetComponent<DataProbe>();
  // The override's 7 replaces the template's 1 in this instance alone; the next line reads the
  // template to prove it.
  EXPECT_EQ(crateProbe->count, 7);
  EXPECT_EQ(probe->spawn->root->GetComponent<DataProbe>()->count, 1);  // template untouched
  GameObject* lid = world_->Find("/Crate A/Lid");
  ASSERT_NE(lid, nullptr);
  // The template's inner reference points at the instance's own child, not the template's.
  EXPECT_EQ(crateProbe->peer.Get(), lid->GetComponent<DataProbe>());
  // The override sits on a child of the instance, yet its "/Diner" is looked up among the scene's
  // roots and not inside the template.
  EXPECT_EQ(lid->GetComponent<DataProbe>()->target.Get(), diner);

  // The same template through the asset store is the one the scene used.
  EXPECT_EQ(world_->assets.Get<diner::Template>("Crate").ptr, probe->spawn.ptr);
}

// LoadSceneNow takes a full path as well as a bare scene name. The file is then rewritten in
// place, so finding B shows that the reload read the disk again and did not reuse the first text.
TEST_F(SceneFilesTest, LoadsByPathAndReloads) {
  Scene("one", R"({ "objects": [{ "name": "A" }] })");
  const std::string path = (root_ / "content/scenes/one.scene.json").string();
  ASSERT_EQ(world_->LoadSceneNow(path), "");
  EXPECT_NE(world_->Find("/A"), nullptr);
  Scene("one", R"({ "objects": [{ "name": "B" }] })");
  // The result is looked at only after a frame has run, so the test does not depend on the reload
  // being finished when this call returns.
  world_->ReloadScene();
  world_->Frame(1 / 60.0f);
  // A has to be gone: a reload replaces the old objects and does not add to them.
  EXPECT_EQ(world_->Find("/A"), nullptr);
  EXPECT_NE(world_->Find("/B"), nullptr);
}

// Writes the same kinds of value twice, by name in the first object and by number in the second,
// and expects both forms to be read.
TEST_F(SceneFilesTest, ReadsEnumsAndLayersByNameOrByNumber) {
  // Mask 257 is 256 + 1, that is bits 8 and 0, the layers called Highlighted and Default. Sides 2
  // is Right alone, and shade 1 is Dark, the second enumerator.
  Scene("named", R"({ "objects": [
    { "name": "Named", "layer": "Interactable",
      "components": [{ "type": "DataProbe", "shade": "Dark", "sides": ["Left", "Right"],
                       "mask": ["Default", "Highlighted"] }] },
    { "name": "Numbered", "layer": 8,
      "components": [{ "type": "DataProbe", "shade": 1, "sides": 2, "mask": 257 }] }
  ] })");
  // Added before the load, since the places are gathered while the file is read. The world owns
  // the service from here on; numbers only looks at it.
  auto* numbers = world_->AddService(std::make_unique<NumberedNames>());
  ASSERT_EQ(world_->LoadSceneNow("named"), "");
  // Each number is noted with its place, for the check that content writes names.
  const std::string file = "content/scenes/named.scene.json: ";
  // The whole list is compared, so order counts and extra entries fail. Nothing from objects[0]
  // may appear, because it writes names only.
  EXPECT_EQ(numbers->places,
            (std::vector<std::string>{file + "objects[1].layer (layer)",
                                      file + "objects[1].components[0].shade (enum)",
                                      file + "objects[1].components[0].sides (enum)",
                                      file + "objects[1].components[0].mask (mask)"}));
  GameObject* named = world_->Find("/Named");
  GameObject* numbered = world_->Find("/Numbered");
  // Both objects must exist before the loop and the checks below dereference them.
  ASSERT_TRUE(named && numbered);
  EXPECT_EQ(named->Layer(), 6);
  EXPECT_EQ(numbered->Layer(), 8);
  for (GameObject* object : {named, numbered}) {
    const auto* probe = object->GetComponent<DataProbe>();
    EXPECT_EQ(probe->shade, ProbeShade::Dark) << object->Name();
    // Both spellings must end in the same bits: layers 0 and 8 give 1 + 256 = 257.
    EXPECT_EQ(probe->mask, LayerMask::Of({0, 8})) << object->Name();
  }
  // The list is joined bit by bit: Left 1 | Right 2 = 3, which is Both.
  EXPECT_EQ(named->GetComponent<DataProbe>()->sides, ProbeSides::Both);
  EXPECT_EQ(numbered->GetComponent<DataProbe>()->sides, ProbeSides::Right);
}

// One row of the table below. The scene is a std::string because some rows are put together at run
// time, such as 300 brackets or a label of 40000 letters.
struct BrokenCase {
  // Becomes the end of the gtest test name, so it has to be unique in the table and made of
  // letters, digits and underscores.
  const char* name;
  std::string scene;
  const char* message;  // expected inside the error, after the file name
};
// gtest shows a case by its name, not by the bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) {
  *os << c.name;
}

// Takes WithParamInterface and not TestWithParam, because ContentFixture already derives from Test
// and a second Test base would be ambiguous.
class BrokenSceneTest : public ContentFixture, public ::testing::WithParamInterface<BrokenCase> {};

// Runs once for each row of kBroken. The three templates are the same for every row, so a row can
// refer to them by name and needs to hold only its scene.
TEST_P(BrokenSceneTest, StopsWithFilePlaceAndCause) {
  Template("Crate", R"({ "components": [{ "type": "DataProbe" }] })");
  // Sound JSON with a string where count wants a whole number, so the error comes from inside a
  // template.
  Template("Bad", R"({ "components": [{ "type": "DataProbe", "count": "many" }] })");
  // Has itself as a child; without a check for this, building it would never end.
  Template("Loop", R"({ "children": [{ "template": "Loop" }] })");
  Scene("broken", GetParam().scene);
  const std::string error = world_->LoadSceneNow("broken");
  // The scene file has to be named even when the fault lies in a template. For TemplateWithError
  // the text holds both: the scene file here, and content/templates/Bad.json in the message below.
  EXPECT_NE(error.find("content/scenes/broken.scene.json: "), std::string::npos) << error;
  // Looks for a part of the error, so a row may give just the piece that matters and leave out the
  // rest of the place or the list of choices.
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
  // Some rows fail late: in UnknownType objects[0] is sound and objects[1] is not, and the first
  // must not stay behind.
  EXPECT_TRUE(world_->Roots().empty()) << "a broken file adds nothing";
  // The service has to keep the very text the caller got, for those who ask later.
  EXPECT_EQ(world_->GetService<SceneFiles>()->LastError(), error);
}

const BrokenCase kBroken[] = {
    {"BrokenJson", "{ \"objects\": [\n  { \"name\": \"A\",, }\n] }", "line 2, column 17: "},
    {"Truncated", "{ \"objects\": [ { \"name\": ", "line 1, column"},
    {"EmptyFile", "", "line 1, column 1: expected a JSON value"},
    {"Garbage", "\x01\xff\xfe", "line 1, column 1"},
    {"TooDeep", std::string(300, '['), "nesting deeper than 256"},
    {"NotAnObject", "[1, 2]", "expected { \"objects\": [...] }, found an array"},
    {"UnknownTopKey", R"({ "objects": [], "lights": [] })", "lights: unknown key \"lights\""},
    {"ObjectsNotArray", R"({ "objects": {} })", "objects: expected an array of objects"},
    {"ObjectNotObject", R"({ "objects": [1] })", "objects[0]: expected an object description"},
    {"UnknownObjectKey", R"({ "objects": [{ "colour": 1 }] })",
     "objects[0].colour: unknown key \"colour\""},
    {"NameNotString", R"({ "objects": [{ "name": 5 }] })",
     "objects[0].name: expected a string, found a number 5"},
    {"LayerOutOfRange", R"({ "objects": [{ "layer": 40 }] })",
     "objects[0].layer: expected a layer from 0 to 31, found a number 40"},
    {"PositionShort", R"({ "objects": [{ "position": [1, 2] }] })",
     "objects[0].position: expected [x, y, z]"},
    // Far out a float no longer resolves the world, and the nav-mesh bake once crashed there.
    {"PositionFarOut", R"({ "objects": [{ "name": "Far", "position": [0, 0, 1e9] }] })",
     "/Far: position (0, 0, 1e+09) lies beyond 10000 m from the origin"},
    {"ChildFarOut",
     R"({ "objects": [{ "name": "A", "position": [9000, 0, 0], "children": [{ "name": "B", "position": [2000, 0, 0] }] }] })",
     "/A/B: position (11000, 0, 0) lies beyond"},
    {"ScaleHuge", R"({ "objects": [{ "name": "Big", "scale": [1e10, 1, 1] }] })",
     "/Big: scale (1e+10, 1, 1) is larger than 10000"},
    {"RotationNotFinite", R"({ "objects": [{ "name": "Spun", "rotation": [0, 1e39, 0] }] })",
     "/Spun: rotation"},
    // Every number a field takes has a range: its own, or its kind's.
    {"FloatPastItsKind",
     R"({ "objects": [{ "components": [{ "type": "DataProbe", "speed": 1e30 }] }] })",
     "components[0].speed: expected a number within [-1e+06, 1e+06], found 1e+30"},
    {"FloatPastItsRange",
     R"({ "objects": [{ "components": [{ "type": "DataProbe", "rate": 1e9 }] }] })",
     "components[0].rate: expected a number within [0, 1000], found 1e+09"},
    {"BelowItsRange", R"({ "objects": [{ "components": [{ "type": "DataProbe", "rate": -1 }] }] })",
     "components[0].rate: expected a number within [0, 1000], found -1"},
    {"VectorPastItsKind",
     R"({ "objects": [{ "components": [{ "type": "DataProbe", "offset": [0, 3.4e38, 0] }] }] })",
     "components[0].offset: expected a number within [-1e+06, 1e+06], found 3.4e+38"},
    {"RotationFieldPastItsKind",
     R"({ "objects": [{ "components": [{ "type": "DataProbe", "turn": [0, 1e39, 0] }] }] })",
     "components[0].turn: expected a number within"},
    {"ListPastAFloat",
     R"({ "objects": [{ "components": [{ "type": "DataProbe", "list": [1, 1e300] }] }] })",
     "components[0].list: expected a number within"},
    {"TextTooLong",
     R"({ "objects": [{ "components": [{ "type": "DataProbe", "label": ")" +
         std::string(40000, 'x') + R"(" }] }] })",
     "components[0].label: expected a text of at most 4096 bytes, found one of 40000"},
    {"AssetNameTooLong",
     R"({ "objects": [{ "components": [{ "type": "DataProbe", "spawn": "template:)" +
         std::string(20000, 'x') + R"(" }] }] })",
     "components[0].spawn: expected a text of at most 4096 bytes"},
    {"SecondOfOne",
     R"({ "objects": [{ "name": "Item", "components": [{ "type": "SoloProbe" }, { "type": "SoloProbe" }] }] })",
     "components[1].type: a second SoloProbe on Item; an object carries at most one"},
    {"SecondOfOneAsAKind",
     R"({ "objects": [{ "name": "Item", "components": [{ "type": "SoloProbe" }, { "type": "SoloProbeKind" }] }] })",
     "components[1].type: a second SoloProbe on Item"},
    {"UnknownType", R"({ "objects": [{}, { "components": [{ "type": "Nope" }] }] })",
     "objects[1].components[0].type: unknown component type \"Nope\""},
    {"MissingType", R"({ "objects": [{ "components": [{ "count": 1 }] }] })",
     "objects[0].components[0]: expected { \"type\""},
    {"UnknownField", R"({ "objects": [{ "components": [{ "type": "DataProbe", "bogus": 1 }] }] })",
     "objects[0].components[0].bogus: unknown field \"bogus\" of DataProbe"},
    {"StateNotAuthored",
     R"({ "objects": [{ "components": [{ "type": "DataProbe", "hits": 1 }] }] })",
     "\"hits\" of DataProbe is run-time state"},
    {"WrongKind",
     R"({ "objects": [{ "children": [{}, { "components": [{ "type": "DataProbe", "speed": "fast" }] }] }] })",
     "objects[0].children[1].components[0].speed: expected a number, found a string \"fast\""},
    {"FractionForInt",
     R"({ "objects": [{ "components": [{ "type": "DataProbe", "count": 1.5 }] }] })",
     "components[0].count: expected a whole number, found a number 1.5"},
    {"BadListElement",
     R"({ "objects": [{ "components": [{ "type": "DataProbe", "list": [1, "x"] }] }] })",
     "components[0].list[1]: expected a whole number"},
    {"WholeNumberPastInt",
     R"({ "objects": [{ "components": [{ "type": "DataProbe", "count": 2147483648 }] }] })",
     "components[0].count: expected a whole number from -2147483648 to 2147483647, found a "
     "number 2147483648"},
    {"WholeNumberPastUint",
     R"({ "objects": [{ "components": [{ "type": "DataProbe", "count": 4294967297 }] }] })",
     "components[0].count: expected a whole number from -2147483648 to 2147483647"},
    {"HugeNumberForInt",
     R"({ "objects": [{ "components": [{ "type": "DataProbe", "count": 1e300 }] }] })",
     "components[0].count: expected a whole number from -2147483648 to 2147483647"},
    {"UnknownEnumName",
     R"({ "objects": [{ "components": [{ "type": "DataProbe", "shade": "Dim" }] }] })",
     "components[0].shade: expected one of \"Light\" or \"Dark\", found a string \"Dim\""},
    {"EnumNumberOutOfRange",
     R"({ "objects": [{ "components": [{ "type": "DataProbe", "shade": 2 }] }] })",
     "components[0].shade: expected one of \"Light\" or \"Dark\", found a number 2"},
    {"EnumWrongKind",
     R"({ "objects": [{ "components": [{ "type": "DataProbe", "shade": true }] }] })",
     "components[0].shade: expected one of \"Light\" or \"Dark\", found a bool true"},
    {"UnknownFlagName",
     R"({ "objects": [{ "components": [{ "type": "DataProbe", "sides": ["Left", "Up"] }] }] })",
     "components[0].sides: expected one of \"None\", \"Left\", \"Right\" or \"Both\", or a "
     "list of them"},
    {"FlagBitsOutOfRange",
     R"({ "objects": [{ "components": [{ "type": "DataProbe", "sides": 4 }] }] })",
     "components[0].sides: expected one of"},
    {"UnknownLayerNameInMask",
     R"({ "objects": [{ "components": [{ "type": "DataProbe", "mask": ["Default", "Shelf"] }] }] })",
     "components[0].mask[1]: expected a layer name (\"Default\", \"Interactable\", "
     "\"Highlighted\"), found \"Shelf\""},
    {"MaskNotAList",
     R"({ "objects": [{ "components": [{ "type": "DataProbe", "mask": "Default" }] }] })",
     "components[0].mask: expected a list of layer names, found a string \"Default\""},
    {"UnknownObjectLayerName", R"({ "objects": [{ "layer": "Shelf" }] })",
     "objects[0].layer: expected a layer name (\"Default\", \"Interactable\", "
     "\"Highlighted\"), found a string \"Shelf\""},
    {"BadColor", R"({ "objects": [{ "components": [{ "type": "DataProbe", "tint": "red" }] }] })",
     "components[0].tint: expected"},
    {"PathNamesNothing",
     R"({ "objects": [{ "components": [{ "type": "DataProbe", "target": "/Nowhere/X" }] }] })",
     "objects[0].components[0].target: \"/Nowhere/X\" names no object"},
    {"RelativePathNamesNothing",
     R"({ "objects": [{ "components": [{ "type": "DataProbe", "target": "./Spout" }] }] })",
     "\"./Spout\" names no object"},
    {"PathWithoutComponent",
     R"({ "objects": [{ "name": "A", "components": [{ "type": "DataProbe", "peer": "/A" }] }, { "name": "B", "components": [{ "type": "OtherProbe" }] }, { "components": [{ "type": "DataProbe", "peer": "/B" }] }] })",
     "objects[2].components[0].peer: expected an object with a DataProbe component, found \"/B\""},
    {"EventTargetMissing",
     R"({ "objects": [{ "components": [{ "type": "DataProbe", "onUse": [{ "target": "/X", "type": "DataProbe", "operation": "Use" }] }] }] })",
     "onUse[0]"},
    {"AssetWithoutLoader",
     R"({ "objects": [{ "components": [{ "type": "DataProbe", "mesh": "probemesh:Box" }] }] })",
     "components[0].mesh: \"probemesh:Box\": no loader for \"probemesh:\" assets"},
    {"AssetWrongPrefix",
     R"({ "objects": [{ "components": [{ "type": "DataProbe", "spawn": "mesh:Box" }] }] })",
     "components[0].spawn: expected \"template:NAME\""},
    {"MissingTemplate", R"({ "objects": [{ "template": "Ghost" }] })",
     "objects[0].template: template \"Ghost\" cannot be loaded: content/templates/Ghost.json: "
     "cannot be read"},
    {"TemplateWithError", R"({ "objects": [{ "template": "Bad" }] })",
     "content/templates/Bad.json: components[0].count: expected a whole number"},
    {"TemplateContainsItself", R"({ "objects": [{ "template": "Loop" }] })", "contains itself"},
    {"TemplateOutsideFolder", R"({ "objects": [{ "template": "../scenes/x" }] })",
     "is not a template name"},
    {"OverridesWithoutTemplate", R"({ "objects": [{ "overrides": {} }] })",
     "objects[0].overrides: \"overrides\" needs a \"template\""},
    {"OverrideMissingComponent",
     R"({ "objects": [{ "template": "Crate", "overrides": { "OtherProbe": {} } }] })",
     "objects[0].overrides.OtherProbe: the template has no OtherProbe component"},
    {"OverrideMissingChild",
     R"({ "objects": [{ "template": "Crate", "overrides": { "Lid:DataProbe": {} } }] })",
     "the template has no child \"Lid\""},
    {"OverrideUnknownField",
     R"({ "objects": [{ "template": "Crate", "overrides": { "DataProbe": { "cnt": 2 } } }] })",
     "objects[0].overrides.DataProbe.cnt: unknown field \"cnt\""},
};

// The lambda names each test after its row, as in
// Table/BrokenSceneTest.StopsWithFilePlaceAndCause/BrokenJson. Without it gtest would number the
// rows, and a new row in the middle would rename those after it.
INSTANTIATE_TEST_SUITE_P(Table, BrokenSceneTest, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

// A file that cannot be opened has no place inside it to report, so the error is just the path
// built from the scene name and the cause.
TEST_F(SceneFilesTest, MissingSceneNamesTheFile) {
  const std::string error = world_->LoadSceneNow("nowhere");
  EXPECT_NE(error.find("content/scenes/nowhere.scene.json: cannot be read"), std::string::npos)
      << error;
}

// LoadScene gives its caller no result to check here, so a failure in the later load must be found
// in LastError and in the log.
TEST_F(SceneFilesTest, DeferredLoadErrorIsKeptAndLogged) {
  Scene("good", R"({ "objects": [{ "name": "A" }] })");
  // The name is a number where a string is needed; the file is valid JSON and fails only when its
  // objects are read.
  Scene("bad", R"({ "objects": [{ "name": 1 }] })");
  // A good load comes first, so the error found below can only belong to the second scene.
  ASSERT_EQ(world_->LoadSceneNow("good"), "");
  world_->LoadScene("bad");
  // Runs the frame in which the requested load takes place; the error is read after it.
  world_->Frame(1 / 60.0f);
  auto* files = world_->GetService<SceneFiles>();
  EXPECT_NE(files->LastError().find("objects[0].name"), std::string::npos);
  // back() on an empty history would be undefined behaviour, so this check has to end the test.
  ASSERT_FALSE(world_->log.History().empty());
  // Reads the last entry only, so anything logged after the load error in the same frame would
  // make this fail.
  EXPECT_EQ(world_->log.History().back().type, LogType::Error);
}

}  // namespace
}  // namespace diner
