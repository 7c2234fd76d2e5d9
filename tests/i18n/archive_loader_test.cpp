/*
 * Builds executable-like byte images around a compressed archive text and checks that the loader
 * finds, unpacks and parses the right part. PayloadOf makes the compressed piece, Of turns markers
 * and filler into bytes, and Image joins the pieces in order. The failure cases reuse an archive
 * that was already filled, which shows that a failed load also clears it.
 */
#include "i18n/archive_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "i18n/archive_markers.h"
#include "i18n/utf16_bytes.h"
#include "tests/i18n/archive_test_text.h"
#include "tools/lzari/lzari_encoder.h"

namespace {

// The compressor works on bytes, so the text is first laid out as little-endian UTF-16. The result
// begins with a four-byte size, which the tests below leave out or replace.
std::vector<uint8_t> PayloadOf(const std::u16string& text) {
  std::vector<uint8_t> payload;
  lzari::Compress(Utf16LeBytes(text), payload);
  return payload;
}

std::vector<uint8_t> Image(std::initializer_list<std::vector<uint8_t>> pieces) {
  std::vector<uint8_t> image;
  for (const auto& piece : pieces) image.insert(image.end(), piece.begin(), piece.end());
  return image;
}

std::vector<uint8_t> Of(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

const std::u16string kText = ArchiveText({{u"German\tDeutsch", u"1=Eins\r\n"}, {u"English\tEnglish", u"1=One\r\n"}});

// The lengths add up from the parts: 5 + 6 + 23 + 11 = 45 for the start and 8 + 23 + 13 = 44 for
// the end. The two differ in their dashes, so one cannot be found as the other.
TEST(ArchiveLoader, MarkersHaveTheirFixedForm) {
  const std::string start = ArchiveStartMarker();
  const std::string end = ArchiveEndMarker();
  const std::string letters = "SDSGDGSDHREETETBCNMJUKR";
  ASSERT_EQ(start.size(), 45u);
  ASSERT_EQ(end.size(), 44u);
  EXPECT_EQ(start.substr(0, 5), "\n<!- ");
  EXPECT_EQ(start.substr(5, 6), std::string(6, '-'));
  EXPECT_EQ(start.substr(11, 23), letters);
  EXPECT_EQ(start.substr(34), std::string(10, '-') + "\n");
  EXPECT_EQ(end.substr(0, 8), "\n" + std::string(7, '-'));
  EXPECT_EQ(end.substr(8, 23), letters);
  EXPECT_EQ(end.substr(31), std::string(8, '-') + " -->\n");
}

TEST(ArchiveLoader, FindsThePayloadBetweenTheFirstMarkers) {
  const std::vector<uint8_t> payload = PayloadOf(kText);
  const auto start = Of(ArchiveStartMarker());
  const auto end = Of(ArchiveEndMarker());
  // The second pair of markers encloses plain text that is no payload, so the load succeeds only
  // if the search stops at the first start and the first end after it.
  const auto image = Image({Of("MZ code and data"), start, payload, end, Of("more"), start, Of("later copy"), end});
  auto archive = std::make_unique<LanguageArchive>();
  ASSERT_TRUE(LoadArchiveFromFile(image, *archive));
  ASSERT_EQ(archive->slotCount, 3);
  EXPECT_EQ(std::u16string(archive->slots[1].texts.at(1)), u"One");
  // The buffer holds the decoded characters plus one terminating null.
  EXPECT_EQ(archive->buffer.size(), kText.size() + 1);
}

TEST(ArchiveLoader, FailsWithoutBothMarkersInOrder) {
  const std::vector<uint8_t> payload = PayloadOf(kText);
  const auto start = Of(ArchiveStartMarker());
  const auto end = Of(ArchiveEndMarker());
  // The cases in order: no end marker, no start marker, markers swapped, nothing between them, and
  // an announced size of 0x7FFFFFFF bytes.
  const std::vector<std::vector<uint8_t>> images = {
      Image({Of("MZ"), start, payload}),
      Image({Of("MZ"), payload, end}),
      Image({Of("MZ"), end, payload, start}),
      Image({Of("MZ"), start, end}),                         // no size field
      Image({start, Of("\xFF\xFF\xFF\x7F"), payload, end}),  // a size the data cannot hold
  };
  for (const auto& image : images) {
    auto archive = std::make_unique<LanguageArchive>();
    ASSERT_TRUE(LoadArchiveFromFile(Image({start, payload, end}), *archive));
    EXPECT_FALSE(LoadArchiveFromFile(image, *archive));
    EXPECT_EQ(archive->slotCount, 0);  // nothing of an earlier archive stays
    EXPECT_TRUE(archive->buffer.empty());
  }
}

// A size field of zero is a valid payload, unlike the missing size field above: the load succeeds
// but leaves no slots and no header texts.
TEST(ArchiveLoader, ZeroSizeMeansAnEmptyArchive) {
  auto archive = std::make_unique<LanguageArchive>();
  ASSERT_TRUE(LoadArchiveFromFile(Image({Of(ArchiveStartMarker()), {0, 0, 0, 0}, Of(ArchiveEndMarker())}), *archive));
  EXPECT_EQ(archive->slotCount, 0);
  EXPECT_EQ(archive->headerTable[19], nullptr);
}

}  // namespace
