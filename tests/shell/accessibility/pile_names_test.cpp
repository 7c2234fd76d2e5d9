// Pile names as screen readers hear them, from the archive the build packed.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/klondike_game.h"
#include "game/options.h"
#include "i18n/archive_loader.h"
#include "i18n/text_lookup.h"
#include "shell/accessibility/pile_names.h"
#include "tests/support/headless_klondike.h"

namespace {

// SetUp loads the archive before the tests call PileName, which needs its texts. A fatal assertion
// there skips the test body, but TearDown still runs and resets the language state, so a language
// chosen in one test can't leak into the next.
class PileNamesTest : public testing::Test {
 protected:
  void SetUp() override {
    // Binary mode matters because the archive is raw bytes, which Windows text mode would alter. A
    // file that can't be opened gives an empty vector, not an error at this point.
    std::ifstream file(std::string(QUEN_GENERATED_DIR) + "/quenlore_archive.bin", std::ios::binary);
    const std::vector<uint8_t> framed{std::istreambuf_iterator<char>(file), {}};
    ASSERT_TRUE(LoadArchiveFromFile(framed, TheArchive()));
    StartHeadlessTable(kDefaultOptions);
    // The last argument counts face-down cards from the bottom: with 2 of 3 down, the Seven of
    // Hearts stays visible. Index 2 is spoken as "Tableau 3", because names count from one.
    LayPile(*game.tableau[2], {CardOf(13, kClubs), CardOf(4, kClubs), CardOf(7, kHearts)}, 2);
    LayPile(*game.tableau[6], {CardOf(5, kSpades), CardOf(11, kDiamonds)}, 2);  // top card face down
    LayPile(*game.stock, {CardOf(1, kClubs), CardOf(2, kClubs), CardOf(3, kClubs)});
    LayFoundation(1, kSpades, 1);
    LayWaste({CardOf(10, kDiamonds), CardOf(12, kClubs)});
  }
  void TearDown() override {
    EndHeadlessKlondike();
    ResetLanguageState();
  }
};

// Turns a pile number into its region by subtracting the group's first number, so 12 gives
// tableau[2] and 5 gives foundations[1]. There is no range check: 2 or 3 would give a negative
// foundation index.
CardRegion& PileOf(int which) {
  if (which == 0) return *game.stock;
  if (which == 1) return *game.waste;
  if (which < 10) return *game.foundations[which - 4];
  return *game.tableau[which - 10];
}

TEST_F(PileNamesTest, NamesTellTheTopCardAndTheFaceDownCardsInTwoLanguages) {
  const struct {
    int pile;  // 0 stock, 1 waste, 4 .. 7 foundations, 10 .. 16 tableau
    const char16_t* english;
    const char16_t* german;
  } cases[] = {
      {12, u"Tableau 3: Seven of Hearts on top, 2 cards face down",
       u"Spielfeldstapel 3: Herz Sieben oben, 2 Karten verdeckt"},
      {16, u"Tableau 7: 2 cards face down", u"Spielfeldstapel 7: 2 Karten verdeckt"},
      {10, u"Tableau 1: empty", u"Spielfeldstapel 1: leer"},
      {0, u"Stock: 3 cards face down", u"Talon: 3 Karten verdeckt"},
      {1, u"Waste: Queen of Clubs on top", u"Abwurf: Kreuz Dame oben"},
      {5, u"Foundation 2: Ace of Spades on top", u"Ablagestapel 2: Pik Ass oben"},
      {4, u"Foundation 1: empty", u"Ablagestapel 1: leer"},
  };
  // The language is switched before each PileName call on the same pile, so both names must come
  // from the language current at that moment.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pile);
    currentLanguage = kEnglishSlot;
    EXPECT_EQ(PileName(PileOf(c.pile)), c.english);
    currentLanguage = kGermanSlot;
    EXPECT_EQ(PileName(PileOf(c.pile)), c.german);
  }
}

// Lays tableau[1] afresh with one hidden card under the Ten of Spades, to catch a plural form used
// for a count of 1.
TEST_F(PileNamesTest, OneFaceDownCardIsSingular) {
  LayPile(*game.tableau[1], {CardOf(2, kDiamonds), CardOf(10, kSpades)}, 1);
  currentLanguage = kEnglishSlot;
  EXPECT_EQ(PileName(*game.tableau[1]), u"Tableau 2: Ten of Spades on top, 1 card face down");
}

}  // namespace
