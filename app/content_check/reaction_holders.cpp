// Reaction objects that hear nothing: neither under a ReactionController's holder, nor on a
// customer's own object (it subscribes itself), nor subscribed by an authored call.
#include <set>

#include "app/content_check/authored_calls.h"
#include "app/content_check/content_check.h"
#include "customers/customer.h"
#include "game/reaction_controller.h"
#include "platform/core/world.h"
#include "story/reaction_object.h"

namespace diner {

void FindUnheardReactionObjects(const CheckScene& scene, std::vector<Finding>& out) {
  std::set<const ReactionObject*> heard;
  std::vector<std::string> holders;
  for (const GameObject* tree : scene.Trees()) {
    for (const ReactionController* controller :
         tree->GetComponentsInChildren<ReactionController>(true)) {
      const GameObject* holder = controller->reactionObjectHolder.Get();
      if (!holder) continue;
      holders.push_back(holder->Path());
      for (const ReactionObject* r : holder->GetComponentsInChildren<ReactionObject>(true))
        heard.insert(r);
    }
    for (const AuthoredCallSite& site : AuthoredCalls(*tree)) {
      const GameObject* target = site.call->target.Get();
      if (target && site.call->operation == "SetupReactionObject")
        for (const ReactionObject* r : target->GetComponents<ReactionObject>())
          heard.insert(r);
    }
  }

  std::string where = holders.empty() ? "no ReactionController has a holder" : "holders:";
  for (const std::string& h : holders)
    where += " " + h;
  for (const GameObject* tree : scene.Trees())
    for (const ReactionObject* r : tree->GetComponentsInChildren<ReactionObject>(true)) {
      // A customer subscribes the reaction object on its own object when it is made; one
      // with no entries has nothing to hear.
      if (heard.contains(r) || r->allReactions.empty() || r->Owner().GetComponent<Customer>())
        continue;
      std::string ids;
      for (const ReactionObject::ReactionEvent& entry : r->allReactions)
        ids += (ids.empty() ? "" : ", ") + entry.reactionID;
      scene.AddAt(out, "reaction-holder", r->Owner(), "",
                  "reaction object hears nothing (" + where + "); it answers " +
                      (ids.empty() ? "no id" : ids));
    }
}

}  // namespace diner
