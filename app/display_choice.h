// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// Which of Qt's platforms the game starts on, decided before Qt starts, so
// that a session without a usable display gets the game's own one-line hint
// instead of Qt's abort.
#pragma once

#include <QByteArray>
#include <QStringList>

// What the environment offers.
struct Session {
    QByteArray qtPlatform;      // QT_QPA_PLATFORM, the user's own choice; empty when unset
    bool waylandSocket = false; // a Wayland compositor's socket is there
    bool x11Display = false;    // DISPLAY is set
    bool waylandPlugin = false; // Qt's Wayland plugin is installed
};

// The value for QT_QPA_PLATFORM: the user's choice as it is, else Wayland
// natively when both the compositor and Qt's plugin are there (X as the
// second try when a display is set), else X; empty when there is nothing to
// run on.
QByteArray choosePlatform(const Session& session);

// Where the Wayland client library looks for the compositor's socket: the
// display's name as it is when absolute, else in the runtime folder; empty
// when it would not look at all.
QString waylandSocketPath(const QString& display, const QString& runtimeFolder);

// Whether one of these folders holds Qt's Wayland platform plugin.
bool hasWaylandPlugin(const QStringList& pluginFolders);

// The session of this process, looking for the plugin where Qt does.
Session currentSession();

// While alive, Qt's messages are buffered; should Qt find no platform it
// can start on, the program prints the hint and then the buffered messages,
// and ends with status 1 instead of aborting. Ending the guard hands the buffered messages on.
class PlatformStartGuard {
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

// The one-line hint on how to get a display: which of the displays the
// environment names could not be reached, or that it names none.
QString noDisplayHint(const QString& x11Display, const QString& waylandDisplay);

// Prints the hint for this process's environment.
void reportNoDisplay();
