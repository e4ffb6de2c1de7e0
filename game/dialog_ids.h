// The dialog numbers the code knows by number, named once, in the order of the dialog plan of
// the nights. Every other dialog is reached through authored fields (a customer's
// dayTextDialogID, the phone's dialogID, a reaction object's StartDialog).
//
//   2, 8, 16, 31   completion dialogs after which the customer leaves without the next one:
//                  authored reactions go on (the phone, the power cut, the shadow, the end)
//   20             the stranger's completion: it stays and its reversed jump scare wakes
//   32 to 42       the judge's wrong-order lines, one per fault, in the customer's voice
//   47             a knife handed to or thrown at a customer
#pragma once

namespace diner::dialog_id {

inline constexpr int kPhoneRingsAgain = 2;
inline constexpr int kPowerCut = 8;
inline constexpr int kShadowAtTheWindow = 16;
inline constexpr int kStrangerStays = 20;
inline constexpr int kEnding = 31;

inline constexpr int kWrongItem = 32;  // not on the order; also a bun without meat
inline constexpr int kNoMeat = 32;
inline constexpr int kBurnedMeat = 33;
inline constexpr int kRawMeat = 34;
inline constexpr int kCheddarMissing = 35;
inline constexpr int kLettuceMissing = 36;
inline constexpr int kCheddarUnwanted = 37;
inline constexpr int kLettuceUnwanted = 38;
inline constexpr int kKetchupMissing = 39;
inline constexpr int kMustardMissing = 40;
inline constexpr int kKetchupUnwanted = 41;
inline constexpr int kMustardUnwanted = 42;

inline constexpr int kKnife = 47;

}  // namespace diner::dialog_id
