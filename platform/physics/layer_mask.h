// The masks physics queries take; the type lives in the core, beside the layer names.
#pragma once

#include "platform/core/layer_mask.h"
