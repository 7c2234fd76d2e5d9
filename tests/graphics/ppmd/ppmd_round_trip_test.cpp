#include <gtest/gtest.h>

#include "graphics/ppmd/ppmd_decoder.h"
#include "tests/graphics/ppmd/ppmd_test_texts.h"
#include "tools/ppmd/ppmd_encoder.h"

namespace quen::ppmd {
namespace {

// Decodes in small pieces, as a caller with a short buffer would.
std::vector<uint8_t> DecodeAll(const std::vector<uint8_t>& stream, const PpmdParameters& parameters,
                               unsigned* restarts) {
  PpmdDecoder decoder;
  EXPECT_TRUE(decoder.Start(stream.data(), stream.size(), parameters));
  std::vector<uint8_t> text;
  uint8_t piece[4096];
  while (!decoder.finished()) {
    size_t n = decoder.Decode(piece, sizeof piece);
    text.insert(text.end(), piece, piece + n);
  }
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
  bool memory_runs_out;
};

constexpr PpmdParameters kArtwork{};
constexpr PpmdParameters kSmallModel{10, 128u << 10};

TEST(PpmdRoundTrip, TextsOfManyShapesComeBackUnchanged) {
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
    EXPECT_EQ(DecodeAll(stream, c.parameters, &restarts), text);
    EXPECT_EQ(restarts > 0, c.memory_runs_out);
  }
}

TEST(PpmdRoundTrip, RepeatsOfALongTextCostNextToNothing) {
  std::vector<uint8_t> once = SvgLikeText(20000, 9), four_times = Repeated(once, 4);
  std::vector<uint8_t> a, b;
  ASSERT_TRUE(PpmdEncode(once.data(), once.size(), kArtwork, &a));
  ASSERT_TRUE(PpmdEncode(four_times.data(), four_times.size(), kArtwork, &b));
  EXPECT_LT(b.size(), a.size() + a.size() / 10);
}

}  // namespace
}  // namespace quen::ppmd
