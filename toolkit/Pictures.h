#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace Pictures {

// The picture of that name from the program's resources, decoded on first use and shared by
// every window that shows it. On a display scaled to twice the size the picture drawn at that
// size is used; at any other scale but 1, the nearest drawn size resampled smoothly.
// An unknown name gives a null pixmap.
const QPixmap& Get(const QString& name);

// The picture of that name for a display at `scale`, made anew each call.
QPixmap AtScale(const QString& name, qreal scale);

// Decodes a baseline or progressive JPEG; a damaged or non-JPEG input gives a null image.
QImage DecodeJpeg(const QByteArray& data);

} // namespace Pictures
