// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The test's own X server, the game on it, and the X tools that act and look.
#include "x_session.h"

#include <QDeadlineTimer>
#include <QThread>

#include <csignal>
#include <cstdlib>
#include <cstring>

#include <sys/prctl.h>
#include <xcb/xcb.h>

using namespace Qt::StringLiterals;

namespace {

// Long enough for a loaded machine, short enough to fail well within the
// test's time limit.
constexpr int ToolTimeoutMs = 15000;

QStringList lines(const QByteArray& output)
{
    return QString::fromLatin1(output).split(u'\n', Qt::SkipEmptyParts);
}

// Sends the window a close request, as a window manager's close button does:
// WM_DELETE_WINDOW in a WM_PROTOCOLS message.
bool requestClose(const QString& display, xcb_window_t window)
{
    xcb_connection_t* connection = xcb_connect(display.toLatin1().constData(), nullptr);
    auto atom = [connection](const char* name) {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, std::strlen(name), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    };
    bool sent = false;
    if (!xcb_connection_has_error(connection) && window != 0) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atom("WM_PROTOCOLS");
        message.data.data32[0] = atom("WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, false, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        // A round trip, so that the server has taken the message before the
        // connection closes.
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        sent = !xcb_connection_has_error(connection);
    }
    xcb_disconnect(connection);
    return sent;
}

// Waits for the process to end after it was asked to; forces it if need be.
void reap(QProcess& process)
{
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
}

} // namespace

XSession::~XSession()
{
    stop();
}

QStringList XSession::screenPoint(QPoint windowPoint)
{
    const QPoint at = windowPoint + WindowArea.topLeft();
    return {QString::number(at.x()), QString::number(at.y())};
}

bool XSession::startServer()
{
    // Should the test be killed (a time limit), the server goes too, and the
    // game with its display.
    server_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // -displayfd: the server takes the first free display and writes its
    // number to our pipe once it accepts connections.
    server_.start(u"Xvfb"_s,
                  {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1024x768x24"_s, u"-nolisten"_s, u"tcp"_s});
    const QDeadlineTimer deadline(ToolTimeoutMs);
    while (!server_.canReadLine()) {
        if (server_.state() == QProcess::NotRunning || !server_.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    display_ = u':' + QString::fromLatin1(server_.readLine().trimmed());
    return true;
}

QProcessEnvironment XSession::displayEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_s, display_);
    return environment;
}

bool XSession::startGame()
{
    QProcessEnvironment environment = displayEnvironment();
    environment.insert(gameVariables_);
    // The test itself runs offscreen; the game must use the X display.
    environment.remove(u"QT_QPA_PLATFORM"_s);
    environment.insert(u"TZ"_s, QLatin1String(FrozenZone));
    // Qt's event timing runs on the monotonic clock, which must keep going.
    environment.insert(u"FAKETIME_DONT_FAKE_MONOTONIC"_s, u"1"_s);
    game_.setProcessEnvironment(environment);
    game_.setProcessChannelMode(QProcess::ForwardedChannels);
    game_.start(u"faketime"_s, {u"-f"_s, QLatin1String(FrozenClock), qEnvironmentVariable("SKYBALLER")});
    if (!game_.waitForStarted())
        return false;
    const QStringList shown =
        lines(xdotool({u"search"_s, u"--sync"_s, u"--onlyvisible"_s, u"--name"_s, u"^Skyballer$"_s}));
    if (shown.isEmpty())
        return false;
    mainWindow_ = shown.first();
    // faketime runs the game as its child: stopGame needs the game's own id.
    gamePid_ = xdotool({u"getwindowpid"_s, mainWindow_}).trimmed().toLongLong();
    return gamePid_ > 0;
}

bool XSession::gameRunning() const
{
    return game_.state() == QProcess::Running;
}

bool XSession::stopGame()
{
    bool closed = false;
    if (gameRunning()) {
        // As a user closes it: the game then ends its own way, with its
        // checks at exit (a sanitized build's leak check among them).
        if (requestClose(display_, mainWindow_.toUInt()) && game_.waitForFinished(ToolTimeoutMs))
            closed = game_.exitStatus() == QProcess::NormalExit && game_.exitCode() == 0;
        // faketime waits for the game and ends with it.
        else if (gamePid_ > 0)
            ::kill(static_cast<pid_t>(gamePid_), SIGTERM);
        else
            game_.terminate();
        reap(game_);
    }
    gamePid_ = 0;
    mainWindow_.clear();
    return closed;
}

void XSession::stop()
{
    stopGame();
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        reap(server_);
    }
}

QStringList XSession::skyballerWindows() const
{
    return lines(xdotool({u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^Skyballer$"_s}));
}

QByteArray XSession::run(const QString& program, const QStringList& arguments) const
{
    QProcess process;
    process.setProcessEnvironment(displayEnvironment());
    process.start(program, arguments);
    if (!process.waitForFinished(ToolTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

QByteArray XSession::xdotool(const QStringList& arguments) const
{
    return run(u"xdotool"_s, arguments);
}

QImage XSession::screenshot() const
{
    // PPM: plain pixels, with no colour profile that would set the image
    // apart from one drawn here, and nothing to compress.
    const QImage screen = QImage::fromData(run(u"import"_s, {u"-window"_s, u"root"_s, u"ppm:-"_s}), "PPM");
    return screen.isNull() ? QImage() : screen.copy(WindowArea).convertToFormat(QImage::Format_RGB32);
}

void XSession::click(QPoint at) const
{
    xdotool(QStringList{u"mousemove"_s} + screenPoint(at) + QStringList{u"click"_s, u"1"_s});
}

void XSession::moveMouse(QPoint to) const
{
    xdotool(QStringList{u"mousemove"_s} + screenPoint(to));
}

void XSession::typeInto(QPoint box, const QString& text) const
{
    // "--": a text such as "-5" is typed, not taken for an option.
    xdotool(QStringList{u"mousemove"_s} + screenPoint(box) +
            QStringList{u"click"_s, u"1"_s, u"key"_s, u"ctrl+a"_s, u"type"_s, u"--"_s, text});
}

void XSession::keys(const QString& keys) const
{
    xdotool(QStringList{u"key"_s} + keys.split(u' '));
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}
