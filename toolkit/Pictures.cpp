#include "toolkit/Pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHash>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace Pictures {

namespace {

struct ErrorManager {
    jpeg_error_mgr Base;
    std::jmp_buf Escape;
};

[[noreturn]] void OnJpegError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->Escape, 1);
}

void Silence(j_common_ptr, int) {}

QByteArray ReadResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QPixmap Load(const QString& name, qreal scale) {
    const QString suffix = scale > 1 ? QStringLiteral("@2x") : QString();
    const QString base = QStringLiteral(":/pictures/") + name + suffix;
    QImage image;
    if (const QByteArray jpeg = ReadResource(base + ".jpg"); !jpeg.isEmpty())
        image = DecodeJpeg(jpeg);
    else if (const QByteArray png = ReadResource(base + ".png"); !png.isEmpty())
        image = QImage::fromData(png, "PNG");
    if (image.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(scale > 1 ? 2.0 : 1.0);
    return pixmap;
}

} // namespace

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

QImage DecodeJpeg(const QByteArray& data) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.Base);
    errors.Base.error_exit = OnJpegError;
    errors.Base.emit_message = Silence;
    // Declared before setjmp so that a longjmp back here finds the image in a defined state.
    QImage image;
    if (setjmp(errors.Escape)) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                   QImage::Format_RGB888);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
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
