#include "ProgramFixture.h"

#include "app/MainMenu.h"
#include "app/Windows.h"
#include "game/GameWindow.h"
#include "game/LetterInk.h"
#include "toolkit/Controls.h"
#include "toolkit/Pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

// Run with the display scaled to twice the size: the pictures must come from the drawings made
// at that size, not be blown up, and the windows keep their designed proportions.
using ScaledDisplay = ProgramFixture;

TEST_F(ScaledDisplay, PicturesAreTheDoubleSizeDrawings) {
    ASSERT_EQ(qGuiApp->devicePixelRatio(), 2.0) << "run this suite with QT_SCALE_FACTOR=2";
    const QPixmap& button = Pictures::Get("nowa_gra");
    EXPECT_EQ(button.devicePixelRatio(), 2.0);
    EXPECT_EQ(button.size(), QSize(284, 64));
    EXPECT_EQ(button.deviceIndependentSize().toSize(), QSize(142, 32));
}

TEST_F(ScaledDisplay, MainMenuKeepsItsDesignedLayout) {
    EXPECT_EQ(Control<TImage>(Windows().MainMenu, "newGameButton")->geometry(),
              QRect(128, 80, 142, 32));
    EXPECT_GE(Windows().MainMenu->width(), 405);
    EXPECT_LE(Windows().MainMenu->width(), 420);
    // What the window shows is drawn at the screen's resolution.
    const QPixmap shot = Windows().MainMenu->grab();
    EXPECT_EQ(shot.devicePixelRatio(), 2.0);
    EXPECT_EQ(shot.size(), Windows().MainMenu->size() * 2);
}

TEST_F(ScaledDisplay, BoxesShowPolishCapitalsWhole) {
    ExpectPolishCapitalsWhole(Windows().Of(Difficulty::Easy).Game->Box(1), 2.0);
}
