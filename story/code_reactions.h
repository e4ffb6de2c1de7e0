// The reaction ids the game's code raises, in one list, each with the component type whose
// presence in a scene means it can be raised. The content check compares what a scene answers
// with it; tests/content keeps it in step with the literals the code passes to the controller.
// Ids built from numbers are families: "dialog" N and "dialog" N "step" L for every dialog
// that plays (its customer or the phone raises them), "TurnOnLights" N for each night.
#pragma once

#include <string_view>

namespace diner {

struct CodeReaction {
  std::string_view id;
  std::string_view raisedBy;  // registered type name
};

inline constexpr CodeReaction kCodeReactions[] = {
    {"UiButtonPress", "ButtonHelper"},
    {"UiButtonPlay", "ButtonHelper"},
    {"ServiceBellSound", "ServiceBell"},
    {"ServiceBellSound", "Customer"},
    {"CoffeeSoundPlay", "CoffeeStation"},
    {"positiveFeedback", "Customer"},
    {"Clock", "CustomersController"},
    {"EndGame", "CustomersController"},
    {"ClockClicked", "Clock"},
    {"TurnOnLights", "ElectricBox"},
    {"EndGameCutscene", "ElectricBox"},
    {"PhoneCallReceived", "Phone"},
    {"PhoneAnswer", "Phone"},
    {"GiftBomb", "Gift"},
    {"EndCredit", "Gift"},
    {"TurnOffMusic", "UIController"},
    {"PhoneCallStart", "UIController"},
};

// The families' stems.
inline constexpr std::string_view kDialogReactionStem = "dialog";
inline constexpr std::string_view kDialogStepInfix = "step";
inline constexpr std::string_view kNightLightsStem = "TurnOnLights";

}  // namespace diner
