/*
 * Walks an object tree and flattens the calls wired into its reaction entries and button clicks
 * into one list, so a check can read both alike. The sites point into the tree's components, so
 * the tree must outlive the list and stay unchanged meanwhile.
 */
#include "app/content_check/authored_calls.h"

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "story/reaction_object.h"

namespace diner {

std::vector<AuthoredCallSite> AuthoredCalls(const GameObject& root) {
  std::vector<AuthoredCallSite> sites;
  for (const ReactionObject* reactions : root.GetComponentsInChildren<ReactionObject>(true))
    for (const ReactionObject::ReactionEvent& entry : reactions->allReactions)
      for (const AuthoredCall& call : entry.reactionEvent.calls)
        sites.push_back({&reactions->Owner(), entry.reactionID, &call});
  for (const Button* button : root.GetComponentsInChildren<Button>(true))
    for (const AuthoredCall& call : button->onClick.calls)
      sites.push_back({&button->Owner(), "", &call});
  return sites;
}

// Null when the argument holds another type, so callers test the pointer before reading it.
const std::string* StringArgument(const AuthoredCall& call) {
  return std::get_if<std::string>(&call.argument);
}

const int* IntArgument(const AuthoredCall& call) {
  return std::get_if<int>(&call.argument);
}

}  // namespace diner
