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

// The PNG at that path, read without loading Qt's image plugins; a missing or damaged file gives
// a null image.
QImage ReadPng(const QString& path);

// The picture of that name for a display at `scale`, made anew each call.
QPixmap AtScale(const QString& name, qreal scale);

} // namespace Pictures
