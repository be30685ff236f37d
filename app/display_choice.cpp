// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// Choosing Qt's platform before it starts, and turning its failure to start
// on any into the game's hint.
#include "app/display_choice.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <vector>

QByteArray choosePlatform(const Session& session)
{
    if (!session.qtPlatform.isEmpty())
        return session.qtPlatform;
    // Without the plugin Qt would warn about it before falling back to X.
    if (session.waylandSocket && session.waylandPlugin)
        return session.x11Display ? QByteArrayLiteral("wayland;xcb") : QByteArrayLiteral("wayland");
    return session.x11Display ? QByteArrayLiteral("xcb") : QByteArray();
}

QString waylandSocketPath(const QString& display, const QString& runtimeFolder)
{
    if (display.isEmpty() || QDir::isAbsolutePath(display))
        return display;
    return runtimeFolder.isEmpty() ? QString() : runtimeFolder + '/' + display;
}

bool hasWaylandPlugin(const QStringList& pluginFolders)
{
    for (const QString& folder : pluginFolders) {
        const QDir platforms(folder + QStringLiteral("/platforms"));
        if (!platforms.entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

Session currentSession()
{
    const QString socket =
        waylandSocketPath(qEnvironmentVariable("WAYLAND_DISPLAY"), qEnvironmentVariable("XDG_RUNTIME_DIR"));
    QStringList folders = qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    return {qgetenv("QT_QPA_PLATFORM"), !socket.isEmpty() && QFileInfo::exists(socket),
            !qEnvironmentVariableIsEmpty("DISPLAY"), hasWaylandPlugin(folders)};
}

QString noDisplayHint(const QString& x11Display, const QString& waylandDisplay)
{
    QStringList named;
    if (!waylandDisplay.isEmpty())
        named << QStringLiteral("Wayland display %1 (WAYLAND_DISPLAY)").arg(waylandDisplay);
    if (!x11Display.isEmpty())
        named << QStringLiteral("X display %1 (DISPLAY)").arg(x11Display);
    if (named.isEmpty())
        return QStringLiteral("skyballer: no display found; start it from a desktop session, or under a virtual one: "
                              "xvfb-run -a skyballer\n");
    return QStringLiteral("skyballer: could not connect to %1; check that it runs and lets you in, or start the game "
                          "under a virtual one: xvfb-run -a skyballer\n")
        .arg(named.join(QStringLiteral(" nor to ")));
}

void reportNoDisplay()
{
    std::fputs(noDisplayHint(qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY")).toLocal8Bit(),
               stderr);
}

namespace {

struct BufferedMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::vector<BufferedMessage> bufferedMessages;

QMessageLogContext contextOf(const BufferedMessage& message)
{
    return {nullptr, 0, nullptr, message.category.constData()};
}

void handOnBufferedMessages()
{
    qInstallMessageHandler(nullptr);
    for (const BufferedMessage& message : bufferedMessages)
        qt_message_output(message.type, contextOf(message), message.text);
    bufferedMessages.clear();
}

// From within the handler Qt passes messages on bare, without their
// category; these are written as Qt would have written them.
void printBufferedMessages()
{
    for (const BufferedMessage& message : bufferedMessages)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(message.type, contextOf(message), message.text)));
    bufferedMessages.clear();
}

void bufferMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        bufferedMessages.push_back({type, context.category, text});
        return;
    }
    // Qt's last word when no platform could start: the hint first, then what
    // Qt said of each attempt, which tells why it failed.
    if (text.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
        reportNoDisplay();
        printBufferedMessages();
        std::_Exit(1);
    }
    printBufferedMessages();
    qt_message_output(type, context, text);
}

} // namespace

PlatformStartGuard::PlatformStartGuard()
{
    qInstallMessageHandler(bufferMessage);
}

PlatformStartGuard::~PlatformStartGuard()
{
    handOnBufferedMessages();
}
