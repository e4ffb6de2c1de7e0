// Interactables the player cannot use from anywhere they can stand. Where the player can stand
// is found by walking the player's capsule over the floor on a grid from the start; an
// interactable is within reach when a ray from eye height, no longer than the interaction
// ray, meets it before anything else.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <queue>

#include "app/content_check/content_check.h"
#include "app/content_check/solid_shapes.h"
#include "game/game_manager.h"
#include "interaction/interactable.h"
#include "interaction/trigger_object.h"
#include "platform/core/world.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "player/player_controller.h"

namespace diner {
namespace {

constexpr float kCell = 0.1f;         // metres between standing places tried
constexpr float kMaxWalk = 40;        // metres from the start the walk goes
constexpr float kTolerance = 0.01f;   // metres the capsule may graze a wall
constexpr float kPointSpread = 0.5f;  // of the target's half size: where its points are aimed

struct Standing {
  float radius, height, step, eye;
  LayerMask solids;  // the layers the player's capsule meets
};

class Walk {
 public:
  Walk(PhysicsWorld& physics, const Standing& s) : physics_(physics), s_(s) {}

  // The ground under (x, z) within a step of `feetY`, and room for the capsule there.
  bool Stand(float x, float z, float feetY, float& groundY) const {
    const Vector3 top(x, feetY + s_.step + 0.01f, z);
    const RaycastHit ground = physics_.Raycast(top, Vector3(0, -1, 0), 2 * s_.step + 0.02f,
                                               s_.solids, QueryTriggers::Ignore);
    if (!ground || !IsStaticSolid(*ground.collider)) return false;
    groundY = ground.point.y;
    const float r = s_.radius - kTolerance;
    for (float y = groundY + s_.step + s_.radius; y <= groundY + s_.height - s_.radius + 1e-3f;
         y += s_.radius)
      for (const Collider* c :
           physics_.OverlapSphere(Vector3(x, y, z), r, s_.solids, QueryTriggers::Ignore))
        if (IsStaticSolid(*c)) return false;
    return true;
  }

  // Every place reachable from `start` (feet), as eye positions.
  std::vector<Vector3> From(Vector3 start) const {
    std::vector<Vector3> eyes;
    std::map<std::pair<int, int>, bool> seen;
    std::queue<std::tuple<int, int, float>> open;
    float ground = 0;
    if (!Stand(start.x, start.z, start.y, ground)) return eyes;
    open.push({0, 0, ground});
    seen[{0, 0}] = true;
    const int limit = static_cast<int>(kMaxWalk / kCell);
    while (!open.empty()) {
      const auto [i, j, y] = open.front();
      open.pop();
      eyes.push_back(Vector3(start.x + i * kCell, y + s_.eye, start.z + j * kCell));
      const int next[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (const auto& d : next) {
        const int a = i + d[0], b = j + d[1];
        if (std::abs(a) > limit || std::abs(b) > limit || seen[{a, b}]) continue;
        seen[{a, b}] = true;
        float g = 0;
        if (Stand(start.x + a * kCell, start.z + b * kCell, y, g)) open.push({a, b, g});
      }
    }
    return eyes;
  }

 private:
  PhysicsWorld& physics_;
  Standing s_;
};

std::string Metres(float m) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f m", m);
  return text;
}

}  // namespace

void FindUnreachableInteractables(const CheckScene& scene, std::vector<Finding>& out) {
  const PlayerController* player = PlayerController::instance.Get();
  const CharacterController* capsule =
      player ? player->Owner().GetComponent<CharacterController>() : nullptr;
  const Camera* camera = player ? player->mainCamera.Get() : nullptr;
  if (!capsule || !camera) return;
  PhysicsWorld& physics = PhysicsWorld::Of(scene.world);

  const GameObject& body = player->Owner();
  const Vector3 feet =
      body.TransformPoint(capsule->Center()) - Vector3(0, capsule->Height() * 0.5f, 0);
  Standing standing{capsule->Radius(), capsule->Height(), capsule->stepOffset,
                    camera->Owner().Position().y - feet.y, LayerMask(0)};
  for (int layer = 0; layer < 32; ++layer)
    if (physics.LayersCollide(body.Layer(), layer)) standing.solids.bits |= 1u << layer;
  // Play starts at the game's starting place when there is one.
  Vector3 start = feet;
  const GameManager* game = GameManager::instance.Get();
  if (game && game->startingPos) {
    const Vector3 placed = game->startingPos->Position();
    start = Vector3(placed.x, placed.y - (body.Position().y - feet.y), placed.z);
  }
  const std::vector<Vector3> eyes = Walk(physics, standing).From(start);
  if (eyes.empty()) {
    scene.Add(out, "unreachable", body, "start", "the player's capsule has no room to stand");
    return;
  }

  const float reach = PlayerController::kRayReach;
  for (const auto& root : scene.world.Roots())
    for (const Interactable* thing : root->GetComponentsInChildren<Interactable>()) {
      const auto* trigger = dynamic_cast<const TriggerObject*>(thing);
      const Collider* collider = thing->Owner().GetComponent<Collider>();
      if (!thing->IsEnabled() || !thing->canInteract || (trigger && !trigger->isClickable) ||
          !collider || !collider->IsEnabled() || collider->IsTrigger() || &thing->Owner() == &body)
        continue;
      const Bounds bounds = collider->GetBounds();
      std::vector<Vector3> points = {bounds.center};
      for (int axis = 0; axis < 3; ++axis)
        for (const float side : {-kPointSpread, kPointSpread}) {
          Vector3 p = bounds.center;
          (&p.x)[axis] += side * (&bounds.extents.x)[axis];
          points.push_back(p);
        }
      // Nearest standing places first: most things are in reach of the first few.
      std::vector<std::pair<float, Vector3>> near;
      for (const Vector3& eye : eyes) {
        const float d = (collider->ClosestPoint(eye) - eye).Length();
        if (d <= reach) near.push_back({d, eye});
      }
      std::sort(near.begin(), near.end(),
                [](const auto& a, const auto& b) { return a.first < b.first; });
      bool reached = false;
      std::string blocker;
      for (const auto& [d, eye] : near) {
        for (const Vector3& p : points) {
          const RaycastHit hit =
              physics.Raycast(eye, p - eye, reach, player->interactableMask, QueryTriggers::Ignore);
          if (hit && hit.gameObject == &thing->Owner()) {
            reached = true;
            break;
          }
          if (hit && blocker.empty()) blocker = hit.gameObject->Path();
        }
        if (reached) break;
      }
      if (reached) continue;
      float nearest = kInfinity;
      for (const Vector3& eye : eyes)
        nearest = std::min(nearest, (collider->ClosestPoint(eye) - eye).Length());
      std::string why = "nearest eye " + Metres(nearest) + " from it, reach " + Metres(reach);
      if (!blocker.empty()) why = "rays within reach meet " + blocker + " first";
      scene.Add(out, "unreachable", thing->Owner(), thing->Owner().Path(),
                "cannot be used from where the player can stand (" + why + ")");
    }
}

}  // namespace diner
