#pragma once

#include "game/WordList.h"

#include <QByteArrayView>

#include <optional>

// A list's bytes, from its start, in pieces of at most this many: enough that a piece costs a
// single system call, few enough that they stay in the processor's cache while they are read.
inline constexpr qsizetype ListPieceSize = 256 * 1024;

class ListBytes {
public:
    virtual ~ListBytes() = default;
    // The next piece, empty past the end; nothing when the bytes could not be read.
    virtual std::optional<QByteArrayView> Next() = 0;
    // Back to the first byte, for a list found to be in another encoding than first taken.
    virtual bool Rewind() = 0;
};

enum class ListEnd { Read, Unreadable, Nul };

// Reads the list, in the encoding its bytes show; with `nulEnds`, a NUL character ends the
// reading (a file that holds one is no text).
ListEnd ReadList(ListBytes& bytes, int linesNamed, bool nulEnds, WordList& list);
