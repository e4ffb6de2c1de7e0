// The reaction bus: delayed entries and their order, repeated subscriptions, reactions raised
// from inside an action, actions whose object or target is gone, the actions the story offers,
// and trigger boxes.
#include <gtest/gtest.h>

#include "platform/core/type_builder.h"
#include "story/trigger_box.h"
#include "tests/customers/service_world.h"

namespace diner::test {

// Notes what authored calls hand it, in order.
class ReactionNotes : public Component {
  DINER_COMPONENT(ReactionNotes)

 public:
  std::vector<std::string> notes;
  void Note(const std::string& text) { notes.push_back(text); }
};

// Authored calls find the operation by these names as text, so a rename here must be repeated in
// NoteCall and in the calls built by hand.
DINER_REGISTER(ReactionNotes) {
  type.Base<Component>().Operation("Note", &ReactionNotes::Note);
}

namespace {

using Notes = std::vector<std::string>;

class ReactionTest : public ServiceWorld {
 protected:
  void SetUp() override {
    ServiceWorld::SetUp();
    // The recorder has an object of its own, so a test can destroy a reaction object or a target
    // and still read the notes.
    recorder = world.CreateObject("Recorder")->AddComponent<ReactionNotes>();
  }

  static AuthoredCall CallOn(GameObject* target, const char* type, const char* operation,
                             Argument argument = {}) {
    // The path is copied as text while the target still exists, which is how the log can name
    // /Doomed after that object is destroyed. A null target gets an empty path.
    return {target, target ? target->Path() : "", type, operation, std::move(argument)};
  }
  AuthoredCall NoteCall(const std::string& text) const {
    return CallOn(&recorder->Owner(), "ReactionNotes", "Note", text);
  }
  // A reaction object under the holder; not subscribed until SetupReactionObject.
  ReactionObject* MakeReactionObject(const std::string& name,
                                     std::vector<ReactionObject::ReactionEvent> entries) {
    // Being under the holder does not subscribe an object made during a test: the tests call
    // SetupReactionObject themselves, and so decide how many subscriptions there are.
    auto* object = world.CreateObject(name, reactionHolder)->AddComponent<ReactionObject>();
    object->allReactions = std::move(entries);
    return object;
  }

  ReactionNotes* recorder = nullptr;
};

TEST_F(ReactionTest, EntriesRunAfterTheirDelaysNeverInsideTheRaisingCall) {
  // The late entry is listed first, so the notes can come out as early, late only if the delay
  // decides the order and not the list.
  ReactionObject* object = MakeReactionObject("Obj", {{"A", 2, {{NoteCall("late")}}},
                                                      {"A", 0, {{NoteCall("early")}}},
                                                      {"a", 0, {{NoteCall("lower case")}}}});
  object->SetupReactionObject();
  reactions->InvokeReaction("A");
  EXPECT_TRUE(recorder->notes.empty());
  // Two and not three: names are matched with their case, so the entry for "a" is never queued.
  EXPECT_EQ(reactions->PendingActions(), 2);
  Frames(1);
  EXPECT_EQ(recorder->notes, Notes{"early"});
  Seconds(2);
  EXPECT_EQ(recorder->notes, (Notes{"early", "late"}));
  EXPECT_TRUE(Logged("Reaction with id = A invoked!"));
}

TEST_F(ReactionTest, EverySubscriptionRunsTheEntriesAgain) {
  ReactionObject* object = MakeReactionObject("Obj", {{"A", 0, {{NoteCall("a")}}}});
  // Subscriptions are not merged. Two calls mean two listeners, and the single entry runs twice
  // for one reaction.
  object->SetupReactionObject();
  object->SetupReactionObject();
  reactions->InvokeReaction("A");
  reactions->InvokeReaction("B");  // nobody answers: only the log line
  Frames(1);
  EXPECT_EQ(recorder->notes, (Notes{"a", "a"}));
  EXPECT_TRUE(Logged("Reaction with id = B invoked!"));
}

TEST_F(ReactionTest, AReactionRaisedByAnActionReachesEverySubscriberAfterItsOwnDelay) {
  ReactionObject* first = MakeReactionObject("First", {});
  // The entries are filled in after creation because the first one calls back into this very
  // object, whose owner has to exist before it can be the target.
  first->allReactions = {
      {"A", 0, {{CallOn(&first->Owner(), "ReactionObject", "ForceInvokeReactionWithID", "B")}}},
      {"B", 0.5f, {{NoteCall("first heard B")}}}};
  ReactionObject* second = MakeReactionObject("Second", {{"B", 0, {{NoteCall("second heard B")}}}});
  first->SetupReactionObject();
  second->SetupReactionObject();
  reactions->InvokeReaction("A");
  // Two frames leave room for both stages: the action queued by A raises B, and then the
  // zero-delay entry for B runs. The 0.5 s entry of the first object is still waiting.
  Frames(2);
  EXPECT_EQ(raised, (Notes{"A", "B"}));
  EXPECT_EQ(recorder->notes, Notes{"second heard B"});
  Seconds(0.5f);
  EXPECT_EQ(recorder->notes, (Notes{"second heard B", "first heard B"}));
}

TEST_F(ReactionTest, ActionsRunAfterTheirObjectIsGoneAndSkipAGoneTargetWithOneLine) {
  GameObject* doomed = world.CreateObject("Doomed");
  doomed->AddComponent<ReactionNotes>();
  // Both calls sit in one entry with the doomed target first, so the second note shows that a
  // missing target skips its own call and not the rest.
  ReactionObject* object = MakeReactionObject(
      "Obj", {{"A", 1, {{CallOn(doomed, "ReactionNotes", "Note", "never"), NoteCall("still")}}}});
  object->SetupReactionObject();
  reactions->InvokeReaction("A");
  // Both objects go after the reaction is raised and before its 1 s delay is over, so the waiting
  // actions cannot depend on the object that listed them.
  world.Destroy(&object->Owner());
  world.Destroy(doomed);
  Frames(1);
  // The mark comes after the reaction's own log line, so the count below covers only what the
  // delayed actions write.
  MarkLog();
  Seconds(1.1f);
  EXPECT_EQ(recorder->notes, Notes{"still"});
  EXPECT_EQ(LinesLogged(), 1u);
  EXPECT_TRUE(Logged("the target /Doomed no longer exists"));
}

TEST_F(ReactionTest, TheOfferedActions) {
  FillDialogs(3);
  GameObject* lamp = world.CreateObject("Lamp");
  GameObject* point = MakePoint("Point", Vector3(0, 1.6f, 3));
  ReactionObject* object = MakeReactionObject("Obj", {});
  // Builds a call on the reaction object itself, since the actions on offer are operations of
  // ReactionObject. The object therefore starts with an empty list that is filled below.
  const auto call = [&](const char* op, Argument arg) {
    return CallOn(&object->Owner(), "ReactionObject", op, std::move(arg));
  };
  object->allReactions = {{"hide", 0, {{call("HideObject", Ref<GameObject>(lamp))}}},
                          {"show", 0, {{call("ShowObject", Ref<GameObject>(lamp))}}},
                          {"talk", 0, {{call("StartDialog", 2)}}},
                          {"look", 0, {{call("FocusOnTransform", Ref<GameObject>(point))}}},
                          {"next", 0, {{call("NextCustomer", 3.0f)}}},
                          {"done", 0, {{call("NextCustomerReal", {})}}}};
  object->SetupReactionObject();

  reactions->InvokeReaction("hide");
  Frames(1);
  EXPECT_FALSE(lamp->ActiveSelf());
  reactions->InvokeReaction("show");
  Frames(1);
  EXPECT_TRUE(lamp->ActiveSelf());

  reactions->InvokeReaction("talk");
  Frames(2);
  EXPECT_EQ(dialogs->CurrentDialog(), 2);
  EXPECT_TRUE(dialogs->SkipNextClick());
  dialogs->NextLine();
  Frames(1);

  reactions->InvokeReaction("look");
  Frames(1);
  // The player is blocked while the view turns and must be released afterwards. The point lies
  // straight ahead on +z, so the yaw ends near 0.
  EXPECT_TRUE(PlayerController::blockGlobal);
  Seconds(0.3f);
  EXPECT_FALSE(PlayerController::blockGlobal);
  EXPECT_NEAR(rig.body->EulerAngles().y, 0, 1);

  // One day with two customers, so there is a second one for the index to move on to.
  flow->days = {{{{"A", nullptr}, {"B", nullptr}}}};
  reactions->InvokeReaction("next");
  Frames(1);
  // The argument of 3 is a delay: after one frame the next customer is only pending and the index
  // is still 0. The other action moves the index with no such wait.
  EXPECT_TRUE(flow->SpawnPending());
  EXPECT_EQ(game->currentCustomer, 0);
  reactions->InvokeReaction("done");
  Frames(1);
  EXPECT_EQ(game->currentCustomer, 1);
}

// Uses a bare world in place of the fixture, so the listener count holds only the objects made
// here.
TEST(ReactionControllerStart, SubscribesEveryReactionObjectUnderTheHolderInactiveOnesToo) {
  World world;
  GameObject* holder = world.CreateObject("Holder");
  GameObject* hidden = world.CreateObject("Hidden", holder);
  hidden->SetActive(false);
  auto* inner = world.CreateObject("Inner", hidden)->AddComponent<ReactionObject>();
  auto* outside = world.CreateObject("Outside")->AddComponent<ReactionObject>();
  auto* controller = world.CreateObject("Controller")->AddComponent<ReactionController>();
  controller->reactionObjectHolder = holder;
  world.Frame(1 / 60.0f);
  // Only the object under the holder is subscribed when the controller starts, although its parent
  // is inactive. The one outside joins by its own call.
  EXPECT_EQ(controller->reactionEvent.ListenerCount(), 1u);
  outside->SetupReactionObject();
  EXPECT_EQ(controller->reactionEvent.ListenerCount(), 2u);
  (void)inner;
}

TEST_F(ReactionTest, ATriggerBoxFiresOnceForThePlayerAndIgnoresItems) {
  GameObject* box = MakePoint("Box", Vector3(0, 1, 4));
  auto* volume = box->AddComponent<BoxCollider>();
  volume->SetSize(Vector3(2, 2, 2));
  volume->SetTrigger(true);
  box->AddComponent<TriggerBox>()->reactionName = "EnteredHall";

  // The volume spans y 0 to 2 and the crate's underside starts at 2.4, so the crate enters by
  // falling. Under normal gravity the 2.4 m to the floor take about 0.7 s, within the second
  // given.
  GameObject* crate = MakeBox(world, "Crate", Vector3(0, 2.5f, 4), Vector3(0.2f, 0.2f, 0.2f));
  crate->AddComponent<Rigidbody>()->SetMass(1);
  Seconds(1);  // falls through the volume onto the floor
  EXPECT_EQ(Raised("EnteredHall"), 0);

  rig.player->Teleport(Vector3(0, 1, 4), 0);
  Frames(5);
  EXPECT_EQ(Raised("EnteredHall"), 1);
  // Firing switches the box's object off, which is why walking out and back in below raises
  // nothing more.
  EXPECT_FALSE(box->ActiveSelf());
  rig.player->Teleport(Vector3(0, 1, 0), 0);
  Frames(5);
  rig.player->Teleport(Vector3(0, 1, 4), 0);
  Frames(5);
  EXPECT_EQ(Raised("EnteredHall"), 1);
}

}  // namespace
}  // namespace diner::test
