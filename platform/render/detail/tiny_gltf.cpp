// The glTF reader's code, built once here.
#define TINYGLTF_IMPLEMENTATION
#include "platform/render/detail/tiny_gltf.h"
