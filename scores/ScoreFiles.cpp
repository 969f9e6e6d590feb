#include "scores/ScoreFiles.h"

#include <cstdio>

void WriteHandOff(const QByteArray& pointsText) {
    // A directory the player cannot write to costs the hand-off, nothing else.
    std::FILE* file = std::fopen("www.txt", "wb");
    if (file == nullptr)
        return;
    for (char c : pointsText)
        std::fputc(c, file);
    std::fputc('a', file);
    std::fclose(file);
}
