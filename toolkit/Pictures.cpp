#include "toolkit/Pictures.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>

namespace Pictures {

namespace {

QPixmap Load(const QString& name, qreal scale) {
    const QString suffix = scale > 1 ? QStringLiteral("@2x") : QString();
    const QString base = QStringLiteral(":/pictures/") + name + suffix;
    QImage image = ReadPng(base + ".png");
    if (image.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(scale > 1 ? 2.0 : 1.0);
    return pixmap;
}

} // namespace

QImage ReadPng(const QString& path) {
    QImageReader reader(path, "png");
    // Otherwise Qt loads every image plugin it has to ask whether it knows the format better.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// Drawn at the display's own scale. At 1 and 2 a drawn set fits pixel for pixel; any other scale
// is made from the nearest set above it, resampled smoothly once here, because the painter would
// otherwise stretch it pixel by pixel.
QPixmap AtScale(const QString& name, qreal scale) {
    QPixmap pixmap = Load(name, scale);
    if (pixmap.isNull() && scale > 1)
        pixmap = Load(name, 1.0);
    if (pixmap.isNull() || qFuzzyCompare(scale, pixmap.devicePixelRatio()))
        return pixmap;
    const QSizeF logical = pixmap.deviceIndependentSize();
    const QSize device(qRound(logical.width() * scale), qRound(logical.height() * scale));
    QPixmap scaled = pixmap.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(scale);
    return scaled;
}

const QPixmap& Get(const QString& name) {
    // Pixmaps must go before the window system connection does, so the cache ends with the
    // application object rather than at exit.
    static QHash<QString, QPixmap>* pictures = nullptr;
    if (pictures == nullptr) {
        pictures = new QHash<QString, QPixmap>();
        qAddPostRoutine([] {
            delete pictures;
            pictures = nullptr;
        });
    }
    QHash<QString, QPixmap>& cache = *pictures;
    const qreal scale = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
    const QString key = name + QLatin1Char('@') + QString::number(scale);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, AtScale(name, scale));
    return *it;
}

} // namespace Pictures
