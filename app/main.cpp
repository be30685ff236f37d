// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// Start-up: the application, its one window and the event loop.
#include "app/display_choice.h"
#include "app/font_configuration.h"
#include "app/main_window.h"

#include <QApplication>

#include <optional>

int main(int argc, char* argv[])
{
    const Session session = currentSession();
    const QByteArray platform = choosePlatform(session);
    if (platform.isEmpty()) {
        reportNoDisplay();
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", platform);
    // A platform the user named keeps Qt's own message should it fail.
    std::optional<PlatformStartGuard> guard;
    if (session.qtPlatform.isEmpty())
        guard.emplace();
    std::jthread fontConfiguration = startReadingFontConfiguration();
    QApplication app(argc, argv);
    // Joined before the first caption, or Qt would read the configuration a second time alongside.
    if (fontConfiguration.joinable())
        fontConfiguration.join();
    guard.reset();
    prepareApplication();
    TForm1 form;
    Form1 = &form;
    form.show();
    return app.exec();
}
