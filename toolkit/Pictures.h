#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace Pictures {

// The picture of that name from the program's resources, decoded on first use and shared by
// every window that shows it. On a scaled display the picture drawn at twice the size is used.
// An unknown name gives a null pixmap.
const QPixmap& Get(const QString& name);

// Decodes a baseline or progressive JPEG; a damaged or non-JPEG input gives a null image.
QImage DecodeJpeg(const QByteArray& data);

}  // namespace Pictures
