#include "toolkit/Pictures.h"

#include <gtest/gtest.h>

// The pictures are embedded in the windows library; the resource loader must be named outside
// any namespace.
static void LoadPictures() {
    Q_INIT_RESOURCE(pictures);
}

namespace {

TEST(Pictures, DecodesAnEmbeddedPictureAtItsSize) {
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

} // namespace

// Scaled displays: at 1 and 2 a drawn set is used pixel for pixel; at any scale between, the
// picture is resampled smoothly to the display's own pixels, never stretched pixel by pixel.
TEST(Pictures, EveryScaleGetsPicturesAtItsOwnPixels) {
    LoadPictures();
    const QImage drawn1 =
        QImage(":/pictures/nowa_gra.png", "PNG").convertToFormat(QImage::Format_RGB888);
    const QImage drawn2 =
        QImage(":/pictures/nowa_gra@2x.png", "PNG").convertToFormat(QImage::Format_RGB888);
    ASSERT_FALSE(drawn1.isNull());
    ASSERT_FALSE(drawn2.isNull());
    const std::pair<qreal, QSize> cases[] = {
        {1.0, {142, 32}}, {1.25, {178, 40}}, {1.5, {213, 48}}, {1.75, {249, 56}}, {2.0, {284, 64}},
    };
    for (const auto& [scale, pixels] : cases) {
        const QPixmap picture = Pictures::AtScale("nowa_gra", scale);
        EXPECT_EQ(picture.size(), pixels) << scale;
        EXPECT_EQ(picture.devicePixelRatio(), scale) << scale;
        const QImage shown = picture.toImage().convertToFormat(QImage::Format_RGB888);
        if (scale == 1.0 || scale == 2.0) {
            EXPECT_EQ(shown, scale == 1.0 ? drawn1 : drawn2) << scale;
        } else {
            const QImage stretched =
                drawn2.scaled(pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            EXPECT_NE(shown, stretched) << scale << " drawn by nearest neighbour";
        }
    }
}
