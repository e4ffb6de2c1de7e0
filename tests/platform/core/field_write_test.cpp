/*
 * Writes fields of a live component by name through WriteField and checks both the stored result
 * and the returned text, which is empty on success and a message on refusal. The probe stands
 * beside a lamp in a small scene, so an object path can be followed from the root or from the
 * probe's own object. The accepted writes come first, and the refused ones after them must leave
 * those values standing.
 */
#include "platform/core/field_write.h"

#include <gtest/gtest.h>

#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {
namespace {

// A component with the kinds of field a run-time write meets beyond plain numbers.
class WrittenProbe : public Component {
  DINER_COMPONENT(WrittenProbe)

 public:
  std::vector<int> counts = {1, 2, 3};
  Ref<GameObject> target;
  float speed = 1;
  int frames = 0;  // run-time state
};

DINER_REGISTER(WrittenProbe) {
  type.Base<Component>()
      .Field("counts", &WrittenProbe::counts)
      .Field("target", &WrittenProbe::target)
      .Field("speed", &WrittenProbe::speed)
      .State("frames", &WrittenProbe::frames);
}

TEST(WriteField, WritesThroughTheFieldsReaderAndRefusesWhatItRefuses) {
  World world;
  GameObject* room = world.CreateObject("Room");
  GameObject* lamp = world.CreateObject("Lamp", room);
  // Probe is a sibling of Lamp, so "../Lamp" goes up to Room and down again.
  auto* probe = world.CreateObject("Probe", room)->AddComponent<WrittenProbe>();

  EXPECT_EQ(WriteField(*probe, "speed", Value(2.5)), "");
  EXPECT_EQ(probe->speed, 2.5f);
  EXPECT_EQ(WriteField(*probe, "target", Value("/Room/Lamp")), "");
  EXPECT_EQ(probe->target.Get(), lamp);
  EXPECT_EQ(WriteField(*probe, "target", Value("../Lamp")), "");  // from the probe's object
  EXPECT_EQ(probe->target.Get(), lamp);

  struct Refusal {
    const char* field;
    Value value;
    const char* message;
  };
  const Refusal refusals[] = {
      {"speed", Value("fast"), "expected a number"},
      {"target", Value("/Room/Nowhere"), "\"/Room/Nowhere\" names no object"},
      {"frames", Value(3), "frames is run-time state, not an authored field"},
      {"nothing", Value(1), "WrittenProbe has no field nothing"},
      // The list reader fails at its third element, after clearing the list: it is put back.
      {"counts", Value(Value::Array{Value(7), Value(8), Value("nine")}), "expected a whole"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.field);
    // Looking for a fragment also catches a write that was wrongly accepted: its empty result
    // contains none of the messages.
    EXPECT_NE(WriteField(*probe, r.field, r.value).find(r.message), std::string::npos)
        << WriteField(*probe, r.field, r.value);
  }
  EXPECT_EQ(probe->speed, 2.5f);
  EXPECT_EQ(probe->target.Get(), lamp);
  EXPECT_EQ(probe->counts, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace diner
