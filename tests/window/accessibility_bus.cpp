// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The test's own session bus and accessibility bus.
#include "accessibility_bus.h"

#include <QDeadlineTimer>

#include <csignal>

#include <sys/prctl.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int StartTimeoutMs = 15000;

void endWithTheTest(QProcess& process)
{
    // The child asks the kernel for SIGTERM when its parent dies, so a crashed test leaves no
    // daemons running.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

void stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    // The process gets five seconds to end on SIGTERM before it is killed.
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
}

} // namespace

AccessibilityBus::~AccessibilityBus()
{
    // The launcher first: it takes the accessibility bus down with it.
    stop(launcher_);
    stop(session_);
}

bool AccessibilityBus::start()
{
    // An invalid temporary directory fails the start before any process is launched.
    if (!runtimeDir_.isValid())
        return false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtimeDir_.path());
    session_.setProcessEnvironment(environment);
    endWithTheTest(session_);
    // --print-address=1 makes the daemon write its bus address as one line on standard output,
    // which the loop below waits for.
    session_.start(u"dbus-daemon"_s, {u"--session"_s, u"--nofork"_s, u"--print-address=1"_s});
    // A single deadline covers all the waits, so partial lines cannot stretch the start past 15
    // seconds.
    const QDeadlineTimer deadline(StartTimeoutMs);
    while (!session_.canReadLine()) {
        if (session_.state() == QProcess::NotRunning || !session_.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    address_ = QString::fromLatin1(session_.readLine().trimmed());

    // The launcher receives the new address through variables(), so it joins this session bus
    // rather than the user's.
    environment.insert(variables());
    launcher_.setProcessEnvironment(environment);
    endWithTheTest(launcher_);
    launcher_.start(u"/usr/libexec/at-spi-bus-launcher"_s, {u"--launch-immediately"_s, u"--a11y=1"_s});
    // This waits only for the launcher process to start, not for its bus to be ready.
    return launcher_.waitForStarted(StartTimeoutMs);
}

QProcessEnvironment AccessibilityBus::variables() const
{
    QProcessEnvironment environment;
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtimeDir_.path());
    // address_ stays empty until start has read a line.
    environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, address_);
    environment.insert(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
    return environment;
}
