// Small components that scene-file tests read fields into.
#pragma once

#include <string>
#include <vector>

#include "platform/core/asset.h"
#include "platform/core/authored_event.h"
#include "platform/core/component.h"
#include "platform/core/enum_names.h"
#include "platform/core/layer_mask.h"
#include "platform/core/math.h"
#include "platform/core/world.h"

namespace diner {

// An asset kind no loader serves in these tests.
struct ProbeMesh {
  static constexpr const char* kAssetPrefix = "probemesh";
};

enum class ProbeShade { Light, Dark };
DINER_ENUM_NAMES(ProbeShade, "Light", "Dark");

enum class ProbeSides : int { None = 0, Left = 1, Right = 2, Both = 3 };
DINER_FLAG_NAMES(ProbeSides, {ProbeSides::None, "None"}, {ProbeSides::Left, "Left"},
                 {ProbeSides::Right, "Right"}, {ProbeSides::Both, "Both"});

class DataProbe : public Component {
  DINER_COMPONENT(DataProbe)
 public:
  int count = 0;
  float speed = 1;
  float rate = 0;  // registered with a range of its own
  std::string label;
  Vector3 offset;
  Quaternion turn;
  Color tint;
  Ref<GameObject> target;
  Ref<DataProbe> peer;
  std::vector<int> list;
  Asset<Template> spawn;
  Asset<ProbeMesh> mesh;
  AuthoredEvent onUse;
  ProbeShade shade = ProbeShade::Light;
  ProbeSides sides = ProbeSides::None;
  LayerMask mask;

  bool peerSeenAtAwake = false;
  int uses = 0;
  void Awake() override { peerSeenAtAwake = peer.Get() != nullptr; }
  void Use() { ++uses; }

 private:
  int hits_ = 0;
};

// Another type, so a reference can name an object that lacks the wanted component.
class OtherProbe : public Component {
  DINER_COMPONENT(OtherProbe)
};

// One an object at most, like a rigid body; a kind of it counts as one too.
class SoloProbe : public Component {
  DINER_COMPONENT(SoloProbe)
};
class SoloProbeKind : public SoloProbe {
  DINER_COMPONENT(SoloProbeKind)
};

}  // namespace diner
