/*
 * Registers the probe components under the type, field and operation names that scene files write,
 * which is how a JSON key reaches a C++ member.
 */
#include "tests/platform/data/data_probe.h"

#include "platform/core/type_builder.h"

namespace diner {

// Range follows rate and limits that field alone; speed keeps the wider limits of its kind. hits
// is State, so a scene that sets it is refused.
DINER_REGISTER(DataProbe) {
  type.Base<Component>()
      .Field("count", &DataProbe::count)
      .Field("speed", &DataProbe::speed)
      .Field("rate", &DataProbe::rate)
      .Range(0, 1000)
      .Field("label", &DataProbe::label)
      .Field("offset", &DataProbe::offset)
      .Field("turn", &DataProbe::turn)
      .Field("tint", &DataProbe::tint)
      .Field("target", &DataProbe::target)
      .Field("peer", &DataProbe::peer)
      .Field("list", &DataProbe::list)
      .Field("spawn", &DataProbe::spawn)
      .Field("mesh", &DataProbe::mesh)
      .Field("onUse", &DataProbe::onUse)
      .Field("shade", &DataProbe::shade)
      .Field("sides", &DataProbe::sides)
      .Field("mask", &DataProbe::mask)
      .State("hits", &DataProbe::hits_)
      .Operation("Use", &DataProbe::Use);
}

DINER_REGISTER(OtherProbe) {
  type.Base<Component>();
}

DINER_REGISTER(SoloProbe) {
  type.Base<Component>().OnePerObject();
}

DINER_REGISTER(SoloProbeKind) {
  type.Base<SoloProbe>();
}

}  // namespace diner
