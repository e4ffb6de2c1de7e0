// The command line and scripts read numbers as the engine does.
#pragma once

#include "platform/core/number_text.h"
