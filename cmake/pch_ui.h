// Precompiled for every window library.
#pragma once
#include "pch_core.h"
#include <QtWidgets>
