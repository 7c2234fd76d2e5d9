/*
 * Checks how a kind and a suit letter pick an embedded drawing: which kinds are aliases, which
 * letters pick nothing, and whether each blob found unpacks to a complete document. Select returns
 * pointer and count together, so two selections are the same when they share an address, without
 * comparing contents.
 */
#include "artwork/select_artwork.h"

#include <gtest/gtest.h>

#include <string>

#include "graphics/ppmd/decompress_artwork.h"

namespace quen {
namespace {

struct Selection {
  const uint8_t* bytes;
  int32_t count;
};

Selection Select(int32_t kind, uint8_t letter) {
  int32_t count = 12345;  // must be overwritten, also when there is no blob
  const uint8_t* bytes = SelectArtwork(kind, letter, &count);
  return {bytes, count};
}

constexpr uint8_t kLetters[] = {'c', 'd', 'h', 's'};

TEST(SelectArtwork, CourtKindsByRankOrLetterAndTheSuitSymbolForAnythingElse) {
  struct Alias {
    int32_t kind, same_as;
  };
  // 0x10A is 256 + 10 and -246 is -256 + 10, so both have the low byte 10. In the same way 0x101
  // comes down to 1, the suit symbol.
  const Alias aliases[] = {{74, 10},    {81, 11},   {75, 12},  // the letters J, Q, K
                           {0x10A, 10}, {-246, 10},            // only the low byte counts
                           {0, 1},      {13, 1},    {'A', 1}, {0x101, 1}};
  for (uint8_t letter : kLetters) {
    for (const Alias& a : aliases) {
      SCOPED_TRACE(testing::Message() << a.kind << " " << letter);
      Selection got = Select(a.kind, letter), expected = Select(a.same_as, letter);
      EXPECT_EQ(got.bytes, expected.bytes);
      EXPECT_EQ(got.count, expected.count);
    }
    // A court picture not drawn yet selects nothing rather than the suit symbol.
    for (int32_t court : {10, 11, 12}) EXPECT_NE(Select(court, letter).bytes, Select(1, letter).bytes);
    Selection symbol = Select(1, letter);
    EXPECT_NE(symbol.bytes, nullptr);
    EXPECT_GT(symbol.count, 0);
  }
}

TEST(SelectArtwork, AnUnknownSuitLetterSelectsNothing) {
  // The whole byte has to match: a capital letter is refused, and so is 'c' + 128, which would
  // pass if the top bit were dropped.
  for (uint8_t letter : {uint8_t{'x'}, uint8_t{'C'}, uint8_t{0}, uint8_t{'c' + 128}}) {
    for (int32_t kind : {1, 10, 74}) {
      Selection got = Select(kind, letter);
      EXPECT_EQ(got.bytes, nullptr);
      EXPECT_EQ(got.count, 0);
    }
  }
}

TEST(SelectArtwork, EveryEmbeddedBlobIsACompleteSvgDocument) {
  for (int32_t kind : {1, 10, 11, 12}) {
    for (uint8_t letter : kLetters) {
      Selection blob = Select(kind, letter);
      // A drawing that is absent is passed over here; the first test demands only the suit
      // symbols.
      if (!blob.bytes) continue;
      SCOPED_TRACE(testing::Message() << kind << " " << letter);
      ArtworkText text = DecompressArtwork(blob.bytes, static_cast<uint32_t>(blob.count));
      std::string svg(text.text.get(), text.length);
      while (!svg.empty() && std::isspace(static_cast<unsigned char>(svg.back()))) svg.pop_back();
      // Searching backwards from position 0 can match only at the start, so this is a prefix test.
      EXPECT_EQ(svg.rfind("<svg", 0), 0u);
      EXPECT_TRUE(svg.ends_with("</svg>"));
    }
  }
}

}  // namespace
}  // namespace quen
