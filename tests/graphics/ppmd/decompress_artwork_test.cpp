/*
 * Tests the decompression of artwork by packing generated texts with the project's own PPMd
 * encoder and unpacking them again. Compress and Decompress form the round trip, and BytesOf turns
 * a result into comparable bytes while checking its terminator. Around that the tests probe the
 * size limits of text and blob, failed allocation, and streams that are cut off or altered. The
 * texts are made from a size and a seed, so a repeated call yields the same input.
 */
#include "graphics/ppmd/decompress_artwork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/graphics/ppmd/ppmd_test_texts.h"
#include "tools/ppmd/ppmd_encoder.h"

namespace quen {
namespace {

using ppmd::PpmdParameters;

std::vector<uint8_t> Compress(const std::vector<uint8_t>& text) {
  std::vector<uint8_t> stream;
  EXPECT_TRUE(ppmd::PpmdEncode(text.data(), text.size(), PpmdParameters{}, &stream));
  return stream;
}

// The text as bytes, after checking that it is terminated right after its length.
std::vector<uint8_t> BytesOf(const ArtworkText& t) {
  // Even an empty result must have a buffer holding the terminator, so null fails the check; the
  // early return then avoids reading through it.
  EXPECT_NE(t.text, nullptr);
  if (!t.text) return {};
  EXPECT_EQ(t.text[t.length], 0);
  return std::vector<uint8_t>(t.text.get(), t.text.get() + t.length);
}

ArtworkText Decompress(const std::vector<uint8_t>& blob) {
  return DecompressArtwork(blob.data(), static_cast<uint32_t>(blob.size()));
}

TEST(DecompressArtwork, KeepsTheFirst440320BytesOfALongerText) {
  // Sizes on both sides of the limit: exactly kArtworkStreamBytes is kept whole, one byte more
  // loses its last byte.
  for (size_t size : {size_t{0}, size_t{1}, size_t{kArtworkStreamBytes}, size_t{kArtworkStreamBytes + 1},
                      size_t{kArtworkStreamBytes + 30000}}) {
    SCOPED_TRACE(size);
    std::vector<uint8_t> text = ppmd::SvgLikeText(size, 11);
    text.resize(std::min<size_t>(size, kArtworkStreamBytes));
    EXPECT_EQ(BytesOf(Decompress(Compress(ppmd::SvgLikeText(size, 11)))), text);
  }
}

TEST(DecompressArtwork, TextsThatBeginAlikeShareTheirFirstBytesYetDecodeApart) {
  std::vector<uint8_t> common = ppmd::SvgLikeText(6000, 12);
  std::vector<uint8_t> a = common, b = common;
  const std::string tail_a = "<circle cx=\"5\" r=\"2\"/></svg>", tail_b = "<rect width=\"9\"/></svg>\n";
  a.insert(a.end(), tail_a.begin(), tail_a.end());
  b.insert(b.end(), tail_b.begin(), tail_b.end());
  std::vector<uint8_t> blob_a = Compress(a), blob_b = Compress(b);
  // Length of the common start of the two blobs. The texts agree for 6000 bytes and differ only in
  // short tails, so more than half of the blob must match.
  size_t shared = std::mismatch(blob_a.begin(), blob_a.end(), blob_b.begin(), blob_b.end()).first - blob_a.begin();
  EXPECT_GT(shared, blob_a.size() / 2);
  // Each decodes to its own text and stops at its end marker, whatever follows the blob.
  blob_a.insert(blob_a.end(), blob_b.begin() + shared, blob_b.end());
  EXPECT_EQ(BytesOf(Decompress(blob_a)), a);
  EXPECT_EQ(BytesOf(Decompress(blob_b)), b);
}

TEST(DecompressArtwork, DecodingTwiceGivesTheSameText) {
  std::vector<uint8_t> text = ppmd::SvgLikeText(50000, 13);
  std::vector<uint8_t> blob = Compress(text);
  EXPECT_EQ(BytesOf(Decompress(blob)), text);
  // The second pass would differ if the first left anything behind in the blob or the decoder.
  EXPECT_EQ(BytesOf(Decompress(blob)), text);
}

TEST(DecompressArtwork, RefusesABlobLargerThanItsBuffer) {
  std::vector<uint8_t> text = ppmd::SvgLikeText(3000, 14);
  std::vector<uint8_t> blob = Compress(text);
  blob.resize(kArtworkStreamBytes, 0);  // padding after the end marker is never read
  EXPECT_EQ(BytesOf(Decompress(blob)), text);
  // The limit is inclusive: kArtworkStreamBytes bytes were accepted above, and one more is refused
  // with an empty text although the stream inside is unchanged.
  blob.push_back(0);
  EXPECT_EQ(Decompress(blob).length, 0u);
  EXPECT_EQ(BytesOf(Decompress(blob)), std::vector<uint8_t>{});
}

TEST(DecompressArtwork, GivesAnEmptyTextWhenTheModelMemoryIsNotThere) {
  std::vector<uint8_t> blob = Compress(ppmd::SvgLikeText(3000, 15));
  // The third argument replaces the allocator with one that fails at every size. The result must
  // still be a terminated text of length 0, not null.
  ArtworkText t =
      DecompressArtwork(blob.data(), static_cast<uint32_t>(blob.size()), [](size_t) -> void* { return nullptr; });
  EXPECT_EQ(BytesOf(t), std::vector<uint8_t>{});
}

TEST(DecompressArtwork, ACutOffStreamGivesAPrefixOfItsText) {
  std::vector<uint8_t> text = ppmd::SvgLikeText(40000, 16);
  std::vector<uint8_t> blob = Compress(text);
  // Covers no input at all, a few bytes, a cut within the text and the loss of just the final
  // byte.
  for (size_t cut : {size_t{0}, size_t{3}, size_t{4}, blob.size() / 3, blob.size() - 1}) {
    SCOPED_TRACE(cut);
    std::vector<uint8_t> got = BytesOf(DecompressArtwork(blob.data(), static_cast<uint32_t>(cut)));
    ASSERT_LE(got.size(), text.size());
    // What was decoded before the cut has to be right; how much of it there is stays open, and
    // nothing at all passes too.
    EXPECT_TRUE(std::equal(got.begin(), got.end(), text.begin()));
  }
}

TEST(DecompressArtwork, DamagedStreamsEndWithinTheBuffer) {
  std::vector<uint8_t> blob = Compress(ppmd::SvgLikeText(40000, 17));
  std::vector<std::vector<uint8_t>> damaged = {ppmd::RandomBytes(5000, 18), std::vector<uint8_t>(5000, 0xFF),
                                               std::vector<uint8_t>(5000, 0)};
  for (size_t at : {size_t{0}, size_t{5}, blob.size() / 2}) {
    std::vector<uint8_t> flipped = blob;
    // Flips four bits of one byte, at the start, close to it, or in the middle, while the length
    // stays the same.
    flipped[at] ^= 0x5A;
    damaged.push_back(flipped);
  }
  for (const std::vector<uint8_t>& d : damaged) {
    ArtworkText t = Decompress(d);
    EXPECT_LE(t.length, kArtworkStreamBytes);
    // Called for its checks alone: the content is arbitrary, but the text must exist and end in a
    // zero right after its length.
    BytesOf(t);
  }
}

}  // namespace
}  // namespace quen
