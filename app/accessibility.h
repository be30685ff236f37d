// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// What assistive technology reads of the window beyond Qt's own: the
// controls named from the captions beside them, the picture as a described
// battlefield with a "Start battle" action and a notice of whose turn it
// is, and the winner's banner as an alert.
#pragma once

#include <QString>

class QLocale;
class TForm1;
struct BattleScene;

// Has the words below spoken in the first of the locale's UI languages
// that the game has them in, or in English, in which they are written;
// replaces the language installed before. Before the window is created.
// The catalogues are the game's own unless a test gives a directory.
void installTranslation(const QLocale& locale, const QString& directory = QStringLiteral(":/translations"));

// Gives the picture, the strip and the banner their accessible interfaces;
// once, before the window is created.
void installAccessibleInterfaces();

// Names the window's controls after the captions the eye reads beside them.
void nameControls(TForm1& form);

// Tells assistive technology the battle as it now stands: the picture's
// description, the wind, and whose turn it is or who has won.
void reportBattle(TForm1& form, const BattleScene& scene);
