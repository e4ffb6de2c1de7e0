#include "platform/core/routine.h"

namespace diner {

void RoutineHandle::Stop() {
  if (!state_ || state_->done) return;
  // A routine stopping itself is destroyed once it has suspended.
  if (state_->running) {
    state_->stopRequested = true;
  } else {
    state_->Destroy();
  }
}

}  // namespace diner
