// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// What assistive technology reads of the window beyond Qt's own: the
// picture as a described battlefield with a "Start battle" action and a
// notice of whose turn it is, and the winner's banner as an alert.
#pragma once

// Gives the picture and the title label their accessible interfaces; once,
// before the window is created.
void installAccessibleInterfaces();
