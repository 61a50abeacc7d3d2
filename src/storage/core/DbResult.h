#pragma once

// The data layer's former result header, kept only while folders still include it: remove it
// once every folder includes storage/core/Result.h.
#include "storage/core/Result.h"
