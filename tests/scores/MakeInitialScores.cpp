// Writes the high-score files a fresh installation starts with: three anonymous entries of no
// points in each, written by the game's own writer so that they are exactly what it reads.
// Usage: initial_scores DIRECTORY

#include "scores/ScoreFiles.h"
#include "toolkit/Runtime.h"

#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: initial_scores DIRECTORY\n");
        return 2;
    }
    Runtime::Seed(static_cast<unsigned>(Runtime::CalendarSeconds()));
    const ScoreEntry anonymous{"Anonim", "0"};
    for (Difficulty difficulty : AllDifficulties) {
        // The writer only ever updates a file in place; the empty file is the installation's.
        QFile file(QString::fromLatin1(HighScoreFileName(difficulty)));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        file.close();
        WriteHighScores(difficulty, {anonymous, anonymous, anonymous});
    }
    return 0;
}
