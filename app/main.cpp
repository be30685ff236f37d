// Start-up: the application, its one window and the event loop.
#include "app/main_window.h"
#include "app/resources/skyballer.xpm"

#include <QApplication>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt aborts with a long platform-plugin message; say in
// one line how to get one instead.
bool displayAvailable()
{
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
}

// A fixed look, so that the fixed layout does not depend on the desktop theme.
void pinLook(QApplication& app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette = app.style()->standardPalette();
    palette.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    palette.setColor(QPalette::Button, QColor(0xF0, 0xF0, 0xF0));
    app.setPalette(palette);
}

} // namespace

int main(int argc, char* argv[])
{
    if (!displayAvailable()) {
        std::fputs("skyballer: no display found; start it from a desktop session, or under a virtual one: "
                    "xvfb-run -a skyballer\n",
                    stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("skyballer"));
    QApplication::setApplicationDisplayName(QStringLiteral("Skyballer"));
    QGuiApplication::setDesktopFileName(QStringLiteral("skyballer"));
    const QIcon icon{QPixmap(skyballer_xpm)};
    QApplication::setWindowIcon(icon);
    pinLook(app);

    TForm1 form;
    Form1 = &form;
    form.setWindowIcon(icon);
    form.show();
    return app.exec();
}
