/*
 * Checks the high-score files of the assets: each is copied into the working folder, compared with
 * the expected bytes, read back through the game's reader and then given a first save.
 */
#include "ScoreFileSupport.h"

#include <QFile>

#include <algorithm>

namespace {

using InitialScores = ScoreFileTest;

// The files the installation puts in place are the only thing a first save can stand on.
TEST_F(InitialScores, HoldThreeAnonymousEntriesThatAFirstSaveCanBeat) {
    for (Difficulty difficulty : AllDifficulties) {
        const QString name = QString::fromLatin1(HighScoreFileName(difficulty));
        ASSERT_TRUE(QFile::copy(WRADOLENKA_ASSETS "/scores/" + name, name)) << name.toStdString();
        // The copy takes over its source's permissions, so a read-only asset would make the save
        // below fail.
        QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner);
        const QByteArray bytes = ReadFile(name);
        // An entry is filler plus nine bytes: the six of Anonim, the 2 that ends the name, the
        // score 0 and the a that ends the score.
        ASSERT_EQ(bytes.size(), 3 * (FillerLength + 9)) << name.toStdString();
        for (int entry = 0; entry < 3; ++entry) {
            const QByteArray filler = bytes.mid(entry * (FillerLength + 9), FillerLength);
            EXPECT_TRUE(std::all_of(filler.begin(), filler.end(),
                                    [](char c) { return c >= '0' && c <= '8'; }));
            EXPECT_EQ(bytes.mid(entry * (FillerLength + 9) + FillerLength, 9), "Anonim20a");
        }
        EXPECT_EQ(ReadHighScores(difficulty),
                  Table({{"Anonim", "0"}, {"Anonim", "0"}, {"Anonim", "0"}}));

        // One point is the least that ranks, since a tie with 0 is not placed.
        WriteFile("www.txt", "1a");
        SaveScore(difficulty, "Pierwszy");
        EXPECT_EQ(ReadHighScores(difficulty),
                  Table({{"Pierwszy", "1"}, {"Anonim", "0"}, {"Anonim", "0"}}));
    }
}

} // namespace
