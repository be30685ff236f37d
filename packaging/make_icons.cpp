// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// Writes the game's icons for the hicolor theme: a PNG of every size and a
// scalable SVG, all from its 16-colour pixel art, so that every size is crisp.
#include "app/resources/skyballer.xpm"
#include "packaging/icons/skyballer-16.xpm"
#include "packaging/icons/skyballer-22.xpm"
#include "packaging/icons/skyballer-24.xpm"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextStream>

#include <cstdio>

namespace {

// Each size is one piece of art blown up by a whole factor, nearest
// neighbour, so it holds only the art's colours; the sizes that would
// blur as a scaled-down 32-pixel image are drawn by hand.
struct IconSize {
    int pixels;
    const char* const* art;
};
constexpr IconSize sizes[] = {
    {16, skyballer_16_xpm}, {22, skyballer_22_xpm}, {24, skyballer_24_xpm}, {32, skyballer_xpm},
    {48, skyballer_24_xpm}, {64, skyballer_xpm},    {128, skyballer_xpm},   {256, skyballer_xpm},
};

bool writePng(const QDir& theme, const QString& id, const IconSize& size)
{
    const QString folder = QStringLiteral("%1x%1/apps").arg(size.pixels);
    const QImage art(size.art);
    return theme.mkpath(folder) && art.scaled(size.pixels, size.pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                       .save(theme.filePath(folder + '/' + id + ".png"));
}

// One square per run of equal pixels in a row; crispEdges keeps a renderer
// from smoothing the seams between them.
bool writeSvg(const QDir& theme, const QString& id)
{
    const QImage art(skyballer_xpm);
    if (!theme.mkpath(QStringLiteral("scalable/apps")))
        return false;
    QFile file(theme.filePath("scalable/apps/" + id + ".svg"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream svg(&file);
    svg << QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\" "
                          "shape-rendering=\"crispEdges\">\n")
               .arg(art.width())
               .arg(art.height());
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width();) {
            const QRgb colour = art.pixel(x, y);
            int end = x + 1;
            while (end < art.width() && art.pixel(end, y) == colour)
                ++end;
            svg << QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"1\" fill=\"%4\"/>\n")
                       .arg(x)
                       .arg(y)
                       .arg(end - x)
                       .arg(QColor(colour).name());
            x = end;
        }
    }
    svg << "</svg>\n";
    svg.flush();
    return file.error() == QFileDevice::NoError;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fputs("usage: make_icons THEME-FOLDER APPLICATION-ID\n", stderr);
        return 2;
    }
    const QDir theme(QString::fromLocal8Bit(argv[1]));
    const QString id = QString::fromLocal8Bit(argv[2]);
    for (const IconSize& size : sizes) {
        if (!writePng(theme, id, size)) {
            std::fprintf(stderr, "make_icons: cannot write the %d-pixel icon\n", size.pixels);
            return 1;
        }
    }
    if (!writeSvg(theme, id)) {
        std::fputs("make_icons: cannot write the scalable icon\n", stderr);
        return 1;
    }
    return 0;
}
