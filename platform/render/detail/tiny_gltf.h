// The glTF reader's header with the options every file that includes it must share: images
// are decoded by the PNG reader of platform/render/texture.cpp, nothing is written, and
// external files are never opened, since a .glb carries all it needs and a name from a file
// must not reach outside the content folders.
#pragma once

#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_NO_INCLUDE_STB_IMAGE
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image.h>
#include <tiny_gltf.h>
#pragma GCC diagnostic pop
