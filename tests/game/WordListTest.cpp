#include "game/WordList.h"
#include "game/GameModel.h"
#include "game/Letters.h"
#include "toolkit/Runtime.h"

#include "NamedCase.h"
#include "ScratchFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <ostream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

// A left-out line as the test states it, in UTF-8: its number, why, the text shown and what it
// blames (the character, or the count of letters).
struct Refused {
    int Number;
    LeftOutWhy Why;
    std::string Text, Offending;
    int Length;

    bool operator==(const Refused&) const = default;
};

// Every line the list names, of all its groups, in the order of the file.
std::vector<Refused> NamedLines(const WordList& list) {
    std::vector<Refused> lines;
    for (std::size_t group = 0; group < LeftOutGroups; ++group)
        for (const LeftOutLine& line : list.LeftOut[group].Named)
            lines.push_back({line.Number, static_cast<LeftOutWhy>(group), line.Text.toStdString(),
                             line.Offending.toStdString(), line.Letters});
    std::ranges::sort(lines, {}, &Refused::Number);
    return lines;
}

int LeftOutCount(const WordList& list) {
    int count = 0;
    for (const LeftOutGroup& group : list.LeftOut)
        count += group.Count;
    return count;
}

std::ostream& operator<<(std::ostream& os, const Refused& line) {
    return os << "line " << line.Number << " '" << line.Text << "' '" << line.Offending << "' "
              << line.Length;
}

struct ListCase : NamedCase {
    std::string Bytes;
    // The words each difficulty keeps, packed as the list keeps them.
    std::string Easy, Medium, Hard;
    std::vector<Refused> RefusedLines;
    int Repeated;
    TextEncoding Encoding = TextEncoding::Utf8;
};

class WordListRule : public testing::TestWithParam<ListCase> {};

TEST_P(WordListRule, GivesTheWordsAndRefusesTheLines) {
    const ListCase& c = GetParam();
    const WordList list = ParseWordList(c.Bytes, EveryLineNamed);
    EXPECT_EQ(list.Words[0], c.Easy);
    EXPECT_EQ(list.Words[1], c.Medium);
    EXPECT_EQ(list.Words[2], c.Hard);
    EXPECT_EQ(NamedLines(list), c.RefusedLines);
    EXPECT_EQ(LeftOutCount(list), static_cast<int>(c.RefusedLines.size()));
    EXPECT_EQ(list.Repeated, c.Repeated);
    EXPECT_EQ(list.Encoding, c.Encoding);
}

using enum LeftOutWhy;

// Words as the list packs them: upper case, a byte a letter.
std::string Packed(std::u16string_view letters) {
    std::string bytes;
    for (char16_t letter : letters)
        bytes += LetterCode(letter, Alphabet::Polish);
    return bytes;
}

// Text as Notepad saves it as "Unicode": a byte-order mark, then two bytes a character.
std::string Utf16(std::u16string_view text, std::endian order) {
    std::string bytes;
    for (char16_t unit : std::u16string(1, u'\uFEFF') + std::u16string(text)) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += order == std::endian::big ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

const ListCase ListCases[] = {
    {{"LengthsPickTheDifficulty"}, "pompa\nzabawa\nmonitor\n", "POMPA", "ZABAWA", "MONITOR", {}, 0},
    // A list with no word in lower case plays whole, capitals and all.
    {{"SortedUpperCaseWhateverTheCase"}, "Radio\nPoMpA\nLAMPA", "LAMPAPOMPARADIO", "", "", {}, 0},
    {{"CapitalisedListPlaysWhole"}, "Żabka\nKotek\n", Packed(u"KOTEKŻABKA"), "", "", {}, 0},
    // Where words are written in lower case, a capital marks a name or an abbreviation, whatever
    // its length: those of a word's length are left out, the others are told by their length.
    {{"NamesInALowerCaseListLeftOut"},
     "pompa\nToruń\nNSDAP\nradio\nXVIII\nKajetanowi\nPo\nPompa\n",
     "POMPARADIO",
     "",
     "",
     {{2, Name, "Toruń", "", 5},
      {3, Name, "NSDAP", "", 5},
      {5, Name, "XVIII", "", 5},
      {6, TooLong, "Kajetanowi", "", 10},
      {7, TooShort, "Po", "", 2},
      {8, Name, "Pompa", "", 5}},
     0},
    {{"BlankAndCommentLinesSkipped"},
     "\n   \n# ż-ółw 123\n  #kot\npompa\n",
     "POMPA",
     "",
     "",
     {},
     0},
    {{"SpacesAroundAWordIgnored"}, "  pompa \t\n\tradio", "POMPARADIO", "", "", {}, 0},
    {{"WindowsLineEnds"}, "pompa\r\nradio\r\n\r\n", "POMPARADIO", "", "", {}, 0},
    {{"ByteOrderMark"}, "\xEF\xBB\xBFpompa\n", "POMPA", "", "", {}, 0},
    {{"ByteOrderMarkPastTheStartRefused"},
     "pompa\n\xEF\xBB\xBFradio\n",
     "POMPA",
     "",
     "",
     {{2, NotAWord, "\xEF\xBB\xBFradio", "\xEF\xBB\xBF", 0}},
     0},
    {{"RepeatedWordCountsOnce"}, "POMPA\nPompa\n POMPA \nRADIO", "POMPARADIO", "", "", {}, 2},
    {{"PolishLettersInUtf8"},
     "żółwik\npompa\nżabka\n",
     Packed(u"POMPAŻABKA"),
     Packed(u"ŻÓŁWIK"),
     "",
     {},
     0},
    {{"LengthInLettersNotBytes"},
     "żabka\ngęślarz\n",
     Packed(u"ŻABKA"),
     "",
     Packed(u"GĘŚLARZ"),
     {},
     0},
    {{"EveryPolishLetterPackedUpperCase"}, "óśŹżA\nąĆęŁń\n", Packed(u"ĄĆĘŁŃÓŚŹŻA"), "", "", {}, 0},
    {{"SortedInThePolishAlphabet"},
     "żabka\nzupka\nłódka\nlampa\nmamka\n",
     Packed(u"LAMPAŁÓDKAMAMKAZUPKAŻABKA"),
     "",
     "",
     {},
     0},
    {{"Windows1250LettersReadAndRefusedShownAsWritten"},
     "\xBF"
     "abka\n\xBF\xF3\xB3w\xEAk\nfut\xE9r\n",
     Packed(u"ŻABKA"),
     Packed(u"ŻÓŁWĘK"),
     "",
     {{3, NotAWord, "futér", "é", 0}},
     0,
     TextEncoding::Windows1250},
    // Of the Polish letters only Ą Ś Ź ą ś ź tell the code pages apart: each has the byte of a
    // symbol, a control character or another language's letter in the other.
    {{"Iso8859_2LettersRead"},
     "ga\xB3\xB1\xBC\n\xB6wieca\n\xB6ruba\nk\xB1t\n",
     Packed(u"GAŁĄŹŚRUBA"),
     Packed(u"ŚWIECA"),
     "",
     {{4, TooShort, "kąt", "", 3}},
     0,
     TextEncoding::Iso8859_2},
    {{"Windows1250LettersOfTheSameWordsRead"},
     "ga\xB3\xB9\x9F\n\x9Cwieca\n\x9Cruba\nk\xB9t\n",
     Packed(u"GAŁĄŹŚRUBA"),
     Packed(u"ŚWIECA"),
     "",
     {{4, TooShort, "kąt", "", 3}},
     0,
     TextEncoding::Windows1250},
    // Words of Polish letters in UTF-8 are kept until a byte shows the file is not UTF-8.
    {{"NotUtf8FoundLateReadAgainAsWindows1250"},
     "żabka\nkot\n\xBF"
     "abka\n",
     Packed(u"ŻABKA"),
     "",
     "",
     {{1, NotAWord, "Ĺźabka", "Ĺ", 0}, {2, TooShort, "kot", "", 3}},
     0,
     TextEncoding::Iso8859_2},
    {{"Utf16LittleEndianWithByteOrderMark"},
     Utf16(u"żabka\r\npompa\nkot\n", std::endian::little),
     Packed(u"POMPAŻABKA"),
     "",
     "",
     {{3, TooShort, "kot", "", 3}},
     0,
     TextEncoding::Utf16LittleEndian},
    {{"Utf16BigEndianWithByteOrderMark"},
     Utf16(u"żabka\r\npompa\nkot\n", std::endian::big),
     Packed(u"POMPAŻABKA"),
     "",
     "",
     {{3, TooShort, "kot", "", 3}},
     0,
     TextEncoding::Utf16BigEndian},
    {{"CombiningMarkMakesTheLetter"},
     "z\u0307abka\nz\u0307o\u0301\u0142wik\nżabka\nz\u0301dz\u0301b\u0142ami\n",
     Packed(u"ŻABKA"),
     Packed(u"ŻÓŁWIK"),
     "",
     {{4, TooLong, "źdźbłami", "", 8}},
     1},
    {{"OtherLettersWithMarksRefused"},
     "cafés\nŽabka\nüber\nzupe\u0301\nż\u0301abka\n",
     "",
     "",
     "",
     {{1, NotAWord, "cafés", "é", 0},
      {2, NotAWord, "Žabka", "Ž", 0},
      {3, NotAWord, "über", "ü", 0},
      {4, NotAWord, "zupé", "é", 0},
      {5, NotAWord, "ż\u0301abka", "ż\u0301", 0}},
     0},
    {{"DigitHyphenAndInnerSpaceRefused"},
     "radio1\nab-cd\nab cd\nż-1\n",
     "",
     "",
     "",
     {{1, NotAWord, "radio1", "1", 0},
      {2, NotAWord, "ab-cd", "-", 0},
      {3, NotAWord, "ab cd", " ", 0},
      {4, NotAWord, "ż-1", "-", 0}},
     0},
    {{"LengthWithoutBoxesRefused"},
     "kot\n\n#x\nkolorowy\n",
     "",
     "",
     "",
     {{1, TooShort, "kot", "", 3}, {4, TooLong, "kolorowy", "", 8}},
     0},
    {{"LongLineShownCut"},
     std::string(100, 'a') + "\n",
     "",
     "",
     "",
     {{1, TooLong, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa…", "", 100}},
     0},
    {{"LongLineCutBeforeAWholeCharacter"},
     std::string(39, 'a') + "\U0001F600a\n",
     "",
     "",
     "",
     {{1, NotAWord, std::string(39, 'a') + "…", "\U0001F600", 0}},
     0},
    // A letter and its mark stand or fall together.
    {{"LongLineCutBeforeALetterWithItsMark"},
     std::string(39, 'a') + "z\u0307-\n",
     "",
     "",
     "",
     {{1, NotAWord, std::string(39, 'a') + "…", "-", 0}},
     0},
    // The quick reading takes 64 bytes at a time: a letter, a line end or a line may straddle
    // two of those blocks, and a line may end at the last byte of one.
    {{"LettersAndLineEndsAcrossSixtyFourBytes"},
     std::string(63, 'a') + "ą\n" + std::string(61, 'b') + "\r\n" + std::string(62, 'c') +
         "\ndzięcioły\n" + std::string(60, 'e') + "\n",
     "",
     "",
     "",
     {{1, TooLong, std::string(40, 'a') + "…", "", 64},
      {2, TooLong, std::string(40, 'b') + "…", "", 61},
      {3, TooLong, std::string(40, 'c') + "…", "", 62},
      {4, TooLong, "dzięcioły", "", 9},
      {5, TooLong, std::string(40, 'e') + "…", "", 60}},
     0},
    {{"RefusedCharactersAcrossSixtyFourBytes"},
     std::string(63, 'a') + "é\n" + std::string(61, 'b') + "\rb\nkot\n" + std::string(60, 'e') +
         "\n",
     "",
     "",
     "",
     {{1, NotAWord, std::string(40, 'a') + "…", "é", 0},
      {2, NotAWord, std::string(40, 'b') + "…", "\r", 0},
      {3, TooShort, "kot", "", 3},
      {4, TooLong, std::string(40, 'e') + "…", "", 60}},
     0},
    // Copied from a web page, or typed with an invisible character.
    {{"NoBreakSpacesAroundAWordTrimmed"},
     "\u00A0łania\u00A0\n\u202Fpompa\u2007\r\n",
     Packed(u"ŁANIAPOMPA"),
     "",
     "",
     {},
     0},
    {{"InvisibleCharactersInsideRefused"},
     "ko\u200Btek\nab\tcd\nab\u00A0cd\n\uFEFFradio\n",
     "",
     "",
     "",
     {{1, NotAWord, "ko\u200Btek", "\u200B", 0},
      {2, NotAWord, "ab\tcd", "\t", 0},
      {3, NotAWord, "ab\u00A0cd", "\u00A0", 0},
      {4, NotAWord, "\uFEFFradio", "\uFEFF", 0}},
     0},
    // A list as a teacher writes it: a title, words of every length, two words on a line.
    {{"TeachersListEveryLineNamed"},
     "Zwierzęta:\nkot\nbiały miś\nping-pong\nkrokodyl\nżyrafa\nosioł\n",
     Packed(u"OSIOŁ"),
     Packed(u"ŻYRAFA"),
     "",
     {{1, NotAWord, "Zwierzęta:", ":", 0},
      {2, TooShort, "kot", "", 3},
      {3, NotAWord, "biały miś", " ", 0},
      {4, NotAWord, "ping-pong", "-", 0},
      {5, TooLong, "krokodyl", "", 8}},
     0},
    // The last line ends the bytes: nothing may be read past them.
    {{"LastLineWithoutNewline"}, "pompa\nkot", "POMPA", "", "", {{2, TooShort, "kot", "", 3}}, 0},
    {{"NoWordsAtAll"}, "", "", "", "", {}, 0},
};

INSTANTIATE_TEST_SUITE_P(WordList, WordListRule, testing::ValuesIn(ListCases), CaseName());

// A left-out line shows as written: when a late line shows the file is not UTF-8, every line
// named before it is named again, once, in the encoding the whole file has.
TEST(WordList, ManyRefusedLinesAreToldInTheFilesEncoding) {
    constexpr int Lines = 3000;
    std::string utf8;
    for (int i = 0; i < Lines; ++i)
        utf8 += "caf\xC3\xA9\n";
    for (const auto& [bytes, text, offending] :
         {std::tuple{utf8, "café", "é"}, std::tuple{utf8 + "\xAF"
                                                           "abka\n",
                                                    "cafĂ©", "Ă"}}) {
        const WordList list = ParseWordList(bytes, EveryLineNamed);
        const std::vector<Refused> refused = NamedLines(list);
        ASSERT_EQ(refused.size(), static_cast<size_t>(Lines)) << text;
        for (int i = 0; i < Lines; ++i)
            ASSERT_EQ(refused[i], (Refused{i + 1, NotAWord, text, offending, 0}));
        EXPECT_EQ(list.Words[0], bytes.size() > utf8.size() ? Packed(u"ŻABKA") : "");
    }
}

// A list of many faults names the first lines of each group, as many as asked, and counts
// them all.
TEST(WordList, EachGroupCountsEveryLineAndNamesItsFirst) {
    constexpr int Rounds = 25;
    std::string bytes = "pompa\n";
    for (int i = 0; i < Rounds; ++i)
        bytes += "ab-cd\nkot\nkrokodyl\nRadom\n";
    for (const int named : {3, LinesNamedByDefault, EveryLineNamed}) {
        const WordList list = ParseWordList(bytes, named);
        EXPECT_EQ(list.Words[0], "POMPA");
        for (std::size_t group = 0; group < LeftOutGroups; ++group) {
            const LeftOutGroup& lines = list.Group(static_cast<LeftOutWhy>(group));
            EXPECT_EQ(lines.Count, Rounds) << group;
            ASSERT_EQ(std::ssize(lines.Named), named == EveryLineNamed ? Rounds : named) << group;
            for (int i = 0; i < std::ssize(lines.Named); ++i)
                EXPECT_EQ(lines.Named[i].Number, 2 + 4 * i + static_cast<int>(group)) << group;
        }
    }
}

// A list whose line ends were lost is one long line; its reading takes time in proportion to
// it, whatever it holds (run under a time limit of its own).
TEST(WordListLongLine, IsReadToItsEnd) {
    constexpr int Repeats = 1 << 19;
    std::string marked = "\u0301";
    std::string letters, lettersWithMarks;
    for (int i = 0; i < Repeats; ++i) {
        marked += "ab";
        letters += "ab";
        lettersWithMarks += "z\u0307";
    }
    const WordList fromMark = ParseWordList(marked + "\npompa\n");
    EXPECT_EQ(fromMark.Words[0], "POMPA");
    ASSERT_EQ(fromMark.Group(LeftOutWhy::NotAWord).Named.size(), 1u);
    EXPECT_EQ(fromMark.Group(LeftOutWhy::NotAWord).Named[0].Offending, QStringLiteral("\u0301"));

    for (const auto& [line, count] :
         {std::pair{letters, 2 * Repeats}, std::pair{lettersWithMarks, Repeats}}) {
        const WordList list = ParseWordList(line + " \t\r\npompa");
        EXPECT_EQ(list.Words[0], "POMPA");
        const LeftOutGroup& tooLong = list.Group(LeftOutWhy::TooLong);
        ASSERT_EQ(tooLong.Named.size(), 1u);
        EXPECT_EQ(tooLong.Named[0].Letters, count);
        EXPECT_TRUE(tooLong.Named[0].Text.endsWith(QStringLiteral("…")));
    }
}

// A file that is no list is refused before its words are read, and never waited on.
struct FileCase : NamedCase {
    void (*Make)(const char* path);
    WordFileProblem Problem;
};

void Write(const char* path, const QByteArray& bytes) {
    QFile file(QString::fromLatin1(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const FileCase FileCases[] = {
    {{"Good"}, [](const char* path) { Write(path, "pompa\n"); }, WordFileProblem::None},
    {{"Missing"}, [](const char*) {}, WordFileProblem::Missing},
    {{"Folder"},
     [](const char* path) { ASSERT_EQ(mkdir(path, 0700), 0); },
     WordFileProblem::Folder},
    {{"Fifo"},
     [](const char* path) { ASSERT_EQ(mkfifo(path, 0600), 0); },
     WordFileProblem::NotAFile},
    {{"Device"},
     [](const char* path) { ASSERT_EQ(symlink("/dev/zero", path), 0); },
     WordFileProblem::NotAFile},
    {{"TooLarge"},
     [](const char* path) {
         Write(path, "pompa\n");
         ASSERT_EQ(truncate(path, WordFileLimit + 1), 0);
     },
     WordFileProblem::TooLarge},
    {{"Binary"},
     [](const char* path) { Write(path, QByteArray("pompa\n\0radio\n", 13)); },
     WordFileProblem::Binary},
    // Found not to be UTF-8 only past its first piece, the file is read again from its start.
    {{"NotUtf8ReadAgainFromItsStart"},
     [](const char* path) { Write(path, "pompa\n" + QByteArray(1 << 20, 'a') + "\nk\xB1t\n"); },
     WordFileProblem::None},
    {{"NulPastANotUtf8Byte"},
     [](const char* path) { Write(path, QByteArray("pompa\nk\xB1t\n\0\n", 13)); },
     WordFileProblem::Binary},
    {{"Utf16WithByteOrderMark"},
     [](const char* path) {
         const std::string bytes = Utf16(u"pompa\n", std::endian::little);
         Write(path, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
     },
     WordFileProblem::None},
    {{"Utf16WithoutByteOrderMarkIsBinary"},
     [](const char* path) { Write(path, QByteArray("p\0o\0m\0p\0a\0\n\0", 12)); },
     WordFileProblem::Binary},
    {{"Utf16NulCharacterIsBinary"},
     [](const char* path) { Write(path, QByteArray("\xFF\xFEp\0\0\0\n\0", 8)); },
     WordFileProblem::Binary},
};

class WordFileRule : public testing::TestWithParam<FileCase> {};

TEST_P(WordFileRule, IsReadOrRefusedWhole) {
    const ScratchFolder folder;
    ASSERT_TRUE(folder.Entered());
    GetParam().Make("slowa.txt");
    const WordFile file = ReadWordFile(QStringLiteral("slowa.txt"));
    EXPECT_EQ(file.Problem, GetParam().Problem);
    EXPECT_EQ(file.Words.Words[0], GetParam().Problem == WordFileProblem::None ? "POMPA" : "");
}

INSTANTIATE_TEST_SUITE_P(WordFile, WordFileRule, testing::ValuesIn(FileCases), CaseName());

TEST(WordFile, UnreadableFileIsToldWithItsError) {
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser reads files without read permission";
    const ScratchFolder folder;
    ASSERT_TRUE(folder.Entered());
    Write("slowa.txt", "pompa\n");
    ASSERT_EQ(chmod("slowa.txt", 0), 0);
    const WordFile file = ReadWordFile(QStringLiteral("slowa.txt"));
    EXPECT_EQ(file.Problem, WordFileProblem::Unreadable);
    EXPECT_EQ(file.Error, EACCES);
}

// Twelve words over the letters A to E: typing those five letters solves any of them.
std::string TwelveEasyWords() {
    std::string bytes;
    std::string word = "abcde";
    for (int i = 0; i < FewestWordsToPlay; ++i) {
        bytes += word + "\n";
        std::next_permutation(word.begin(), word.end());
    }
    return bytes;
}

// A list plays where it gives a difficulty twelve words; the difficulty's own table plays
// elsewhere.
TEST(PlayedList, ADifficultyPlaysAListOfTwelveAndKeepsItsTableWithFewer) {
    std::string eleven = TwelveEasyWords();
    eleven.erase(eleven.rfind("\n", eleven.size() - 2) + 1);
    const AllGameWords fewer = PlayWordList(ParseWordList(eleven + "zabawa\n"));
    for (const GameWords& words : fewer)
        EXPECT_FALSE(words.IsPlayersList());
    EXPECT_EQ(fewer[0].Count(), WordsPerTable);
    EXPECT_EQ(fewer[0].Word(1), "SZNUR");

    const AllGameWords twelve = PlayWordList(ParseWordList(TwelveEasyWords()));
    EXPECT_TRUE(twelve[0].IsPlayersList());
    EXPECT_FALSE(twelve[1].IsPlayersList());
    EXPECT_EQ(twelve[0].Count(), FewestWordsToPlay);
    EXPECT_EQ(twelve[0].Word(1), "ABCDE");
    EXPECT_EQ(twelve[0].Word(12), "ACEDB");
    EXPECT_EQ(twelve[0].Word(13), "ABCDE"); // outside the list: the stand-in
    EXPECT_EQ(twelve[1].Word(26), "KLAMKA");
}

TEST(PlayedList, AGameIsPlayedOnTheList) {
    GameModel game(PlayWordList(ParseWordList(TwelveEasyWords()))[0]);
    game.Start();
    const std::string first(game.Word());
    GameOutcome outcome;
    for (QChar key : QStringLiteral("abcde"))
        outcome = game.Press(key);
    EXPECT_TRUE(outcome.Solved);
    EXPECT_EQ(outcome.SolvedWord, first);
    EXPECT_EQ(outcome.Points, 5);
    EXPECT_NE(game.Word(), first);
}

} // namespace
