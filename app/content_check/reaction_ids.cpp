// Reaction ids raised that nothing answers, and ids answered that nothing raises. Raised: the
// code's ids (story/code_reactions.h) where their raiser is in the scene, the families of
// dialog and night ids, and the ids content raises (trigger boxes, scares, authored calls).
#include <map>
#include <set>

#include "app/content_check/authored_calls.h"
#include "app/content_check/content_check.h"
#include "customers/customers_controller.h"
#include "platform/core/component.h"
#include "platform/core/world.h"
#include "story/code_reactions.h"
#include "story/dialog_controller.h"
#include "story/jump_scare_object.h"
#include "story/reaction_object.h"
#include "story/trigger_box.h"

namespace diner {
namespace {

// The first object that carries a component of each registered type (its bases included).
void CollectTypes(const GameObject& object, std::map<std::string, const GameObject*>& out) {
  for (const auto& c : object.Components())
    for (const TypeInfo* t = c->StaticTypeInfo(); t; t = t->Base())
      out.emplace(t->name, &object);
  for (const auto& child : object.Children())
    CollectTypes(*child, out);
}

struct Raised {
  const GameObject* by;
  std::string how;
};

}  // namespace

void FindUnmatchedReactionIds(const CheckScene& scene, std::vector<Finding>& out) {
  std::map<std::string, const GameObject*> types;
  for (const GameObject* tree : scene.Trees())
    CollectTypes(*tree, types);

  std::map<std::string, Raised> raised;  // first raiser of each id
  std::set<std::string> families;        // raised, but answering none of them is fine
  auto raise = [&raised](const std::string& id, const GameObject* by, std::string how) {
    if (!id.empty()) raised.emplace(id, Raised{by, std::move(how)});
  };
  for (const CodeReaction& code : kCodeReactions) {
    const auto it = types.find(std::string(code.raisedBy));
    if (it != types.end()) raise(std::string(code.id), it->second, std::string(code.raisedBy));
  }
  // Customers speak for every dialog; without one the phone speaks for dialog 0 alone.
  const DialogController* dialogs = DialogController::instance.Get();
  const bool customers = types.contains("Customer");
  if (dialogs && (customers || types.contains("Phone"))) {
    const size_t count = customers ? dialogs->allDialogs.size() : 1;
    for (size_t d = 0; d < count && d < dialogs->allDialogs.size(); ++d) {
      const std::string stem = std::string(kDialogReactionStem) + std::to_string(d);
      families.insert(stem);
      for (size_t line = 0; line < dialogs->allDialogs[d].dialogsChildTexts.size(); ++line)
        families.insert(stem + std::string(kDialogStepInfix) + std::to_string(line));
    }
  }
  if (types.contains("ElectricBox")) {
    const CustomersController* flow = CustomersController::instance.Get();
    const size_t nights = flow && !flow->days.empty() ? flow->days.size() : 1;
    for (size_t n = 0; n < nights; ++n)
      families.insert(std::string(kNightLightsStem) + std::to_string(n));
  }
  for (const GameObject* tree : scene.Trees()) {
    for (const TriggerBox* box : tree->GetComponentsInChildren<TriggerBox>(true))
      raise(box->reactionName, &box->Owner(), "TriggerBox");
    for (const JumpScareObject* scare : tree->GetComponentsInChildren<JumpScareObject>(true))
      raise(scare->reactionName, &scare->Owner(), "JumpScareObject");
    for (const AuthoredCallSite& site : AuthoredCalls(*tree)) {
      const std::string* id = StringArgument(*site.call);
      if (id && (site.call->operation == "ForceInvokeReactionWithID" ||
                 site.call->operation == "InvokeReaction"))
        raise(*id, site.owner, "an authored " + site.call->operation);
    }
  }

  std::set<std::string> answered;
  for (const GameObject* tree : scene.Trees())
    for (const ReactionObject* r : tree->GetComponentsInChildren<ReactionObject>(true)) {
      std::set<std::string> once;
      for (const ReactionObject::ReactionEvent& entry : r->allReactions) {
        answered.insert(entry.reactionID);
        if (raised.contains(entry.reactionID) || families.contains(entry.reactionID) ||
            !once.insert(entry.reactionID).second)
          continue;
        scene.AddAt(out, "reaction-unraised", r->Owner(), entry.reactionID,
                    "answers \"" + entry.reactionID + "\", which nothing in the scene raises");
      }
    }
  for (const auto& [id, by] : raised)
    if (!answered.contains(id))
      scene.AddAt(out, "reaction-unanswered", *by.by, id,
                  "\"" + id + "\" is raised (by " + by.how + ") and nothing answers it");
}

}  // namespace diner
