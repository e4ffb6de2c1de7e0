/*
 * Registers the probe's members under the names the edit tests pass to FindField; updates is
 * registered as State, not Field, so the inspector shows it but refuses edits.
 */
#include "tests/platform/devtools/inspector_fixture.h"

namespace diner {

DINER_REGISTER(InspectedProbe) {
  type.Base<Component>()
      .Field("lit", &InspectedProbe::lit)
      .Field("count", &InspectedProbe::count)
      .Field("small", &InspectedProbe::small)
      .Field("speed", &InspectedProbe::speed)
      .Field("mood", &InspectedProbe::mood)
      .Field("flags", &InspectedProbe::flags)
      .Field("offset", &InspectedProbe::offset)
      .Field("turn", &InspectedProbe::turn)
      .Field("tint", &InspectedProbe::tint)
      .Field("label", &InspectedProbe::label)
      .State("updates", &InspectedProbe::updates);
}

}  // namespace diner
