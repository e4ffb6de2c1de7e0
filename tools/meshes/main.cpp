// mesh_build OUTPUT_DIR: writes every recipe as OUTPUT_DIR/NAME.glb.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/meshes/mesh_recipes.h"
#include "tools/output_dir.h"

int main(int argc, char** argv) {
  std::filesystem::path dir;
  // On false the program ends with the exit code OutputDir left in code, before any recipe is
  // built.
  if (int code = 0; !diner::tools::OutputDir(argc, argv, "mesh_build", dir, code)) return code;
  for (const auto& recipe : diner::tools::MeshRecipes()) {
    const std::vector<uint8_t> bytes = diner::tools::WriteGlb(recipe.build());
    const std::filesystem::path path = dir / (recipe.name + ".glb");
    // Binary mode keeps newline bytes in the model from being translated on Windows.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // One test covers the open and the write, since writing to a stream that failed to open leaves
    // it failed; files from earlier recipes stay on disk.
    if (!out) {
      std::cerr << "mesh_build: cannot write " << path << "\n";
      return 1;
    }
  }
  return 0;
}
