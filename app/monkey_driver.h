// The monkey: plays the game with random input for a while, through the input layer only
// (keys, pointer motion, buttons, the wheel, the pointer on interface buttons), and checks
// after every frame what must always hold. Seeded, so a failure can be run again.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/ref.h"

namespace diner {

class Button;
class GameObject;
class Interactable;
class World;

class MonkeyDriver {
 public:
  // Exit codes.
  static constexpr int kOk = 0;
  static constexpr int kFailed = 1;
  static constexpr int kSceneError = 2;

  // A loose item may be seen outside the level this many frames running while it is put back.
  static constexpr int kFramesOutsideAllowed = 10;
  // Game seconds of play with one customer before the monkey's night moves on without them.
  static constexpr double kStuckSeconds = 35;
  // Game seconds the story may wait on the player (the ringing clock, the fuse box after the
  // ending's power cut, the gift) before the monkey presses it itself.
  static constexpr double kStoryWaitSeconds = 20;
  // Game seconds from the gift to the main menu again; longer and the ending is stuck.
  static constexpr double kEndingSeconds = 180;
  // Game seconds after which resident memory is taken as the base for growth.
  static constexpr double kWarmUpSeconds = 60;

  MonkeyDriver(World& world, uint64_t seed, std::ostream& out);

  // Runs `seconds` of game time at `fps` on the loaded scene. Prints the seed, the frame and
  // what failed on the first broken invariant (kFailed), else one line of figures (kOk).
  int Run(float seconds, int fps);

 private:
  void Press();  // this frame's random input
  // Now and then the monkey goes for something to use as a player would (an item, the phone,
  // a door, the bell, the clock): turns the view onto it with the mouse, walks up to it and
  // clicks. False when not seeking this frame.
  bool Seek();
  // While a menu or a screen holds the player, the pointer goes to its buttons and clicks
  // them more often than chance would: the night starts, settings change, the game goes on.
  bool PressMenus();
  // The interface buttons to aim for; while a night can be continued, not New Game, so the
  // soak gets through the nights.
  std::vector<Button*> Buttons() const;
  // Where the story waits for a customer the monkey cannot serve, the night moves on: after
  // kStuckSeconds of play with the same customer, that customer leaves and the next comes.
  void ForceTheNight();
  // What the story waits on to end a night or the game, pressed once it has waited
  // kStoryWaitSeconds.
  void PressWhatTheStoryWaits();
  // While the ending runs (from the gift to the main menu) nothing is pressed: true then.
  // "" or what failed (an ending that does not get back to the menu).
  std::string FollowTheEnding(bool& running);
  // The stored settings still parse: "" or what is wrong.
  std::string CheckSettingsFile() const;
  // "" while every invariant holds, else what failed.
  std::string Check();
  std::string CheckTransforms(const GameObject& object, int& count) const;
  std::string CheckItems();
  void Release();  // lets go of everything (before a scene reload)

  World& world_;
  uint64_t seed_;
  std::ostream& out_;
  Random random_;
  int64_t frame_ = 0;
  int baselineObjects_ = -1;  // objects once the scene has settled
  int peakObjects_ = 0;
  double settledMiB_ = 0;      // resident memory after the warm-up
  int64_t framesHolding_ = 0;  // frames with an item in the hand
  int pickUps_ = 0;            // times the hand went from empty to full
  bool wasHolding_ = false;
  float walked_ = 0;  // metres the player moved
  Vector3 lastPlayer_;
  std::vector<std::pair<const void*, int>> outside_;  // items outside the level, frames running
  Ref<GameObject> target_;                            // the item being sought
  int seekFrames_ = 0;                                // frames left to reach it
  int menuClick_ = 0;                                 // frames left of a menu click: down, then up
  int uses_ = 0;  // clicks on something sought (items, the phone, doors...)
  double slowestFrameMs_ = 0;
  int lastDay_ = -1, lastCustomer_ = -1;  // the night's place when it last moved
  double movedAt_ = 0;                    // game time it last moved
  int forced_ = 0;                        // customers sent on by the monkey
  int nightsReached_ = 0;
  Ref<Interactable> waitingOn_;  // what the story waits on the player to press
  double waitingSince_ = 0;      // game time it began to wait
  int storyPresses_ = 0;         // presses the monkey made for the player
  double endingSince_ = -1;      // game time the gift was pressed; -1 outside the ending
  int endings_ = 0;              // endings that got back to the main menu
};

}  // namespace diner
