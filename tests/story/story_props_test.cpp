// The story props: what each press raises and starts, in order; the phone's translation of
// dialog 0; the clock ending the day and storing it; the gift's delayed credits; and every
// press refused while the prop is not usable.
#include <gtest/gtest.h>

#include <functional>

#include "platform/data/settings.h"
#include "platform/render/mesh_renderer.h"
#include "story/clock.h"
#include "story/cookbook.h"
#include "story/electric_box.h"
#include "story/gift.h"
#include "story/phone.h"
#include "story/sticky_note.h"
#include "tests/story/story_world.h"

namespace diner::test {
namespace {

using Ids = std::vector<std::string>;

class StoryPropsTest : public StoryWorld {};

TEST_F(StoryPropsTest, AnsweringThePhoneRaisesEveryStepOfDialogZeroThenItsEnd) {
  AddDialog({L("Hello?"), L("Is anyone there?"), L("Stay by the counter.")});
  auto* phone = MakeProp<Phone>("Phone");
  Frames(1);
  // Clears whatever the first frame raised, so the list compared below starts with the press.
  raised.clear();
  phone->Press();
  // The order matters: the dialog starts, and its first step is translated into a reaction, before
  // the phone raises its answer.
  EXPECT_EQ(raised, (Ids{"dialog0step0", "PhoneAnswer"}));
  EXPECT_TRUE(rig.player->IsFocusing());
  EXPECT_TRUE(phone->canInteract);
  ClickThroughDialog();
  EXPECT_EQ(raised,
            (Ids{"dialog0step0", "PhoneAnswer", "dialog0step1", "dialog0step2", "dialog0"}));
}

TEST_F(StoryPropsTest, APhoneOnAnotherDialogRaisesOnlyTheAnswer) {
  // Six dialogs make 5 the last valid index. Its steps raise nothing, because only dialog 0 is
  // translated into step reactions.
  FillDialogs(6);
  auto* phone = MakeProp<Phone>("Phone");
  phone->SetDialogID(5);
  Frames(1);
  raised.clear();
  phone->Press();
  ClickThroughDialog();
  EXPECT_EQ(raised, Ids{"PhoneAnswer"});
  EXPECT_EQ(dialogs->CurrentDialog(), 5);
  phone->PhoneCall();
  EXPECT_EQ(raised.back(), "PhoneCallReceived");
}

TEST_F(StoryPropsTest, ANoteReadAgainReplaysOnlyItsMainLines) {
  const int note = AddDialog({L("Milk, eggs", false), L("Do not open the back door")});
  auto* sticky = MakeProp<StickyNote>("Note");
  sticky->dialogID = note;
  sticky->noteSound = MakeSound("Rustle", &sticky->Owner());
  Frames(1);
  sticky->Press();
  EXPECT_TRUE(Playing(sticky->noteSound.Get()));
  EXPECT_TRUE(rig.player->IsFocusing());
  ClickThroughDialog();
  events.clear();
  sticky->Press();
  ClickThroughDialog();
  EXPECT_EQ(events, (std::vector<DialogEvent>{{note, 1, false}, {note, 1, true}}));
}

TEST_F(StoryPropsTest, TheClockStoresTheNextDayAndTypesItsTitle) {
  auto* clock = MakeProp<Clock>("Clock");
  game->currentDay = 1;
  game->currentCustomer = 3;
  Frames(1);
  raised.clear();
  clock->Press();
  EXPECT_EQ(game->currentDay, 2);
  EXPECT_EQ(game->currentCustomer, 0);
  // The default of -1 can't be mistaken for a stored day, so a missing entry fails the check.
  EXPECT_EQ(world.GetService<Settings>()->GetInt("currentDay", -1), 2);
  EXPECT_FALSE(clock->canInteract);
  EXPECT_EQ(raised, Ids{"ClockClicked"});
  EXPECT_TRUE(overlay->DayScreenRunning());
  Seconds(2);
  // Days are counted from 0 but shown from 1, so the new day 2 is typed as 3. The two seconds give
  // the typing time to finish.
  EXPECT_EQ(overlay->FadeText(), "天 3");
  clock->Press();  // switched off: the day does not move again
  EXPECT_EQ(game->currentDay, 2);
}

// One press of the fuse box: the day, whether the ending is armed, and the exact reactions
// expected in order.
struct FuseCase {
  int day;
  bool gameEnded;
  Ids expected;
};
void PrintTo(const FuseCase& c, std::ostream* os) {
  *os << "day " << c.day << (c.gameEnded ? ", game ended" : "");
}

class ElectricBoxTest : public StoryWorld, public ::testing::WithParamInterface<FuseCase> {};

TEST_P(ElectricBoxTest, APressRaisesTheLightsOfTheDayAndTheEndingOnceArmed) {
  auto* box = MakeProp<ElectricBox>("FuseBox");
  box->objectOne = world.CreateObject("Door", &box->Owner())->AddComponent<MeshRenderer>();
  box->objectTwo = world.CreateObject("Lever", &box->Owner())->AddComponent<MeshRenderer>();
  // A third mesh that neither field refers to. The list must still hold just the two named ones,
  // door first and lever second.
  world.CreateObject("Case", &box->Owner())->AddComponent<MeshRenderer>();
  game->currentDay = GetParam().day;
  box->SetGameEnded(GetParam().gameEnded);
  Frames(1);
  ASSERT_EQ(box->allObjectMeshes.size(), 2u);
  EXPECT_EQ(box->allObjectMeshes[0].Get(), box->objectOne.Get());
  EXPECT_EQ(box->allObjectMeshes[1].Get(), box->objectTwo.Get());
  raised.clear();
  box->Press();
  // The reaction for the day comes before the general one, and the ending follows both only when
  // it is armed.
  EXPECT_EQ(raised, GetParam().expected);
  EXPECT_TRUE(box->canInteract);
}

INSTANTIATE_TEST_SUITE_P(
    Days, ElectricBoxTest,
    ::testing::Values(FuseCase{0, false, {"TurnOnLights0", "TurnOnLights"}},
                      FuseCase{2, false, {"TurnOnLights2", "TurnOnLights"}},
                      FuseCase{2, true, {"TurnOnLights2", "TurnOnLights", "EndGameCutscene"}}),
    [](const auto& info) {
      // Two rows share day 2, so the suffix is needed to keep the test names unique.
      return "Day" + std::to_string(info.param.day) + (info.param.gameEnded ? "Ended" : "");
    });

// The lever's handle drops when the power goes and a press pulls it back up, eased between.
TEST_F(StoryPropsTest, TheFuseBoxLeverDropsAtAPowerCutAndAPressPullsItBackUp) {
  auto* box = MakeProp<ElectricBox>("FuseBox");
  GameObject* handle = world.CreateObject("Handle", &box->Owner());
  box->lever = handle;
  Frames(1);
  // Where the handle's knob points, in the box's frame.
  auto knob = [handle] { return handle->LocalRotation() * Vector3(0, 1, 0); };
  // The knob's height is the cosine of its tilt: above 0.8 means within about 37 degrees of
  // upright, and below -0.8 the same around hanging down.
  EXPECT_GT(knob().y, 0.8f) << "the power is on: the handle stands up";
  box->Trip();
  Seconds(ElectricBox::kTripTime + 0.05f);
  EXPECT_LT(knob().y, -0.8f) << "tripped: the handle hangs down";
  // A z above 0.4 means the handle leans out by more than about 24 degrees. It is checked at both
  // ends of the swing, since a plain half turn would send it into the case.
  EXPECT_GT(knob().z, 0.4f) << "the handle went into the case";
  box->Press();
  // A few frames into the pull the handle has to be between its two ends; a jump would already
  // read above 0.8.
  Frames(6);
  EXPECT_GT(knob().y, -0.8f) << "a pull turns it, it does not jump";
  EXPECT_LT(knob().y, 0.8f);
  Seconds(ElectricBox::kPullTime);
  EXPECT_GT(knob().y, 0.8f);
  EXPECT_GT(knob().z, 0.4f);
  // The movement ends exactly on the authored angle, not just near it.
  EXPECT_FLOAT_EQ(box->LeverAngle(), box->onAngle);
}

TEST_F(StoryPropsTest, TheGiftStartsTheCreditsOnceAfterItsDelay) {
  auto* gift = MakeProp<Gift>("Gift");
  Frames(1);
  raised.clear();
  gift->Press();
  // The second press comes during the delay and must add neither another GiftBomb nor a second set
  // of credits.
  gift->Press();
  EXPECT_EQ(raised, Ids{"GiftBomb"});
  // The two waits bracket the delay: nothing at 0.65 s, the credits by 0.75 s. The fade is at full
  // strength as soon as they start.
  Seconds(0.65f);
  EXPECT_EQ(Raised("EndCredit"), 0);
  EXPECT_EQ(overlay->FadeAlpha(), 0);
  Seconds(0.1f);
  EXPECT_EQ(raised, (Ids{"GiftBomb", "EndCredit"}));
  EXPECT_EQ(overlay->FadeAlpha(), 1);
}

TEST_F(StoryPropsTest, TheCookbookOpensItsPageWithItsSoundOrSilently) {
  auto* book = MakeProp<Cookbook>("Cookbook");
  Frames(1);
  // No sound is assigned yet, so this press shows that the page opens without one. Closing it
  // again lets the second press prove that it opens with one.
  book->Press();
  EXPECT_TRUE(overlay->cookBook->ActiveSelf());
  EXPECT_TRUE(book->canInteract);
  overlay->CloseCookBook();
  book->bookAudioObject = MakeSound("Pages", &book->Owner());
  book->Press();
  EXPECT_TRUE(overlay->cookBook->ActiveSelf());
  EXPECT_TRUE(Playing(book->bookAudioObject.Get()));
}

// Every prop, switched off, ignores a press: nothing raised, no dialog, no day, no page.
struct GuardCase {
  const char* name;
  std::function<Interactable*(StoryWorld&)> make;
};
void PrintTo(const GuardCase& c, std::ostream* os) {
  *os << c.name;
}

class PropGuardTest : public StoryWorld, public ::testing::WithParamInterface<GuardCase> {
 public:
  template <class T>
  static GuardCase Case(const char* name) {
    return {name, [name](StoryWorld& w) -> Interactable* { return w.MakeProp<T>(name); }};
  }
};

TEST_P(PropGuardTest, ASwitchedOffPropIgnoresThePress) {
  // Gives the phone a dialog 0 it could start, so the check that nothing plays has something to
  // catch.
  FillDialogs(1);
  Interactable* prop = GetParam().make(*this);
  Frames(1);
  // The prop is switched off after its first frame, so it has already started by the time it is
  // pressed.
  prop->SetCanInteract(false);
  raised.clear();
  prop->Press();
  // Longer than the gift's delay, so credits started late by a refused press would still be
  // caught.
  Seconds(1);
  EXPECT_TRUE(raised.empty());
  EXPECT_FALSE(dialogs->IsPlaying());
  EXPECT_EQ(game->currentDay, 0);
  EXPECT_FALSE(overlay->cookBook->ActiveSelf());
  EXPECT_EQ(overlay->FadeAlpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(Props, PropGuardTest,
                         ::testing::Values(PropGuardTest::Case<Phone>("Phone"),
                                           PropGuardTest::Case<StickyNote>("StickyNote"),
                                           PropGuardTest::Case<Clock>("Clock"),
                                           PropGuardTest::Case<ElectricBox>("ElectricBox"),
                                           PropGuardTest::Case<Gift>("Gift"),
                                           PropGuardTest::Case<Cookbook>("Cookbook")),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace diner::test
