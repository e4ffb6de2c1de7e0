/*
 * Registers Recorder's fields and operations under the names by which copying, hashing and
 * scheduled calls reach them.
 */
#include "tests/platform/core/test_components.h"

#include "platform/core/type_builder.h"

namespace diner::testing {

DINER_REGISTER(Recorder) {
  type.Base<Component>()
      .Field("label", &Recorder::label)
      .Field("target", &Recorder::target)
      .Field("peer", &Recorder::peer)
      .Field("counter", &Recorder::counter)
      .Operation("Bump", &Recorder::Bump)
      .Operation("Add", &Recorder::Add);
}

}  // namespace diner::testing
