// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The battlefield picture: a widget that shows the drawing surface it keeps.
#pragma once

#include "platform/controls.h"
#include "platform/surface.h"

#include <QRegion>
#include <QWidget>

#include <memory>

// The battlefield picture: shows its surface unscaled from its top-left
// corner, or the window's background until the surface exists.
class TImage : public QWidget {
    Q_OBJECT
public:
    TImage(QWidget* parent, const QRect& bounds);

    // The drawing surface, created at its first use with the picture's size.
    Surface& canvas();
    bool hasCanvas() const { return surface_ != nullptr; }
    // Brings the screen up to date with the surface before returning.
    void repaintNow();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<Surface> surface_;
    QRegion stale_;
    ClickRecognizer click_;
};
