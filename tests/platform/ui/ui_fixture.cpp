/*
 * Registers the fixture's components, and the two journal operations that authored calls find by
 * name.
 */
#include "tests/platform/ui/ui_fixture.h"

namespace diner {

DINER_REGISTER(PointerJournal) {
  type.Base<Component>()
      .Operation("Count", &PointerJournal::Count)
      .Operation("Remember", &PointerJournal::Remember);
}

DINER_REGISTER(GameProbe) {
  type.Base<Component>();
}

}  // namespace diner
