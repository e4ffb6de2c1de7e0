/*
 * Makes textures of four 8-bit channels from a color or a PNG file and writes such pixels out as
 * PNG; the two implementation defines compile the stb code into this source file. Failure shows as
 * a null pointer or false.
 */
#include "platform/render/texture.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace diner {

std::shared_ptr<Texture> Texture::Solid(Color c) {
  auto t = std::make_shared<Texture>();
  t->width = t->height = 1;
  // Adding 0.5 before the cast rounds to nearest instead of down: 0.5 gives 127.5 + 0.5 = 128.
  t->pixels = {static_cast<uint8_t>(Clamp01(c.r) * 255 + 0.5f),
               static_cast<uint8_t>(Clamp01(c.g) * 255 + 0.5f),
               static_cast<uint8_t>(Clamp01(c.b) * 255 + 0.5f),
               static_cast<uint8_t>(Clamp01(c.a) * 255 + 0.5f)};
  return t;
}

std::shared_ptr<Texture> Texture::LoadPng(const std::string& path, std::string& error) {
  int w = 0, h = 0, channels = 0;
  // The last argument forces four channels whatever the file holds, which is why the copy below
  // takes w * h * 4 bytes.
  stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) {
    error = path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "cannot be read");
    return nullptr;
  }
  auto t = std::make_shared<Texture>();
  t->width = w;
  t->height = h;
  t->pixels.assign(data, data + static_cast<size_t>(w) * h * 4);
  stbi_image_free(data);
  return t;
}

bool Texture::WritePng(const std::string& path, int width, int height, const uint8_t* rgba) {
  if (width <= 0 || height <= 0 || !rgba) return false;
  return stbi_write_png(path.c_str(), width, height, 4, rgba, width * 4) != 0;
}

}  // namespace diner
