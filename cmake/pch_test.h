// Precompiled for every test executable.
#pragma once
#include "pch_ui.h"
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
