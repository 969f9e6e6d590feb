/*
 * Drives the high-score window through the main menu and compares its labels with score files
 * written beforehand. A test puts its tables on disk first and then opens the viewer, because the
 * window takes up the files when it is activated. The helper Column turns the labels of one
 * difficulty into a flat list of six texts, so a whole column is checked in one comparison.
 * Leaving the viewer brings the main menu back, which lets a test open it a second time.
 */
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

#include <string>

#include <QFile>

namespace {

using Viewer = ProgramFixture;

// What the viewer shows for one difficulty, place by place: name, then score.
QStringList Column(int column) {
    // The index is the file number less one: column 0 goes with High1.txt, column 2 with
    // High3.txt.
    const char* const columns[] = {"easy", "medium", "hard"};
    QStringList texts;
    for (const char* place : {"1", "2", "3"})
        for (const char* what : {"Name", "Score"}) {
            // Label names are put together from three parts: column 0, "Score" and place "2" give
            // "easyScore2".
            const std::string label = std::string(columns[column]) + what + place;
            texts << Control<TLabel>(Windows().HighScores, label.c_str())->text();
        }
    return texts;
}

void OpenViewer() {
    Click(Control<TImage>(Windows().MainMenu, "highScoresButton"));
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
    // The empty initializer makes a null array, so High2.txt is never written and the medium
    // column stands for a missing file.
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
    Click(Control<TImage>(Windows().HighScores, "backButton"));
    EXPECT_EQ(VisibleCaptions(), QStringList{"Quellow"});
    // Removed while the viewer is closed, so names still showing after the next opening could only
    // be left over from the first.
    QFile::remove("High2.txt");
    OpenViewer();
    EXPECT_EQ(Column(1), QStringList({"", "", "", "", "", ""}));
}

TEST_F(Viewer, ShowsTheEntrySavedJustBeforeWithTheOthersMovedDown) {
    WriteFile("High1.txt", TableBytes({{"Ala", "30"}, {"Bartek", "20"}, {"Celina", "10"}}));
    TGameWindow* game = OpenGame(Difficulty::Easy);
    // 25 points fall between 30 and 20: the new entry takes second place, Bartek moves to third
    // and Celina drops out.
    AddPoints(game, 25);
    Click(Control<TImage>(game, "mainMenuButton"));
    Click(Control<TImage>(Windows().Of(Difficulty::Easy).SaveQuestion, "yesButton"));
    Type(Control<TEdit>(Windows().Of(Difficulty::Easy).NameEntry, "nameEdit"), "Zdzisław Żółć");
    Click(Control<TImage>(Windows().Of(Difficulty::Easy).NameEntry, "okButton"));
    OpenViewer();
    EXPECT_EQ(Column(0), QStringList({"Ala", "30", "Zdzisław Żółć", "25", "Bartek", "20"}));
}

TEST_F(Viewer, ShowsFullWidthEntriesWholeAndThePlacesBelowRight) {
    const QByteArray longName = ToCodePage("Żółwiogrzmot ŚląskowąsonośnikŁ");
    // The code page uses one byte a letter, so 30 letters make 30 bytes; in UTF-8 the eight Polish
    // letters would bring it to 38.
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
    EXPECT_LE(Control<TLabel>(Windows().HighScores, "easyName1")->geometry().right(),
              Control<TLabel>(Windows().HighScores, "easyScore1")->x());
    // The tool tip must carry all thirty letters, however much room the label has.
    EXPECT_EQ(Control<TLabel>(Windows().HighScores, "easyName1")->toolTip(), QString(30, u'W'));
}

TEST_F(Viewer, LeavesOutLineFeedsOfDamagedNames) {
    WriteFile("High1.txt", TableBytes({{"Al\na\n", "1"}, {"B", "1"}, {"C", "1"}}));
    OpenViewer();
    EXPECT_EQ(Control<TLabel>(Windows().HighScores, "easyName1")->text(), "Ala");
}

TEST_F(Viewer, PowrotAndCloseBoxBothReturnToTheMainMenu) {
    // The second round can open the viewer only because the first ended at the main menu. The
    // std::function wrappers give both lambdas one type, which the braced list needs.
    for (const auto& leave :
         {std::function<void()>([] { Click(Control<TImage>(Windows().HighScores, "backButton")); }),
          std::function<void()>([] { Windows().HighScores->close(); })}) {
        OpenViewer();
        leave();
        EXPECT_EQ(VisibleCaptions(), QStringList{"Quellow"});
        EXPECT_EQ(Application->ActiveForm(), Windows().MainMenu);
    }
}

} // namespace
