#pragma once

#include "common/Difficulty.h"
#include "game/WordTable.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// The largest list read: a regular file up to this size is read as a stream, so the memory it
// takes grows with the words kept, not with the file. Past it, a file is surely no word list.
inline constexpr qint64 WordFileLimit = qint64{1} << 30;

// How a list's bytes were read.
enum class TextEncoding { Utf8, Utf16LittleEndian, Utf16BigEndian, Windows1250, Iso8859_2 };

// Why a line gives no word, in the order a report tells the groups. Blank lines and comments
// ("#...") are skipped, not left out.
enum class LeftOutWhy {
    NotAWord, // a character other than a letter (é, a digit, a hyphen, a space inside, a tab)
    TooShort, // letters only, fewer than 5
    TooLong,  // letters only, more than 7
    Name,     // 5 to 7 letters with a capital among them, in a list that holds a word written
              // in lower case: a name or an abbreviation
};
inline constexpr std::size_t LeftOutGroups = 4;

struct LeftOutLine {
    int Number = 0;    // from 1
    QString Text;      // as written, without the spaces around it; a long line cut between
                       // letters (never inside a character or between a letter and its mark),
                       // ending in "…"
    QString Offending; // NotAWord: the first character that is no letter, with its marks
    int Letters = 0;   // TooShort, TooLong: the letters in the word
};

struct LeftOutGroup {
    int Count = 0;                  // every line of the group
    std::vector<LeftOutLine> Named; // its first lines, in order, as many as the reading names
};

// How many lines of each group a reading names; the rest are only counted.
inline constexpr int LinesNamedByDefault = 10;
inline constexpr int EveryLineNamed = -1;

// The words a list gives each difficulty, in order of AllDifficulties: upper case, one byte a
// letter as game/Letters.h codes it, each once, packed one after another at the difficulty's
// length, in the order of the Polish alphabet (Ł after L). Then what was left out, by group.
struct WordList {
    std::array<std::string, std::size(AllDifficulties)> Words;
    TextEncoding Encoding = TextEncoding::Utf8;
    std::array<LeftOutGroup, LeftOutGroups> LeftOut; // by LeftOutWhy
    int Repeated = 0;                                // lines that gave a word the list already had

    int Count(Difficulty difficulty) const;
    const LeftOutGroup& Group(LeftOutWhy why) const;
};

// Reads a list: one word a line of the letters A to Z and the nine Polish letters; blank lines
// and lines starting with "#" are skipped; spaces around a word, Windows line ends, a UTF-8
// byte-order mark and the case of the letters do not matter, and a letter written with a
// combining mark (z and a dot above) is that letter. Each group of left-out lines names its
// first `linesNamed` lines (EveryLineNamed: all). Text that starts with a UTF-16 byte-order mark
// (either order) is UTF-16; other text that is not UTF-8 is Windows-1250 or ISO-8859-2, as its
// bytes show, so its Polish letters are read and a left-out line shows as it was written.
WordList ParseWordList(QByteArrayView bytes, int linesNamed = LinesNamedByDefault);

// What keeps a file from being read as a list at all.
enum class WordFileProblem { None, Missing, Folder, NotAFile, Unreadable, TooLarge, Binary };

struct WordFile {
    WordFileProblem Problem = WordFileProblem::None;
    int Error = 0; // Unreadable: the system's error number
    WordList Words;
};

// Reads the file at `path` as a list. Never waits on a FIFO or a device: anything but a plain
// file is refused before a byte is read. A NUL character makes the file binary: a NUL byte, or
// in UTF-16 a NUL unit.
WordFile ReadWordFile(const QString& path, int linesNamed = LinesNamedByDefault);
