// Findings the content means, each with the scenes it is allowed in, its kind, its subject and
// the reason. Anything not here fails the check.
#include <sstream>
#include <string_view>

#include "app/content_check/content_check.h"

namespace diner {
namespace {

// A finding matches an entry on scene, kind and subject together. Its message, path and file
// aren't compared, so rewording a message leaves the exceptions working.
struct Allowed {
  std::string_view scenes;  // names, separated by spaces
  std::string_view kind;
  std::string_view subject;
  const char* reason;
};

constexpr std::string_view kTestRooms =
    "coffee_room kitchen_room kitchen_stations menu_room service_room story_room";

// The subject must be spelled as the check writes it: a door's is its hinge's path, a reaction's
// its id. The kind matters as much: EndGame is allowed as unanswered in the diner but as unraised
// in the story room, and neither entry covers the other case.
constexpr Allowed kAllowed[] = {
    {kTestRooms, "reaction-unanswered", "TurnOffMusic",
     "a test room plays no music for the day screen to stop"},
    {"coffee_room kitchen_room kitchen_stations service_room story_room", "reaction-unanswered",
     "PhoneCallStart", "a test room has no owner's call for the first night's screen to start"},
    {"menu_room", "reaction-unanswered", "UiButtonPlay",
     "the menu room tests the screens' rows and presses, not their sounds"},
    {"coffee_room", "reaction-unanswered", "ServiceBellSound",
     "the coffee room's customer tests the machine's coffee; the room has no bell"},
    {"coffee_room service_room", "reaction-unanswered", "positiveFeedback",
     "the chime for the right item is the diner's; these rooms test the judging alone"},
    {kTestRooms, "field-empty", "GameManager.grabObjectsTemplate",
     "nothing in a test room lays out a fresh set of items"},
    {"diner story_room", "reaction-unanswered", "EndCredit",
     "the gift's own code rolls the credits; nothing else waits for them"},
    {"diner", "reaction-unanswered", "EndGame",
     "the last customer's thanks (dialog31) leads into the ending; EndGame only marks that the "
     "last night's count is done"},
    {"story_room", "reaction-unraised", "EndGame",
     "the story room has no customers; its tests raise EndGame themselves to play the ending"},
    {"story_room", "reaction-unanswered", "BackInRoom",
     "the story room's door test counts this trigger's raises"},
    {"story_room", "reaction-unanswered", "HiddenScareSeen",
     "the story room's scare test counts this scare's raises"},
    {"story_room", "door-swing", "/Doors/PantryDoor",
     "the pantry door opens flat against the end of the partition it hangs on"},
};

// Compares whole words, so "diner" is found in "diner story_room" but "room" isn't found in
// "coffee_room". A plain substring search would stretch an exception to scenes it doesn't name. An
// empty name matches nothing, since the stream yields no empty words.
bool Names(std::string_view list, const std::string& name) {
  std::istringstream words{std::string(list)};
  for (std::string word; words >> word;)
    if (word == name) return true;
  return false;
}

}  // namespace

// Expects the bare scene name; CheckContent strips folder and suffix first. The first matching
// entry wins.
const char* AllowedReason(const std::string& scene, const Finding& f) {
  for (const Allowed& a : kAllowed)
    if (Names(a.scenes, scene) && a.kind == f.kind && a.subject == f.subject) return a.reason;
  return nullptr;
}

}  // namespace diner
