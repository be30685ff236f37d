// Start-up: the application, its one window and the event loop.
#include "app/main_window.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt aborts with a long platform-plugin message; say in
// one line how to get one instead.
bool displayAvailable()
{
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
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
    prepareApplication();
    TForm1 form;
    Form1 = &form;
    form.show();
    return app.exec();
}
