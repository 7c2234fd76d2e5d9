/*
 * Compresses data and unpacks it again, then gives the decoder short, damaged or invented
 * payloads. A payload is a four-byte little-endian size followed by the coded bits, and the
 * decoder produces exactly that many bytes once it accepts the size. The helpers make inputs of
 * different character: noise, all byte values, and sentences that repeat.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "i18n/lzari_decoder.h"
#include "tools/lzari/lzari_encoder.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// A fixed start value gives the same bytes in each run. The unsigned state wraps at 32 bits, and
// bits 16 to 23 are used because the low bits of such a generator repeat quickly.
std::vector<uint8_t> Noise(size_t size) {
  std::vector<uint8_t> bytes(size);
  uint32_t state = 12345;
  for (uint8_t& byte : bytes) {
    state = state * 214013 + 2531011;
    byte = static_cast<uint8_t>(state >> 16);
  }
  return bytes;
}

std::vector<uint8_t> AllByteValues() {
  std::vector<uint8_t> bytes;
  for (int round = 0; round < 3; ++round)
    for (int value = 0; value < 256; ++value) bytes.push_back(static_cast<uint8_t>(value));
  return bytes;
}

// The card number starts over after 53 sentences, so the text repeats every 1739 bytes: ten
// sentences of 32 bytes and 43 of 33.
std::string Sentences(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "Move card " + std::to_string(i % 53) + " to the foundation.\r\n";
  return text;
}

struct RoundTripCase {
  const char* name;
  std::vector<uint8_t> data;
};

TEST(Lzari, RoundTripsWhatTheEncoderMakes) {
  const RoundTripCase cases[] = {
      {"empty", {}},
      {"one byte", {0x41}},
      {"all 256 values", AllByteValues()},
      {"long run", std::vector<uint8_t>(100000, 'a')},
      // The initial ring holds blanks, so leading blanks are matched against it.
      {"leading blanks", Bytes(std::string(200, ' ') + "x" + std::string(61, ' '))},
      {"text with repeats (model rescaling, far matches)", Bytes(Sentences(6000))},
      {"noise", Noise(50000)},
  };
  for (const RoundTripCase& c : cases) {
    std::vector<uint8_t> payload;
    ASSERT_TRUE(lzari::Compress(c.data, payload)) << c.name;
    std::vector<uint8_t> decoded;
    ASSERT_TRUE(lzari::Decompress(payload, decoded)) << c.name;
    EXPECT_EQ(decoded, c.data) << c.name;
  }
}

TEST(Lzari, PayloadStartsWithTheSizeAndShrinksRepeats) {
  std::vector<uint8_t> payload;
  ASSERT_TRUE(lzari::Compress(std::vector<uint8_t>(100000, 'a'), payload));
  // 100000 is 0x186A0, stored with the lowest byte first.
  EXPECT_EQ(std::vector<uint8_t>(payload.begin(), payload.begin() + 4), (std::vector<uint8_t>{0xA0, 0x86, 0x01, 0x00}));
  EXPECT_LT(payload.size(), 2500u);  // matches, not literals
}

TEST(Lzari, BitsPastTheEndReadAsOnes) {
  // All-one bits point at the top of the first symbol's range: code 0.
  std::vector<uint8_t> decoded;
  // The size asks for one byte and no coded bits follow, so the whole symbol comes from the bits
  // assumed past the end.
  ASSERT_TRUE(lzari::Decompress(std::vector<uint8_t>{1, 0, 0, 0}, decoded));
  EXPECT_EQ(decoded, std::vector<uint8_t>{0x00});
  // A stream that ends at once reads like one of 0xFF bytes, not of zeros.
  std::vector<uint8_t> ones, zeros;
  ASSERT_TRUE(lzari::Decompress(std::vector<uint8_t>{100, 0, 0, 0}, decoded));
  ASSERT_TRUE(
      lzari::Decompress(std::vector<uint8_t>{100, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, ones));
  ASSERT_TRUE(lzari::Decompress(std::vector<uint8_t>{100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, zeros));
  // Both streams must agree over all 100 bytes, and the one of zeros must not, or the comparison
  // would prove nothing about the fill value.
  EXPECT_EQ(decoded, ones);
  EXPECT_NE(decoded, zeros);
}

TEST(Lzari, RejectsMissingOrImplausibleSizes) {
  // Old contents make it visible that a refused payload also empties the output.
  std::vector<uint8_t> decoded = {1, 2, 3};
  // Three bytes cannot hold the size field.
  EXPECT_FALSE(lzari::Decompress(std::vector<uint8_t>{5, 0, 0}, decoded));
  EXPECT_TRUE(decoded.empty());
  // 4 GiB or 1 MiB announced by ten bytes must not be allocated.
  EXPECT_FALSE(lzari::Decompress(std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4, 5, 6}, decoded));
  EXPECT_FALSE(lzari::Decompress(std::vector<uint8_t>{0x00, 0x00, 0x10, 0x00, 1, 2, 3, 4, 5, 6}, decoded));
  EXPECT_TRUE(decoded.empty());
}

// The format as tested has no checksum, so damage is not reported. Success means the announced
// length was produced, not that the bytes are right.
TEST(Lzari, CorruptStreamsStillYieldExactlyTheAnnouncedSize) {
  std::vector<uint8_t> payload;
  ASSERT_TRUE(lzari::Compress(Bytes(Sentences(200)), payload));
  // Starting at 4 leaves the size field intact; a changed size could be refused or give another
  // length.
  for (size_t at = 4; at < payload.size(); at += 97) payload[at] ^= 0x5A;
  payload.resize(payload.size() / 2);  // and cut short
  std::vector<uint8_t> decoded;
  ASSERT_TRUE(lzari::Decompress(payload, decoded));
  EXPECT_EQ(decoded.size(), Sentences(200).size());
}

}  // namespace
