#include "GameSupport.h"
#include "ScoreFileSupport.h"

#include "app/MainMenu.h"
#include "game/GameWindow.h"
#include "scores/HighScoreWindow.h"
#include "scores/Zapisanie_wyniku.h"
#include "scores/pytanie_o_zapisanie.h"
#include "toolkit/Controls.h"
#include "toolkit/Text.h"

#include <QFile>

namespace {

using Viewer = ProgramFixture;

// What the viewer shows for one difficulty, place by place: name, then score.
QStringList Column(int column) {
    const TLabel* labels[3][6] = {
        {Control<TLabel>(Form9, "Label4"), Control<TLabel>(Form9, "Label5"),
         Control<TLabel>(Form9, "Label10"), Control<TLabel>(Form9, "Label11"),
         Control<TLabel>(Form9, "Label16"), Control<TLabel>(Form9, "Label17")},
        {Control<TLabel>(Form9, "Label6"), Control<TLabel>(Form9, "Label7"),
         Control<TLabel>(Form9, "Label12"), Control<TLabel>(Form9, "Label13"),
         Control<TLabel>(Form9, "Label18"), Control<TLabel>(Form9, "Label19")},
        {Control<TLabel>(Form9, "Label8"), Control<TLabel>(Form9, "Label9"),
         Control<TLabel>(Form9, "Label14"), Control<TLabel>(Form9, "Label15"),
         Control<TLabel>(Form9, "Label20"), Control<TLabel>(Form9, "Label21")},
    };
    QStringList texts;
    for (const TLabel* label : labels[column])
        texts << label->text();
    return texts;
}

void OpenViewer() {
    Click(Control<TImage>(Form1, "Image6"));
}

// Each column shows its own file, place by place; a missing file leaves only its own column
// empty, and the placeholders of the layout never show through.
TEST_F(Viewer, ShowsEachFileInItsOwnColumn) {
    const QByteArray files[] = {
        TableBytes({{"Ala", "30"}, {"Bartek", "20"}, {"Celina", "10"}}),
        {},
        TableBytes({{"Gosia", "1"}, {"Henio", "0"}, {"", "0"}}),
    };
    const QStringList columns[] = {
        {"Ala", "30", "Bartek", "20", "Celina", "10"},
        {"", "", "", "", "", ""},
        {"Gosia", "1", "Henio", "0", "", "0"},
    };
    for (int column = 0; column < 3; ++column)
        if (!files[column].isNull())
            WriteFile(QStringLiteral("High%1.txt").arg(column + 1), files[column]);
    OpenViewer();
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(Column(column), columns[column]) << "column " << column + 1;
}

TEST_F(Viewer, ReadsTheFilesAgainAtEveryActivation) {
    WriteFile("High2.txt", TableBytes({{"Ala", "3"}, {"Bea", "2"}, {"Cyl", "1"}}));
    OpenViewer();
    Click(Control<TImage>(Form9, "Image5"));
    EXPECT_EQ(VisibleCaptions(), QStringList{"Quellow"});
    QFile::remove("High2.txt");
    OpenViewer();
    EXPECT_EQ(Column(1), QStringList({"", "", "", "", "", ""}));
}

TEST_F(Viewer, ShowsTheEntrySavedJustBeforeWithTheOthersMovedDown) {
    WriteFile("High1.txt", TableBytes({{"Ala", "30"}, {"Bartek", "20"}, {"Celina", "10"}}));
    TGameForm* game = OpenGame(Difficulty::Easy);
    for (int i = 0; i < 25; ++i)
        game->AddPoint();
    Click(Control<TImage>(game, "Image3"));
    Click(Control<TImage>(Form7, "Image1"));
    Type(Control<TEdit>(Form8, "Edit1"), "Zdzisław Żółć");
    Click(Control<TImage>(Form8, "Image1"));
    OpenViewer();
    EXPECT_EQ(Column(0), QStringList({"Ala", "30", "Zdzisław Żółć", "25", "Bartek", "20"}));
}

TEST_F(Viewer, ShowsFullWidthEntriesWholeAndThePlacesBelowRight) {
    const QByteArray longName = ToCodePage("Żółwiogrzmot ŚląskowąsonośnikŁ");
    ASSERT_EQ(longName.size(), 30);
    WriteFile("High3.txt", TableBytes({{longName, "100"}, {"Bea", "99"}, {"Cyl", "98"}}));
    OpenViewer();
    EXPECT_EQ(Column(2),
              QStringList({"Żółwiogrzmot ŚląskowąsonośnikŁ", "100", "Bea", "99", "Cyl", "98"}));
}

// A long name must not run over its score or into the next column.
TEST_F(Viewer, LongNameStaysClearOfItsScore) {
    WriteFile("High1.txt", TableBytes({{QByteArray(30, 'W'), "100"}, {"B", "9"}, {"C", "8"}}));
    OpenViewer();
    EXPECT_LE(Control<TLabel>(Form9, "Label4")->geometry().right(),
              Control<TLabel>(Form9, "Label5")->x());
    EXPECT_EQ(Control<TLabel>(Form9, "Label4")->toolTip(), QString(30, u'W'));
}

TEST_F(Viewer, LeavesOutLineFeedsOfDamagedNames) {
    WriteFile("High1.txt", TableBytes({{"Al\na\n", "1"}, {"B", "1"}, {"C", "1"}}));
    OpenViewer();
    EXPECT_EQ(Control<TLabel>(Form9, "Label4")->text(), "Ala");
}

TEST_F(Viewer, PowrotAndCloseBoxBothReturnToTheMainMenu) {
    for (const auto& leave :
         {std::function<void()>([] { Click(Control<TImage>(Form9, "Image5")); }),
          std::function<void()>([] { Form9->close(); })}) {
        OpenViewer();
        leave();
        EXPECT_EQ(VisibleCaptions(), QStringList{"Quellow"});
        EXPECT_EQ(Application->ActiveForm(), Form1);
    }
}

} // namespace
