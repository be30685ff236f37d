// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// A virtual X display of the test's own with the real game on it, started
// under a frozen clock, and the user's hands and eyes on it: xdotool for the
// mouse and keys, screenshots for what is shown.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QStringList>

#include <cstdint>
#include <functional>

class XSession {
public:
    // The game's clock stands still at 10:20:30.123 UTC, 37,230,123 ms after
    // midnight: the seed. It is given in a zone nine hours ahead, so that a
    // seed read in local time would not match.
    static constexpr const char* FrozenZone = "JST-9";
    static constexpr const char* FrozenClock = "2026-06-01 19:20:30.123";
    static constexpr std::uint32_t Seed = 37230123;
    // Where the window's client area lies on a display without a window
    // manager, in screen coordinates.
    static constexpr QRect WindowArea{191, 102, 610, 470};

    XSession() = default;
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Starts the X server on a display number it picks itself, so that tests
    // running side by side never share one.
    bool startServer();
    // Starts the game executable named by $SKYBALLER and waits until its
    // window is shown; the window's X id is then mainWindow().
    bool startGame();
    bool gameRunning() const;
    // Variables the game is started with besides the display's.
    void setGameVariables(const QProcessEnvironment& variables) { gameVariables_ = variables; }
    // Closes the game's window, or ends the game when it does not close;
    // true when it closed and exited with status 0.
    bool stopGame();
    // Ends the game, then the server.
    void stop();

    QString mainWindow() const { return mainWindow_; }
    // The display's name, such as ":1".
    QString display() const { return display_; }
    // X ids of the shown windows titled exactly "Skyballer".
    QStringList skyballerWindows() const;
    // An X tool's standard output; empty when it failed.
    QByteArray run(const QString& program, const QStringList& arguments) const;
    QByteArray xdotool(const QStringList& arguments) const;

    // The window's client area as the screen shows it now.
    QImage screenshot() const;

    // A point of the window as xdotool takes it: screen x and y.
    static QStringList screenPoint(QPoint windowPoint);
    // Input, in window coordinates.
    void click(QPoint at) const;
    void moveMouse(QPoint to) const;
    // Selects the whole text of the edit box at that place and types over it.
    void typeInto(QPoint box, const QString& text) const;
    void keys(const QString& keys) const;

private:
    QProcessEnvironment displayEnvironment() const;

    QProcess server_;
    QProcess game_;
    QString display_;
    QString mainWindow_;
    qint64 gamePid_ = 0;
    QProcessEnvironment gameVariables_;
};

// Polls until the condition holds; false once the timeout has passed.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs);
