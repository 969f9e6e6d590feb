#include "GameSupport.h"
#include "ScoreFileSupport.h"

#include "app/MainMenu.h"
#include "app/Windows.h"
#include "game/GameWindow.h"
#include "scores/HighScoreWindow.h"
#include "scores/NameEntryWindow.h"
#include "scores/SaveQuestionWindow.h"
#include "toolkit/Controls.h"
#include "toolkit/Text.h"

#include <QFile>

namespace {

using Viewer = ProgramFixture;

// What the viewer shows for one difficulty, place by place: name, then score.
QStringList Column(int column) {
    const TLabel* labels[3][6] = {
        {Control<TLabel>(Windows().HighScores, "Label4"),
         Control<TLabel>(Windows().HighScores, "Label5"),
         Control<TLabel>(Windows().HighScores, "Label10"),
         Control<TLabel>(Windows().HighScores, "Label11"),
         Control<TLabel>(Windows().HighScores, "Label16"),
         Control<TLabel>(Windows().HighScores, "Label17")},
        {Control<TLabel>(Windows().HighScores, "Label6"),
         Control<TLabel>(Windows().HighScores, "Label7"),
         Control<TLabel>(Windows().HighScores, "Label12"),
         Control<TLabel>(Windows().HighScores, "Label13"),
         Control<TLabel>(Windows().HighScores, "Label18"),
         Control<TLabel>(Windows().HighScores, "Label19")},
        {Control<TLabel>(Windows().HighScores, "Label8"),
         Control<TLabel>(Windows().HighScores, "Label9"),
         Control<TLabel>(Windows().HighScores, "Label14"),
         Control<TLabel>(Windows().HighScores, "Label15"),
         Control<TLabel>(Windows().HighScores, "Label20"),
         Control<TLabel>(Windows().HighScores, "Label21")},
    };
    QStringList texts;
    for (const TLabel* label : labels[column])
        texts << label->text();
    return texts;
}

void OpenViewer() {
    Click(Control<TImage>(Windows().MainMenu, "Image6"));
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
    Click(Control<TImage>(Windows().HighScores, "Image5"));
    EXPECT_EQ(VisibleCaptions(), QStringList{"Quellow"});
    QFile::remove("High2.txt");
    OpenViewer();
    EXPECT_EQ(Column(1), QStringList({"", "", "", "", "", ""}));
}

TEST_F(Viewer, ShowsTheEntrySavedJustBeforeWithTheOthersMovedDown) {
    WriteFile("High1.txt", TableBytes({{"Ala", "30"}, {"Bartek", "20"}, {"Celina", "10"}}));
    TGameWindow* game = OpenGame(Difficulty::Easy);
    AddPoints(game, 25);
    Click(Control<TImage>(game, "Image3"));
    Click(Control<TImage>(Windows().Of(Difficulty::Easy).SaveQuestion, "Image1"));
    Type(Control<TEdit>(Windows().Of(Difficulty::Easy).NameEntry, "Edit1"), "Zdzisław Żółć");
    Click(Control<TImage>(Windows().Of(Difficulty::Easy).NameEntry, "Image1"));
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
    EXPECT_LE(Control<TLabel>(Windows().HighScores, "Label4")->geometry().right(),
              Control<TLabel>(Windows().HighScores, "Label5")->x());
    EXPECT_EQ(Control<TLabel>(Windows().HighScores, "Label4")->toolTip(), QString(30, u'W'));
}

TEST_F(Viewer, LeavesOutLineFeedsOfDamagedNames) {
    WriteFile("High1.txt", TableBytes({{"Al\na\n", "1"}, {"B", "1"}, {"C", "1"}}));
    OpenViewer();
    EXPECT_EQ(Control<TLabel>(Windows().HighScores, "Label4")->text(), "Ala");
}

TEST_F(Viewer, PowrotAndCloseBoxBothReturnToTheMainMenu) {
    for (const auto& leave :
         {std::function<void()>([] { Click(Control<TImage>(Windows().HighScores, "Image5")); }),
          std::function<void()>([] { Windows().HighScores->close(); })}) {
        OpenViewer();
        leave();
        EXPECT_EQ(VisibleCaptions(), QStringList{"Quellow"});
        EXPECT_EQ(Application->ActiveForm(), Windows().MainMenu);
    }
}

} // namespace
