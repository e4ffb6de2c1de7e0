// The game's sounds, each made by a recipe from the synth's building blocks. Clip names are
// what content asks for as "clip:NAME".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/sounds/synth.h"

namespace diner::sounds {

struct Recipe {
  std::string name;              // file stem: generated/sounds/NAME.wav
  std::function<Buffer()> make;  // mono samples at kRate
};

// Every sound, in a fixed order.
std::vector<Recipe> AllRecipes();

}  // namespace diner::sounds
