/*
 * Wraps a finished mesh as a model with a single root node, and joins the recipe groups into one
 * list, group after group.
 */
#include "tools/meshes/mesh_recipes.h"

namespace diner::tools {

ModelRecipeResult OnePart(MeshData mesh, const Atlas* atlas) {
  FixWinding(mesh);
  ModelRecipeResult model;
  model.nodes.push_back({"Mesh", -1, Vector3(), Quaternion::Identity(), std::move(mesh)});
  // A null atlas leaves the texture unset.
  if (atlas) model.texture = atlas->image();
  return model;
}

std::vector<MeshRecipe> MeshRecipes() {
  std::vector<MeshRecipe> all;
  for (auto group : {FoodRecipes, KitchenRecipes, PropRecipes, FittingRecipes, PeopleRecipes})
    for (auto& r : group())
      all.push_back(std::move(r));
  return all;
}

}  // namespace diner::tools
