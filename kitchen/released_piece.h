// What a cut item lets go of (the pieces of a bursting item, the sausages of a package):
// each becomes a loose item under the loose-items container and is blown away from the item.
#pragma once

#include "platform/core/math.h"

namespace diner {

class GrabObject;
class Rigidbody;

// Moves the piece under the loose-items container, turns its collider on and lets its body
// fall. Returns the body, or null when the piece has none.
Rigidbody* FreePiece(GrabObject& piece);
// An explosion impulse of `force` from `centre` at full strength, lifted by `force`.
void BlowAway(Rigidbody* body, float force, Vector3 centre);

}  // namespace diner
