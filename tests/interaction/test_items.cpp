/*
 * Registers the counting components under their base types and provides AddCustomer, which
 * resolves "Customer" by name at run time, so callers get whichever type holds that name.
 */
#include "tests/interaction/test_items.h"

#include "platform/core/type_builder.h"

namespace diner::test {

DINER_REGISTER(CountingInteractable) {
  type.Base<Interactable>();
}
DINER_REGISTER(CountingStation) {
  type.Base<TriggerObject>();
}
DINER_REGISTER(CountingGrab) {
  type.Base<GrabObject>();
}

// Registered on first use, never beside a real "Customer".
void CustomerStandIn::Register(TypeBuilder<CustomerStandIn>& type) {
  type.Base<TriggerObject>();
}

Component* AddCustomer(GameObject& object) {
  TypeRegistry& registry = TypeRegistry::Get();
  if (!registry.Find("Customer")) registry.Register<CustomerStandIn>("Customer");
  return object.AddComponent(*registry.Find("Customer"));
}

}  // namespace diner::test
