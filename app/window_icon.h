// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The window's icon from the desktop's icon theme, taken once the window's
// first frame is drawn: looking it up takes several milliseconds, an
// eighth of the start.
#pragma once

class QWidget;

// After the window's first paint, gives the application and the window the
// theme's icon of the game, drawn for each size, where it is installed;
// the built-in art stays otherwise.
void takeThemeIconAfterFirstFrame(QWidget* window);
