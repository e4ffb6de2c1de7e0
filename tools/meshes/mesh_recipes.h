// The recipes of the game's meshes: each builds one model ("mesh:NAME" in content), written
// by tools/meshes as generated/meshes/NAME.glb.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/meshes/atlas.h"
#include "tools/meshes/glb_writer.h"
#include "tools/meshes/shapes.h"

namespace diner::tools {

struct MeshRecipe {
  std::string name;
  std::function<ModelRecipeResult()> build;
};

// Every mesh, in the order the gallery shows them.
std::vector<MeshRecipe> MeshRecipes();

// The groups, one file each.
std::vector<MeshRecipe> FoodRecipes();
std::vector<MeshRecipe> KitchenRecipes();
std::vector<MeshRecipe> PropRecipes();
std::vector<MeshRecipe> FittingRecipes();
std::vector<MeshRecipe> PeopleRecipes();

// A model of one part named "Mesh", with the atlas as its texture when given.
ModelRecipeResult OnePart(MeshData mesh, const Atlas* atlas = nullptr);

}  // namespace diner::tools
