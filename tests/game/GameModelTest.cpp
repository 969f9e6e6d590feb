#include "game/GameModel.h"
#include "PolishWords.h"
#include "toolkit/Runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <set>
#include <string>
#include <vector>

namespace {

// The words a game draws, fixed: the first draw gives `first`, and each later draw the next
// number round the table, so that a draw that meets a used word moves on to a fresh one.
class FixedDraws {
public:
    explicit FixedDraws(int first) : Next(first - 1) {
        Runtime::SetGeneratorForTesting([this] { return Next++; });
    }
    ~FixedDraws() { Runtime::SetGeneratorForTesting({}); }

private:
    int Next;
};

GameModel StartedOn(Difficulty difficulty, int word) {
    const FixedDraws draws(word);
    GameModel game(difficulty);
    game.Start();
    return game;
}

// What the boxes show, one character a box, '.' for an empty one.
std::string Board(const GameModel& game) {
    std::string board;
    for (int box = 0; box < game.BoxCount(); ++box)
        board += game.State().Shown[box] == '\0' ? '.' : game.State().Shown[box];
    return board;
}

void ShowOnBoard(GameModel& game, const std::string& board) {
    GameState state = game.State();
    for (int box = 0; box < game.BoxCount(); ++box)
        state.Shown[box] = board[box] == '.' ? '\0' : board[box];
    game.Restore(state);
}

struct KeyCase {
    const char* Name;
    Difficulty GameDifficulty;
    int Word;
    std::u16string Keys;
    // The outcome of the last key.
    GameOutcome::Kind What;
    std::vector<int> Boxes;
    int Gained;
    // The game after all the keys.
    const char* Board;
    int Points;
    int Misses;
};

// Each key is judged against the word and the boxes alone: every box of a letter at once,
// points only for boxes that did not show it, a wrong letter a miss every time, any other
// character nothing.
TEST(GameModel, KeysFillScoreAndMissAsTheWordSays) {
    const KeyCase cases[] = {
        {"letter in two boxes",
         Difficulty::Easy,
         3,
         u"p",
         GameOutcome::Hit,
         {1, 4},
         2,
         "P..P.",
         2,
         0},
        {"same letter in the other case",
         Difficulty::Easy,
         3,
         u"pP",
         GameOutcome::Hit,
         {1, 4},
         0,
         "P..P.",
         2,
         0},
        {"capital letter", Difficulty::Easy, 1, u"Z", GameOutcome::Hit, {2}, 1, ".Z...", 1, 0},
        {"wrong letter in either case",
         Difficulty::Easy,
         1,
         u"Tt",
         GameOutcome::Miss,
         {},
         0,
         ".....",
         0,
         2},
        {"three boxes of Medium",
         Difficulty::Medium,
         1,
         u"a",
         GameOutcome::Hit,
         {2, 4, 6},
         3,
         ".A.A.A",
         3,
         0},
        {"letters of Hard",
         Difficulty::Hard,
         18,
         u"lo",
         GameOutcome::Hit,
         {4, 6},
         2,
         ".L.O.OL",
         4,
         0},
        {"a miss keeps the letters shown",
         Difficulty::Medium,
         9,
         u"eq",
         GameOutcome::Miss,
         {},
         0,
         "...E..",
         1,
         1},
        {"digit", Difficulty::Easy, 1, u"1", GameOutcome::Nothing, {}, 0, ".....", 0, 0},
        {"blank, Enter, Backspace, Escape",
         Difficulty::Easy,
         1,
         u" \r\b\x1b",
         GameOutcome::Nothing,
         {},
         0,
         ".....",
         0,
         0},
        {"Polish letters",
         Difficulty::Easy,
         1,
         u"ĄąĆćĘęÓóŚśŻżŁłŃńŹź",
         GameOutcome::Nothing,
         {},
         0,
         ".....",
         0,
         0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.Name);
        GameModel game = StartedOn(c.GameDifficulty, c.Word);
        GameOutcome last;
        for (char16_t key : c.Keys)
            last = game.Press(QChar(key));
        EXPECT_EQ(last.What, c.What);
        EXPECT_EQ(last.Boxes, c.Boxes);
        EXPECT_EQ(last.Gained, c.Gained);
        EXPECT_EQ(last.Points, c.Points);
        EXPECT_EQ(last.Misses, c.Misses);
        EXPECT_FALSE(last.Solved);
        EXPECT_EQ(Board(game), c.Board);
        EXPECT_EQ(game.State().Points, c.Points);
        EXPECT_EQ(game.State().Misses, c.Misses);
        EXPECT_EQ(game.State().CurrentWord, c.Word);
    }
}

// What the boxes show as the player reads them, '.' for an empty box.
QString BoardText(const GameModel& game) {
    QString board;
    for (int box = 1; box <= game.BoxCount(); ++box)
        board += game.BoxText(box).isEmpty() ? QStringLiteral(".") : game.BoxText(box);
    return board;
}

GameModel OnPolishWord(int word) {
    GameModel game(PolishEasyList());
    game.Start();
    GameState position = game.State();
    position.CurrentWord = word;
    game.Restore(position);
    return game;
}

struct PolishKeyCase {
    const char* Name;
    int Word; // in PolishEasyWords
    std::u16string Keys;
    GameOutcome::Kind What; // of the last key
    QString Board;
    int Points;
    int Misses;
};

// On a player's list a Polish letter is a letter like any other, one guess in either case, and
// never the Latin letter it looks like or shares a low byte with.
TEST(GameModel, PolishLettersHitAndMissInAGameOnAPlayersList) {
    const PolishKeyCase cases[] = {
        {"Polish letter hits its box", 1, u"ż", GameOutcome::Hit, "Ż....", 1, 0},
        {"capital Polish letter, then small: one guess", 1, u"Żż", GameOutcome::Hit, "Ż....", 1, 0},
        {"Latin letter beside them", 1, u"a", GameOutcome::Hit, ".A..A", 2, 0},
        {"Polish letter not in the word", 1, u"ąĄ", GameOutcome::Miss, ".....", 0, 2},
        {"L is not Ł, O is not Ó", 2, u"lo", GameOutcome::Miss, ".....", 0, 2},
        {"Ł and Ó", 2, u"łó", GameOutcome::Hit, "ŁÓ...", 2, 0},
        {"Ś and Ę hit, Ź and Ń miss in either case", 3, u"śęŹźŃń", GameOutcome::Miss, ".ĘŚ..", 2,
         4},
        {"letters of other languages", 1, u"éüñŽž", GameOutcome::Nothing, ".....", 0, 0},
    };
    for (const PolishKeyCase& c : cases) {
        SCOPED_TRACE(c.Name);
        GameModel game = OnPolishWord(c.Word);
        GameOutcome last;
        for (char16_t key : c.Keys)
            last = game.Press(QChar(key));
        EXPECT_EQ(last.What, c.What);
        EXPECT_EQ(BoardText(game), c.Board);
        EXPECT_EQ(game.State().Points, c.Points);
        EXPECT_EQ(game.State().Misses, c.Misses);
    }
}

// The same keys in a game on the game's own words: nothing, not even Ź and Ł, whose low bytes
// are Y and C.
TEST(GameModel, PolishLettersDoNothingInAGameOnItsOwnWords) {
    for (Difficulty difficulty : AllDifficulties) {
        GameModel game = StartedOn(difficulty, 21); // KARTA, KACZOR, AMERYKA
        for (char16_t key : std::u16string_view(u"ĄąĆćĘęŁłŃńÓóŚśŹźŻż")) {
            const GameOutcome outcome = game.Press(QChar(key));
            EXPECT_EQ(outcome.What, GameOutcome::Nothing) << NamesOf(difficulty).English;
        }
        EXPECT_EQ(Board(game), std::string(game.BoxCount(), '.'));
        EXPECT_EQ(game.State().Misses, 0);
    }
}

TEST(GameModel, PolishWordIsSolvedByItsKeysAndToldAsWritten) {
    GameModel game = OnPolishWord(1);
    GameOutcome outcome;
    for (char16_t key : std::u16string_view(u"żabk"))
        outcome = game.Press(QChar(key));
    EXPECT_TRUE(outcome.Solved);
    EXPECT_EQ(WordText(outcome.SolvedWord), "ŻABKA");
    EXPECT_EQ(outcome.Points, 5);
}

// The whole word on a list: the word in lower case, ż for Ż, however the typed letters were
// composed; exactly that, as on the game's own words.
TEST(GameModel, WholePolishWordIsJudgedComposedAndInLowerCase) {
    const struct {
        const char* Name;
        QString Typed;
        bool Right;
    } cases[] = {
        {"lower case", QStringLiteral("żabka"), true},
        {"z and a combining dot above", QStringLiteral("z\u0307abka"), true},
        {"capitals", QStringLiteral("ŻABKA"), false},
        {"without the dot", QStringLiteral("zabka"), false},
        {"blank after", QStringLiteral("żabka "), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        GameModel game = OnPolishWord(1);
        EXPECT_EQ(game.Guess(c.Typed).What,
                  c.Right ? GameOutcome::WordRight : GameOutcome::WordWrong);
    }
}

// Eleven words would leave a game drawing one word over and over; such a list never makes a
// game, nor bytes that are no whole number of words.
TEST(GameWords, AListTooShortForAGameOrCutShortIsRefused) {
    const std::string twelve = Packed(PolishEasyWords);
    EXPECT_TRUE(GameWords::PlayersList(Difficulty::Easy, twelve));
    EXPECT_FALSE(GameWords::PlayersList(Difficulty::Easy, twelve.substr(5)));
    EXPECT_FALSE(GameWords::PlayersList(Difficulty::Easy, twelve + "ABCD"));
    EXPECT_FALSE(GameWords::PlayersList(Difficulty::Medium, twelve));
}

// A list's draw gives every word once before any comes back, and a new round never starts on the
// word the last one ended on; the clock, fixed here, plays no part.
TEST(ListDraw, EveryWordOnceARoundAndNoWordTwiceInARow) {
    Runtime::SetClockForTesting([] { return std::time_t{1700000000}; });
    ListDraw draw(FewestWordsToPlay);
    int last = 0;
    for (int round = 0; round < 50; ++round) {
        std::set<int> seen;
        for (int i = 0; i < FewestWordsToPlay; ++i) {
            const int number = draw.Next();
            ASSERT_GE(number, 1);
            ASSERT_LE(number, FewestWordsToPlay);
            ASSERT_TRUE(seen.insert(number).second) << "round " << round << ": " << number;
            ASSERT_NE(number, last) << "round " << round;
            last = number;
        }
    }
    Runtime::SetClockForTesting({});
}

// Each game seeds its draw once, when it is made: three games made in the same second do not
// walk the list in step, as three draws seeded from that second would.
TEST(ListDraw, GamesMadeInOneSecondDrawApart) {
    Runtime::SetClockForTesting([] { return std::time_t{1700000000}; });
    int seed = 0;
    Runtime::SetGeneratorForTesting([&seed] { return ++seed; });
    std::set<std::vector<int>> orders;
    for (int game = 0; game < 3; ++game) {
        ListDraw draw(FewestWordsToPlay);
        std::vector<int> order;
        for (int i = 0; i < FewestWordsToPlay; ++i)
            order.push_back(draw.Next());
        orders.insert(order);
    }
    EXPECT_EQ(orders.size(), 3u);
    Runtime::SetGeneratorForTesting({});
    Runtime::SetClockForTesting({});
}

// Eleven misses draw the eleven pieces in turn; the twelfth loses, and the outcome still holds
// the points of the lost game while the game is back at the first level with none.
TEST(GameModel, TwelfthMissLosesAndStartsOverOnTheSameWord) {
    GameModel game = StartedOn(Difficulty::Hard, 5);
    GameState position = game.State();
    position.Level = 7;
    position.Points = 23;
    game.Restore(position);
    ASSERT_EQ(game.Press(QChar(u'd')).What, GameOutcome::Hit);
    for (int piece = 1; piece <= ScaffoldPieces; ++piece) {
        const GameOutcome miss = game.Press(QChar(u'q'));
        ASSERT_EQ(miss.What, GameOutcome::Miss) << piece;
        ASSERT_EQ(miss.Misses, piece);
        ASSERT_EQ(miss.Letter, 'Q');
    }
    const GameOutcome loss = game.Press(QChar(u'x'));
    EXPECT_EQ(loss.What, GameOutcome::Lost);
    EXPECT_EQ(loss.Letter, 'X');
    EXPECT_EQ(loss.Points, 24);
    EXPECT_EQ(loss.Level, FirstLevel);
    EXPECT_EQ(game.State().Points, 0);
    EXPECT_EQ(game.State().Level, FirstLevel);
    EXPECT_EQ(game.State().Misses, 0);
    EXPECT_EQ(Board(game), ".......");
    EXPECT_EQ(game.State().CurrentWord, 5);
    EXPECT_TRUE(loss.MissedWord.empty()); // the game's own words never give the word away
    EXPECT_EQ(game.Press(QChar(u'q')).Misses, 1);
}

// The level rises by one with each solved word and stays at the last; only the word of the
// last level is the end of the game. The key that completes a word is judged once: the word
// drawn next starts on an empty board even when it holds the same letter.
TEST(GameModel, SolvedWordRaisesTheLevelUpToTheLastAndDrawsAFreshWord) {
    for (int level = FirstLevel; level <= LastLevel; ++level) {
        SCOPED_TRACE(level);
        // SZAFA short of its A; KARTA, drawn next, holds A in two boxes.
        GameModel game = StartedOn(Difficulty::Easy, 6);
        GameState position = game.State();
        position.Level = level;
        position.Misses = 3;
        game.Restore(position);
        ShowOnBoard(game, "SZ.F.");
        const FixedDraws draws(21);
        const GameOutcome solved = game.Press(QChar(u'a'));
        EXPECT_EQ(solved.What, GameOutcome::Hit);
        EXPECT_EQ(solved.Boxes, (std::vector<int>{3, 5}));
        EXPECT_EQ(solved.Gained, 2);
        EXPECT_TRUE(solved.Solved);
        EXPECT_EQ(solved.SolvedWord, "SZAFA");
        EXPECT_EQ(solved.TenthLevelDone, level == LastLevel);
        EXPECT_EQ(solved.Level, std::min(level + 1, LastLevel));
        EXPECT_EQ(solved.Misses, 0);
        EXPECT_EQ(game.State().Level, solved.Level);
        EXPECT_EQ(game.State().CurrentWord, 21);
        EXPECT_EQ(Board(game), ".....");
        EXPECT_EQ(game.State().Points, 2);
    }
}

// Where points are handed over to be saved, and what the game keeps: only Easy starts with a
// clean score when the player comes from the difficulty window; leaving by POWRÓT or GŁÓWNE
// MENU hands the points over and clears the board, POWRÓT dropping them; a loss hands over the
// lost game's points and the last level's word the final score, each as the game they belong
// to; any other key hands over nothing. Each case starts at the last level with 7 points and 2
// misses, Easy's on SZAFA showing SZ.F.
struct HandOverCase {
    const char* Name;
    Difficulty GameDifficulty;
    GameOutcome (*Step)(GameModel&);
    int HandOver; // -1 for nothing
    int Points;
    int Misses;
    bool NewGame; // the points went back to 0: what follows is another game for the saves
};

GameOutcome Enter(GameModel& game) {
    game.Enter();
    return {};
}

template <GameExit Way> GameOutcome LeaveBy(GameModel& game) {
    const GameOutcome outcome = game.Leaving(Way);
    game.Leave(Way);
    return outcome;
}

GameOutcome Lose(GameModel& game) {
    GameState position = game.State();
    position.Misses = ScaffoldPieces;
    game.Restore(position);
    return game.Press(QChar(u'q'));
}

TEST(GameModel, HandsOverPointsWhereTheGameEndsOrIsLeft) {
    const HandOverCase cases[] = {
        {"EasyEntered", Difficulty::Easy, Enter, -1, 0, 0, true},
        {"MediumEntered", Difficulty::Medium, Enter, -1, 7, 2, false},
        {"HardEntered", Difficulty::Hard, Enter, -1, 7, 2, false},
        {"LeftByPowrot", Difficulty::Medium, LeaveBy<GameExit::Back>, 7, 0, 0, true},
        {"LeftByGlowneMenu", Difficulty::Medium, LeaveBy<GameExit::MainMenu>, 7, 7, 0, false},
        {"Lost", Difficulty::Easy, Lose, 7, 0, 0, true},
        {"LastLevelSolved", Difficulty::Easy,
         [](GameModel& game) { return game.Press(QChar(u'a')); }, 9, 9, 0, false},
        {"Hit", Difficulty::Easy, [](GameModel& game) { return game.Press(QChar(u's')); }, -1, 7, 2,
         false},
        {"Miss", Difficulty::Easy, [](GameModel& game) { return game.Press(QChar(u'q')); }, -1, 7,
         3, false},
        {"WrongWord", Difficulty::Easy, [](GameModel& game) { return game.Guess("lampa"); }, -1, 7,
         2, false},
    };
    for (const HandOverCase& c : cases) {
        SCOPED_TRACE(c.Name);
        GameModel game = StartedOn(c.GameDifficulty, 6);
        GameState position = game.State();
        position.Level = LastLevel;
        position.Points = 7;
        position.Misses = 2;
        game.Restore(position);
        if (c.GameDifficulty == Difficulty::Easy)
            ShowOnBoard(game, "SZ.F.");
        const int gameBefore = game.State().Game;
        const GameOutcome outcome = c.Step(game);
        EXPECT_EQ(outcome.HandOver, c.HandOver);
        if (outcome.HandOver >= 0) {
            EXPECT_EQ(outcome.Game, gameBefore);
        }
        EXPECT_EQ(game.State().Game != gameBefore, c.NewGame);
        EXPECT_EQ(game.State().Points, c.Points);
        EXPECT_EQ(game.State().Misses, c.Misses);
    }
}

// A loss on a player's list gives its word away, so the game goes on to another word rather than
// offer the one the player has just been shown.
TEST(GameModel, LossOnAPlayersListGivesItsWordAwayAndGoesOnToAnother) {
    GameModel game(PolishEasyList());
    game.Start();
    const std::string missed(game.Word());
    const GameOutcome loss = Lose(game);
    ASSERT_EQ(loss.What, GameOutcome::Lost);
    EXPECT_EQ(loss.MissedWord, missed);
    EXPECT_NE(game.Word(), missed);
}

// The completion check, made after every hit, wants every box to show exactly its letter.
TEST(GameModel, BoardShortOfALetterOrInLowerCaseIsNoSolvedWord) {
    for (const char* board : {"SZNU.", ".ZNUR", "SZnUR", "sZNUR"}) {
        SCOPED_TRACE(board);
        GameModel game = StartedOn(Difficulty::Easy, 1);
        ShowOnBoard(game, board);
        const GameState before = game.State();
        const GameOutcome outcome = game.Press(QChar(u'u')); // SZNUR's U, shown already
        EXPECT_FALSE(outcome.Solved);
        EXPECT_EQ(game.State(), before);
    }
}

struct GuessCase {
    const char* Name;
    Difficulty GameDifficulty;
    int Word;
    const char* Board;
    QString Typed;
    GameOutcome::Kind What;
    std::vector<int> Boxes;
    int Gained;
};

// A whole word is the lower-case word exactly, and earns a point for each empty box among the
// first five only; any other text changes nothing at all.
TEST(GameModel, WholeWordIsJudgedExactlyAndScoresTheFirstFiveEmptyBoxes) {
    const GuessCase cases[] = {
        {"Easy, empty board",
         Difficulty::Easy,
         1,
         ".....",
         "sznur",
         GameOutcome::WordRight,
         {1, 2, 3, 4, 5},
         5},
        {"Easy, boxes 2 and 4 shown",
         Difficulty::Easy,
         3,
         ".O.P.",
         "pompa",
         GameOutcome::WordRight,
         {1, 3, 5},
         3},
        {"Medium, empty board",
         Difficulty::Medium,
         1,
         "......",
         "zabawa",
         GameOutcome::WordRight,
         {1, 2, 3, 4, 5, 6},
         5},
        {"Medium, only box 6 empty",
         Difficulty::Medium,
         9,
         "TAPET.",
         "tapeta",
         GameOutcome::WordRight,
         {6},
         0},
        {"Hard, empty board",
         Difficulty::Hard,
         8,
         ".......",
         "fabryka",
         GameOutcome::WordRight,
         {1, 2, 3, 4, 5, 6, 7},
         5},
        {"capitals", Difficulty::Easy, 1, ".Z...", "SZNUR", GameOutcome::WordWrong, {}, 0},
        {"capital first letter",
         Difficulty::Easy,
         1,
         ".....",
         "Sznur",
         GameOutcome::WordWrong,
         {},
         0},
        {"blank before", Difficulty::Easy, 1, ".....", " sznur", GameOutcome::WordWrong, {}, 0},
        {"blank after", Difficulty::Easy, 1, ".....", "sznur ", GameOutcome::WordWrong, {}, 0},
        {"nothing typed", Difficulty::Easy, 1, ".....", "", GameOutcome::WordWrong, {}, 0},
        {"another word", Difficulty::Easy, 1, ".....", "radio", GameOutcome::WordWrong, {}, 0},
    };
    for (const GuessCase& c : cases) {
        SCOPED_TRACE(c.Name);
        GameModel game = StartedOn(c.GameDifficulty, c.Word);
        ShowOnBoard(game, c.Board);
        const GameState before = game.State();
        const GameOutcome outcome = game.Guess(c.Typed);
        EXPECT_EQ(outcome.What, c.What);
        EXPECT_EQ(outcome.Boxes, c.Boxes);
        EXPECT_EQ(outcome.Gained, c.Gained);
        EXPECT_EQ(outcome.Points, c.Gained);
        if (c.What == GameOutcome::WordWrong) {
            EXPECT_FALSE(outcome.Solved);
            EXPECT_EQ(game.State(), before);
        } else {
            EXPECT_TRUE(outcome.Solved);
            EXPECT_EQ(game.State().Level, FirstLevel + 1);
            EXPECT_NE(game.State().CurrentWord, c.Word);
            EXPECT_EQ(Board(game), std::string(game.BoxCount(), '.'));
        }
    }
}

// A game of ten words draws eleven different ones, whatever the generator offers first.
TEST(GameModel, TenSolvedWordsAreElevenDifferentWords) {
    for (Difficulty difficulty : AllDifficulties) {
        const FixedDraws draws(1);
        GameModel game(difficulty);
        game.Start();
        std::set<int> seen = {game.State().CurrentWord};
        for (int solved = 1; solved <= 10; ++solved) {
            ASSERT_TRUE(game.Guess(QString::fromLatin1(game.Word().data(),
                                                       static_cast<qsizetype>(game.Word().size()))
                                       .toLower())
                            .Solved);
            seen.insert(game.State().CurrentWord);
        }
        EXPECT_EQ(seen.size(), 11u);
        EXPECT_EQ(game.State().UsedWords.Count, 11);
        EXPECT_EQ(game.State().Points, 50);
    }
}

// A new game forgets the words used and the points, empties the board and draws; the level is
// the window's to keep.
TEST(GameModel, StartForgetsPointsAndWordsButKeepsTheLevel) {
    GameModel game = StartedOn(Difficulty::Medium, 4);
    GameState position = game.State();
    position.Level = 6;
    position.Points = 9;
    position.Misses = 4;
    position.UsedWords.Numbers = {4, 7, 9};
    position.UsedWords.Count = 3;
    game.Restore(position);
    ShowOnBoard(game, "D.....");
    const FixedDraws draws(7);
    game.Start();
    EXPECT_EQ(game.State().CurrentWord, 7);
    EXPECT_EQ(game.State().UsedWords.Numbers[0], 7);
    EXPECT_EQ(game.State().UsedWords.Count, 1);
    EXPECT_EQ(game.State().Points, 0);
    EXPECT_EQ(game.State().Misses, 0);
    EXPECT_EQ(game.State().Level, 6);
    EXPECT_EQ(Board(game), "......");
}

} // namespace
