#include "toolkit/Pictures.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

// The pictures are embedded in the windows library; the resource loader must be named outside
// any namespace.
static void LoadPictures() { Q_INIT_RESOURCE(pictures); }

namespace {

TEST(Pictures, DecodesAnEmbeddedJpegAtItsSize) {
    LoadPictures();
    const QPixmap& button = Pictures::Get("nowa_gra");
    ASSERT_FALSE(button.isNull());
    EXPECT_EQ(button.size(), QSize(142, 32));
    // Decoded once and shared: the same pixmap data every time.
    EXPECT_EQ(Pictures::Get("nowa_gra").cacheKey(), button.cacheKey());
}

TEST(Pictures, DecodesTheEmbeddedPngLogo) {
    LoadPictures();
    EXPECT_EQ(Pictures::Get("logo").size(), QSize(272, 53));
}

TEST(Pictures, UnknownNameGivesNoPicture) {
    EXPECT_TRUE(Pictures::Get("no_such_picture").isNull());
}

TEST(Pictures, DamagedJpegGivesANullImageNotACrash) {
    LoadPictures();
    QFile file(":/pictures/nowa_gra.jpg");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("not a jpeg at all"),
        good.left(good.size() / 3),
        good.left(200),
    };
    for (const QByteArray& data : cases) {
        const QImage image = Pictures::DecodeJpeg(data);
        // A cut file may still give an image (libjpeg pads it); what matters is no crash and
        // never a picture of the wrong size.
        if (!image.isNull()) {
            EXPECT_EQ(image.size(), QSize(142, 32));
        }
    }
    EXPECT_TRUE(Pictures::DecodeJpeg("not a jpeg at all").isNull());
}

}  // namespace
