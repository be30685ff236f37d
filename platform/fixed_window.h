// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// A window of fixed size that is never maximised, also where the title bar
// is Qt's own (on Wayland) and offers a maximise button regardless.
#pragma once

class QWidget;

// From now on a maximised state of the window is undone as soon as it comes.
void keepFromMaximising(QWidget* window);
