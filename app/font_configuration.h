// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// Fontconfig's first reading of its configuration, done beside Qt's start.
#pragma once

#include <thread>

// Starts fontconfig's first initialisation on a thread of its own, to be
// joined before anything uses a font; not joinable where the start gives it
// no safe place (then Qt's font database initialises fontconfig, as always).
std::jthread startReadingFontConfiguration();
