#include "ProgramFixture.h"

#include "app/Autorzy.h"
#include "game/Sredni.h"
#include "game/Trudny.h"
#include "game/Unit3.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

#include <QAccessible>
#include <QAccessibleInterface>

using Accessibility = ProgramFixture;

// A screen reader knows a picture button only by the name it carries; the label drawn in the
// picture is invisible to it.
TEST_F(Accessibility, EveryPictureButtonCarriesItsLabel) {
    for (TForm* form : Application->Forms()) {
        for (TImage* image : form->findChildren<TImage*>()) {
            if (!image->OnClick)
                continue;
            EXPECT_FALSE(image->accessibleName().isEmpty())
                << form->Caption().toStdString() << " " << image->objectName().toStdString();
            EXPECT_EQ(image->accessibleName(), image->accessibleName().toUpper());
        }
    }
}

TEST_F(Accessibility, BoxesPointsAndLevelAreReadable) {
    for (TGameForm* game : {static_cast<TGameForm*>(Form3), static_cast<TGameForm*>(Form4),
                            static_cast<TGameForm*>(Form5)}) {
        for (int number = 1; number <= game->BoxCount(); ++number) {
            game->Box(number)->setText("A");
            QAccessibleInterface* box = QAccessible::queryAccessibleInterface(game->Box(number));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Kratka %1").arg(number));
            EXPECT_EQ(box->text(QAccessible::Value), "A");
        }
        QAccessibleInterface* points = QAccessible::queryAccessibleInterface(game->Label4);
        EXPECT_EQ(points->text(QAccessible::Name), "0");
        EXPECT_EQ(points->text(QAccessible::Description), "Punkty");
        QAccessibleInterface* level = QAccessible::queryAccessibleInterface(game->Label8);
        EXPECT_EQ(level->text(QAccessible::Description), "Poziom");
    }
}

TEST_F(Accessibility, AboutLogoKeepsItsHint) {
    EXPECT_EQ(Form13->Image2->toolTip(), "Logo naszej Firmy");
    EXPECT_EQ(Form13->Image2->accessibleName(), "Logo naszej Firmy");
}
