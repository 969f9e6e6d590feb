#pragma once

#include "common/Difficulty.h"
#include "game/WordTable.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <functional>
#include <string>

// The largest word list read. A million words of five to seven letters, one a line, take about
// 8 MiB; twice that leaves room for comments and Windows line ends, and keeps a file that is no
// word list from filling the memory.
inline constexpr qint64 WordFileLimit = 16 * 1024 * 1024;

// Why a line of a list gives no word.
enum class RefusedWhy {
    NotLetters, // a character other than A to Z and the nine Polish letters: é, a digit, a space
    Length,     // letters only, but not 5, 6 or 7 of them
};

struct RefusedLine {
    int Number = 0; // from 1
    RefusedWhy Why = RefusedWhy::NotLetters;
    QString Text;      // the word as written, without the spaces around it; a long one cut short
    QString Offending; // NotLetters: the first character that is no letter, with its marks
    int Length = 0;    // Length: the letters in the word, each counted once however written
};

// The words a list gives each difficulty, in order of AllDifficulties: upper case, one byte a
// letter as game/Letters.h codes it, each once, packed one after another at the difficulty's
// length, in the order of the Polish alphabet (Ł after L).
struct WordList {
    std::array<std::string, std::size(AllDifficulties)> Words;
    int Refused = 0;
    int Repeated = 0; // lines that gave a word the list already had

    int Count(Difficulty difficulty) const;
};

// Reads a list: one word a line of the letters A to Z and the nine Polish letters; blank lines
// and lines starting with "#" are skipped; spaces around a word, Windows line ends, a UTF-8
// byte-order mark and the case of the letters do not matter, and a letter written with a
// combining mark (z and a dot above) is that letter. Each refused line goes to `refused`, in
// order, by the end of the reading. Text that starts with a UTF-16 byte-order mark (either
// order) is UTF-16; other text that is not UTF-8 is taken as Windows-1250, as the score files
// are, so its Polish letters are read and a refused word shows as it was written.
WordList ParseWordList(QByteArrayView bytes,
                       const std::function<void(const RefusedLine&)>& refused = {});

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
WordFile ReadWordFile(const QString& path,
                      const std::function<void(const RefusedLine&)>& refused = {});

// The words each difficulty plays: the list's, where it has at least FewestWordsToPlay of them;
// elsewhere the difficulty's own table.
AllGameWords PlayWordList(WordList list);
