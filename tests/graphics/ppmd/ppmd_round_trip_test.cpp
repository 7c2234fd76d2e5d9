/*
 * Encodes texts in memory, decodes the result with the same parameters and expects the same bytes
 * back. DecodeAll drives the decoder and also reports how often it restarted, which tells whether
 * a case really reached the memory limit it was chosen for. Two further tests cover what equality
 * of the texts cannot: that long repeats are found and cost little, and that the encoded bytes
 * match a fixed stream.
 */
#include <gtest/gtest.h>

#include <string>

#include "graphics/ppmd/ppmd_decoder.h"
#include "tests/graphics/ppmd/ppmd_test_texts.h"
#include "tools/ppmd/ppmd_encoder.h"

namespace quen::ppmd {
namespace {

// Decodes in small pieces, as a caller with a short buffer would.
std::vector<uint8_t> DecodeAll(const std::vector<uint8_t>& stream, const PpmdParameters& parameters,
                               unsigned* restarts) {
  PpmdDecoder decoder;
  // EXPECT and not ASSERT, because the fatal macros return without a value and this function
  // returns a vector.
  EXPECT_TRUE(decoder.Start(stream.data(), stream.size(), parameters));
  std::vector<uint8_t> text;
  uint8_t piece[4096];
  while (!decoder.finished()) {
    // A call may fill less than the whole piece, so only the first n bytes are appended, and
    // finished() alone ends the loop.
    size_t n = decoder.Decode(piece, sizeof piece);
    text.insert(text.end(), piece, piece + n);
  }
  // The loop ends on finished(), which by itself is no proof of a good end, so that is checked
  // separately.
  EXPECT_TRUE(decoder.ended_cleanly());
  *restarts = decoder.restarts();
  return text;
}

std::vector<uint8_t> Repeated(const std::vector<uint8_t>& piece, int times) {
  std::vector<uint8_t> text;
  for (int i = 0; i < times; ++i) text.insert(text.end(), piece.begin(), piece.end());
  return text;
}

struct RoundTripCase {
  const char* name;
  std::vector<uint8_t> text;
  PpmdParameters parameters;
  // Compared with restarts > 0 in both directions: a case marked false fails if the model restarts
  // even once.
  bool memory_runs_out;
};

constexpr PpmdParameters kArtwork{};
// 128u << 10 is 131072, small enough for the three cases that use it to restart the model, while
// the texts under kArtwork must decode without a restart.
constexpr PpmdParameters kSmallModel{10, 128u << 10};

TEST(PpmdRoundTrip, TextsOfManyShapesComeBackUnchanged) {
  // The short period is 64 random bytes below 26, repeated 12 times to 768 bytes. The cases that
  // run out of memory differ in how predictable their text is: markup, all byte values, and four
  // values only.
  const RoundTripCase cases[] = {
      {"empty", {}, kArtwork, false},
      {"one byte", {'<'}, kArtwork, false},
      {"every byte value", RandomBytes(3000, 7), kArtwork, false},
      {"one byte repeated", std::vector<uint8_t>(200000, 'x'), kArtwork, false},
      {"short period", Repeated(RandomBytes(64, 3, 26), 12), kArtwork, false},
      {"svg text", SvgLikeText(120000, 1), kArtwork, false},
      {"random bytes", RandomBytes(150000, 2), kArtwork, false},
      {"svg text, memory runs out", SvgLikeText(120000, 4), kSmallModel, true},
      {"random bytes, memory runs out", RandomBytes(80000, 5), kSmallModel, true},
      {"four letters, memory runs out", RandomBytes(150000, 6, 4), kSmallModel, true},
  };
  for (const RoundTripCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t>& text = c.text;
    std::vector<uint8_t> stream;
    ASSERT_TRUE(PpmdEncode(text.data(), text.size(), c.parameters, &stream));
    unsigned restarts = 0;
    // DecodeAll must run before the next check, since it is what sets restarts.
    EXPECT_EQ(DecodeAll(stream, c.parameters, &restarts), text);
    EXPECT_EQ(restarts > 0, c.memory_runs_out);
  }
}

TEST(PpmdRoundTrip, RepeatsOfALongTextCostNextToNothing) {
  std::vector<uint8_t> once = SvgLikeText(20000, 9), four_times = Repeated(once, 4);
  std::vector<uint8_t> a, b;
  ASSERT_TRUE(PpmdEncode(once.data(), once.size(), kArtwork, &a));
  ASSERT_TRUE(PpmdEncode(four_times.data(), four_times.size(), kArtwork, &b));
  // Three further copies, 60000 bytes of text, may add less than a tenth to the stream. If one
  // copy takes 1000 bytes, four must take fewer than 1100.
  EXPECT_LT(b.size(), a.size() + a.size() / 10);
}

// A stream of the published model (order 10, 10 MiB, end mark), made by another coder: encoder and
// decoder share this model, so round trips alone cannot show a change to it.
TEST(PpmdRoundTrip, KnownStreamOfTheModel) {
  // Long enough that every entry of the initial tables and the initial run length is used.
  const std::string text = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
<rect x="1" y="1" width="8" height="8" fill="#c00"/>
<rect x="2" y="2" width="6" height="6" fill="#c00"/>
<rect x="3" y="3" width="4" height="4" fill="#c00"/>
<path d="M1 1L9 9M9 1L1 9" stroke="#000" stroke-width="0.5"/>
<rect x="2" y="2" width="6" height="6" fill="#c00"/>
<rect x="2" y="2" width="6" height="6" fill="#c00"/>
</svg>
<text x="5" y="5">The quick brown fox jumps over the lazy dog. Pack my box with five dozen liquor jugs.</text>
<text x="5" y="7">The quick brown fox jumps over the lazy dog. Pack my box with five dozen liquor jugs.</text>
)";
  const std::vector<uint8_t> known = {
      0x3C, 0x38, 0xF7, 0x02, 0x79, 0x1C, 0x30, 0x66, 0x9C, 0x65, 0x10, 0x01, 0x4B, 0xDA, 0x1C, 0xE1, 0x97, 0x8E, 0x51,
      0x17, 0x37, 0x8C, 0xD6, 0x77, 0x89, 0xB2, 0x7B, 0x3A, 0x5B, 0x75, 0x64, 0x67, 0x97, 0x9B, 0xC7, 0xD5, 0x61, 0xF2,
      0x11, 0xF4, 0x82, 0x4A, 0xEF, 0x53, 0x56, 0x9A, 0x9D, 0x83, 0x45, 0x76, 0xCF, 0x3A, 0xD0, 0x0B, 0xF1, 0x27, 0xF9,
      0xEE, 0x71, 0xAA, 0x6A, 0x70, 0x39, 0x25, 0x4F, 0x62, 0x90, 0x72, 0xDC, 0x29, 0xA0, 0x66, 0x6E, 0x05, 0xF4, 0x28,
      0xD7, 0xFF, 0xB8, 0xF7, 0xA2, 0x0B, 0x31, 0xD9, 0xEC, 0x84, 0x1B, 0x35, 0xB4, 0x2A, 0x9D, 0xB2, 0x23, 0xCA, 0xB6,
      0xCA, 0xDF, 0xC4, 0x3B, 0xC3, 0x4A, 0x74, 0x35, 0x86, 0x7C, 0xA5, 0x23, 0xC7, 0xD7, 0x76, 0xFB, 0xFC, 0x20, 0xFD,
      0x2C, 0xEB, 0x2C, 0x5D, 0xE8, 0xF5, 0x5B, 0xFC, 0xEB, 0x4E, 0xBD, 0x14, 0x99, 0xE1, 0x73, 0x6F, 0xC0, 0xD2, 0x8C,
      0x35, 0x70, 0x70, 0xB5, 0x1B, 0x13, 0x24, 0x43, 0x15, 0xA7, 0x19, 0x1C, 0x8E, 0xAD, 0x11, 0x19, 0x96, 0xFA, 0x8D,
      0x5F, 0x09, 0xFB, 0x46, 0x9B, 0x69, 0x9A, 0xBC, 0x3F, 0x20, 0x26, 0x3A, 0x3A, 0xBE, 0xC1, 0xAF, 0x31, 0xA8, 0xAF,
      0x5B, 0x8B, 0x6E, 0xBF, 0x70, 0x97, 0x9B, 0x0C, 0xC6, 0xA8, 0x30, 0xF2, 0x0F, 0x48, 0x36, 0x9F, 0x8D, 0x1F, 0xD3,
      0x16, 0xCD, 0x4A, 0x7E, 0x13, 0xDA, 0x50, 0xF8, 0xCB, 0x55, 0xD0, 0xF5, 0xEA, 0xF4, 0xE8, 0x71, 0x5A, 0xE4, 0x79,
      0x03, 0x64, 0x03, 0xED, 0xE4, 0xC5, 0xB8, 0x8E, 0xA6, 0x44, 0x55, 0x52, 0xFB, 0xD9, 0x7D, 0x18, 0xEA, 0x4D, 0x37,
      0x4C, 0xA6, 0x61, 0x98, 0x11, 0x32, 0xF5, 0xA2, 0x00};
  std::vector<uint8_t> stream;
  ASSERT_TRUE(PpmdEncode(reinterpret_cast<const uint8_t*>(text.data()), text.size(), kArtwork, &stream));
  // Encoder and decoder are checked apart: the next decoding starts from the known bytes and not
  // from the stream just made, so a failure shows which of the two has changed. Changing the text
  // above means replacing the known bytes as well.
  EXPECT_EQ(stream, known);
  unsigned restarts = 0;
  EXPECT_EQ(DecodeAll(known, kArtwork, &restarts), std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace
}  // namespace quen::ppmd
