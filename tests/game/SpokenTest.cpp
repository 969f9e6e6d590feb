/*
 * Checks the Polish sentences that tell what happens in a game, first as the phrase functions
 * build them, then as a game window says them. The phrase cases open no window: each pairs a built
 * sentence with the literal it must equal. The other tests type keys into a game and read the list
 * Announced, so a sentence said twice, left out or out of turn fails as surely as a wrong one.
 */
#include "GameSupport.h"
#include "PolishWords.h"

#include "game/GameWindow.h"
#include "game/LostWindow.h"
#include "game/Spoken.h"

namespace {

struct PhraseCase : NamedCase {
    QString Phrase;
    QString Expected;
};

class Phrases : public testing::TestWithParam<PhraseCase> {};

TEST_P(Phrases, ReadAsTheBoardDoes) {
    EXPECT_EQ(GetParam().Phrase, GetParam().Expected);
}

// Letters and words go in as one-byte codes and must come out as readable text; ą, given in lower
// case, is told as Ą.
const PhraseCase PhraseCases[] = {
    {"HitInOneBox", HitPhrase('A', {2}, 1), "A: kratka 2. Punkty: 1."},
    {"HitInTwoBoxes", HitPhrase('P', {1, 4}, 12), "P: kratki 1 i 4. Punkty: 12."},
    {"HitInThreeBoxes", HitPhrase('O', {1, 3, 7}, 3), "O: kratki 1, 3 i 7. Punkty: 3."},
    {"Miss", MissPhrase('Q', 3, 11), "Q: pudło. Błędy: 3 z 11."},
    {"SolvedWord", SolvedPhrase("LAMPA", 5, 2), "Hasło LAMPA odgadnięte. Punkty: 5. Poziom: 2."},
    {"PolishHitAsWritten", HitPhrase(LetterCode(u'Ż', Alphabet::Polish), {1}, 1),
     "Ż: kratka 1. Punkty: 1."},
    {"PolishMissAsWritten", MissPhrase(LetterCode(u'ą', Alphabet::Polish), 1, 11),
     "Ą: pudło. Błędy: 1 z 11."},
    {"PolishWordAsWritten", SolvedPhrase(Packed(u"ŻÓŁTY"), 5, 2),
     "Hasło ŻÓŁTY odgadnięte. Punkty: 5. Poziom: 2."},
    {"GallowsCaption", MissesPhrase(0, 11), "Błędy: 0 z 11"},
    {"BoardWithEmptyBoxes", BoardPhrase({"A", "", "A"}, 1, 11, 2, 10),
     "Kratki: A, pusta, A. Błędy: 1 z 11. Punkty: 2. Poziom: 10."},
};

INSTANTIATE_TEST_SUITE_P(Game, Phrases, testing::ValuesIn(PhraseCases), CaseName());

// Each key is told once, by what it did: the hit, the miss, the word it completed; the lost
// window tells the loss.
using Announcements = ProgramFixture;

// Seven keys give six sentences: the 3 adds none, and the last a gives the sentence for the solved
// word in place of one for a hit in box 5.
TEST_F(Announcements, EachKeySaysWhatItDidOnce) {
    TGameWindow* game = OpenGame(Difficulty::Easy);
    StartWithWord(game, 3); // POMPA
    Announced.clear();
    Type(game, "p");
    Type(game, "q");
    Type(game, "p"); // shown already: told again, for no points
    Type(game, "3"); // no guess at all
    Type(game, "oma");
    EXPECT_EQ(Announced, QStringList({"P: kratki 1 i 4. Punkty: 2.", "Q: pudło. Błędy: 1 z 11.",
                                      "P: kratki 1 i 4. Punkty: 2.", "O: kratka 2. Punkty: 3.",
                                      "M: kratka 3. Punkty: 4.",
                                      "Hasło POMPA odgadnięte. Punkty: 5. Poziom: 2."}));
}

TEST_F(Announcements, TheLosingMissIsLeftToTheLostWindow) {
    TGameWindow* game = OpenGame(Difficulty::Hard);
    Type(game, QString(11, 'q'));
    // Stops the test here if the count is off, since back() needs a list that is not empty.
    ASSERT_EQ(Announced.size(), 11);
    EXPECT_EQ(Announced.back(), "Q: pudło. Błędy: 11 z 11.");
    Type(game, "q");
    ASSERT_TRUE(WindowsOf(Difficulty::Hard).Lost->isVisible());
    // The twelfth q brings no twelfth sentence, though the lost window is showing by now.
    EXPECT_EQ(Announced.size(), 11);
}

} // namespace
