// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// A session bus of the test's own with the accessibility bus on it, so that
// the game's accessible tree can be read as a screen reader reads it.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

class AccessibilityBus {
public:
    AccessibilityBus() = default;
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    // Starts the session bus, then the accessibility bus's launcher on it.
    bool start();
    // The variables the game and the reader need to find the buses; Qt then
    // exposes its widgets whether or not a screen reader asked for them.
    QProcessEnvironment variables() const;

private:
    QTemporaryDir runtimeDir_;
    QProcess session_;
    QProcess launcher_;
    QString address_;
};
