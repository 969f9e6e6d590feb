#include "toolkit/Pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QStringList>

#include <csetjmp>
#include <cstdio>
#include <future>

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

QImage Load(const QString& name, qreal scale) {
    const QString suffix = scale > 1 ? QStringLiteral("@2x") : QString();
    const QString base = QStringLiteral(":/pictures/") + name + suffix;
    QImage image;
    if (const QByteArray jpeg = ReadResource(base + ".jpg"); !jpeg.isEmpty())
        image = DecodeJpeg(jpeg);
    else if (const QByteArray png = ReadResource(base + ".png"); !png.isEmpty())
        image = QImage::fromData(png, "PNG");
    image.setDevicePixelRatio(scale > 1 ? 2.0 : 1.0);
    return image;
}

// Drawn at the display's own scale. At 1 and 2 a drawn set fits pixel for pixel; any other scale
// is made from the nearest set above it, resampled smoothly once here, because the painter would
// otherwise stretch it pixel by pixel. Images only, so that it may run on any thread.
QImage ImageAtScale(const QString& name, qreal scale) {
    QImage image = Load(name, scale);
    if (image.isNull() && scale > 1)
        image = Load(name, 1.0);
    if (image.isNull() || qFuzzyCompare(scale, image.devicePixelRatio()))
        return image;
    const QSizeF logical = image.deviceIndependentSize();
    const QSize device(qRound(logical.width() * scale), qRound(logical.height() * scale));
    QImage scaled = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(scale);
    return scaled;
}

QString Key(const QString& name, qreal scale) {
    return name + QLatin1Char('@') + QString::number(scale);
}

qreal DisplayScale() {
    return qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
}

// Pictures being decoded ahead of their first paint, by key.
std::future<QHash<QString, QImage>>& Decoding() {
    static std::future<QHash<QString, QImage>> decoding;
    return decoding;
}

} // namespace

QPixmap AtScale(const QString& name, qreal scale) {
    const QImage image = ImageAtScale(name, scale);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

void Prefetch(const QStringList& names) {
    const qreal scale = DisplayScale();
    Decoding() = std::async(std::launch::async, [names, scale] {
        QHash<QString, QImage> images;
        for (const QString& name : names)
            images.insert(Key(name, scale), ImageAtScale(name, scale));
        return images;
    });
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
    const qreal scale = DisplayScale();
    const QString key = Key(name, scale);
    auto it = cache.find(key);
    if (it == cache.end() && Decoding().valid()) {
        const QHash<QString, QImage> decoded = Decoding().get();
        for (auto image = decoded.begin(); image != decoded.end(); ++image) {
            if (!image->isNull())
                cache.insert(image.key(), QPixmap::fromImage(*image));
        }
        it = cache.find(key);
    }
    if (it == cache.end())
        it = cache.insert(key, AtScale(name, scale));
    return *it;
}

} // namespace Pictures
