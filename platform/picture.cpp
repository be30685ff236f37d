// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The picture: the surface blitted unscaled, repainted where it changed.
#include "platform/picture.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

TImage::TImage(QWidget* parent, const QRect& bounds) : QWidget(parent)
{
    setGeometry(bounds);
}

Surface& TImage::canvas()
{
    if (!surface_) {
        surface_ = std::make_unique<Surface>(width(), height());
        surface_->setChangedHook([this](int left, int top, int right, int bottom) {
            const QRect box(left, top, right - left, bottom - top);
            stale_ += box;
            update(box);
        });
        // From now on the surface covers the whole picture.
        setAttribute(Qt::WA_OpaquePaintEvent);
        stale_ += rect();
        update();
    }
    return *surface_;
}

void TImage::repaintNow()
{
    if (stale_.isEmpty())
        return;
    const QRegion region = std::exchange(stale_, QRegion());
    repaint(region);
}

void TImage::paintEvent(QPaintEvent* event)
{
    if (!surface_)
        return;
    const QImage image(reinterpret_cast<const uchar*>(surface_->bits()), surface_->width(), surface_->height(),
                       surface_->width() * 4, QImage::Format_RGBX8888);
    QPainter painter(this);
    // Unsmoothed, so that a scaled screen shows sharp pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& box : event->region())
        painter.drawImage(box, image, box);
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    click_.press(event);
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (click_.release(event, this))
        emit clicked();
}
