// texture_paint OUTPUT_DIR: writes every recipe as OUTPUT_DIR/NAME.png.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include <filesystem>
#include <iostream>

#include "tools/output_dir.h"
#include "tools/textures/texture_recipes.h"

int main(int argc, char** argv) {
  std::filesystem::path dir;
  // A false result ends the program with the value in code, which is 0 unless OutputDir changed
  // it.
  if (int code = 0; !diner::tools::OutputDir(argc, argv, "texture_paint", dir, code)) return code;
  for (const auto& recipe : diner::tools::Recipes()) {
    const diner::tools::Image img = recipe.paint();
    const std::string path = (dir / (recipe.name + ".png")).string();
    // Rows are packed with no padding, so the stride is four bytes a pixel: 128 for a 32-pixel
    // image.
    if (!stbi_write_png(path.c_str(), img.width, img.height, 4, img.rgba.data(), img.width * 4)) {
      std::cerr << "texture_paint: cannot write " << path << "\n";
      // The first failure ends the run; images already written stay.
      return 1;
    }
  }
  return 0;
}
