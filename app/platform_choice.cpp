// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// Choosing Qt's platform before it starts, and turning its failure to start
// on any into the game's hint.
#include "app/platform_choice.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <vector>

QByteArray choosePlatform(const Session& session)
{
    // A platform the user named is passed on untouched. For example, with a socket, the plugin and
    // DISPLAY present the choice is "wayland;xcb"; with a socket but no plugin it is just "xcb".
    if (!session.qtPlatform.isEmpty())
        return session.qtPlatform;
    // Without the plugin Qt would warn about it before falling back to X.
    if (session.waylandSocket && session.waylandPlugin)
        return session.x11Display ? QByteArrayLiteral("wayland;xcb") : QByteArrayLiteral("wayland");
    // An empty result means neither Wayland nor X is usable, and main then reports that no display
    // was found.
    return session.x11Display ? QByteArrayLiteral("xcb") : QByteArray();
}

QString waylandSocketPath(const QString& display, const QString& runtimeFolder)
{
    if (display.isEmpty() || QDir::isAbsolutePath(display))
        return display;
    // A relative name such as "wayland-0" lies in the runtime folder. Without a runtime folder no
    // path can be formed, and the result is empty.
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
    // The folders from QT_PLUGIN_PATH are searched before Qt's own plugin folder, and the search
    // stops at the first match.
    QStringList folders = qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    return {qgetenv("QT_QPA_PLATFORM"), !socket.isEmpty() && QFileInfo::exists(socket),
            !qEnvironmentVariableIsEmpty("DISPLAY"), hasWaylandPlugin(folders)};
}

void reportNoDisplay()
{
    std::fputs("skyballer: no display found; start it from a desktop session, or under a virtual one: "
               "xvfb-run -a skyballer\n",
               stderr);
}

namespace {

struct BufferedMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::vector<BufferedMessage> bufferedMessages;

void handOnBufferedMessages()
{
    // The default handler is restored before the replay, so the replayed messages go to Qt's
    // output instead of back into this buffer.
    qInstallMessageHandler(nullptr);
    for (const BufferedMessage& message : bufferedMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    bufferedMessages.clear();
}

void bufferMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        bufferedMessages.push_back({type, context.category, text});
        return;
    }
    // Qt's last word when no platform could start; the buffered messages only
    // tell which attempts failed.
    if (text.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
        reportNoDisplay();
        // _Exit skips destructors and atexit handlers, so the buffered attempts are dropped and
        // only the hint is printed.
        std::_Exit(1);
    }
    // Any other fatal message follows the buffered ones, so the output keeps their order.
    handOnBufferedMessages();
    qt_message_output(type, context, text);
}

} // namespace

PlatformStartGuard::PlatformStartGuard()
{
    qInstallMessageHandler(bufferMessage);
}

PlatformStartGuard::~PlatformStartGuard()
{
    // Ending the guard replays whatever was held and reinstalls Qt's default handler.
    handOnBufferedMessages();
}
