// The archive the build packed: the authored text once it exists, else the
// small test archive.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "i18n/archive_loader.h"
#include "i18n/lzari_decoder.h"

namespace {

// Binary mode keeps the bytes as they are, since text mode on Windows would change line ends. A
// file that cannot be opened gives an empty vector, which the caller must check for.
std::vector<uint8_t> Generated(const char* name) {
  std::ifstream file(std::string(QUEN_GENERATED_DIR) + "/" + name, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
}

// Takes the packed file apart step by step first and then loads it in one call, so a failure shows
// whether framing, compression or parsing is at fault.
TEST(EmbeddedArchive, LoadsAndDecodesToThePackedText) {
  const std::vector<uint8_t> framed = Generated("quenlore_archive.bin");
  const std::vector<uint8_t> text = Generated("quenlore_texts.utf16");
  // Without this check a missing text file would only show up later as a difference in the decoded
  // bytes.
  ASSERT_FALSE(text.empty());
  std::span<const uint8_t> payload;
  ASSERT_TRUE(FindArchivePayload(framed, &payload));
  std::vector<uint8_t> decoded;
  ASSERT_TRUE(lzari::Decompress(payload, decoded));
  EXPECT_EQ(decoded, text);

  auto archive = std::make_unique<LanguageArchive>();
  ASSERT_TRUE(LoadArchiveFromFile(framed, *archive));
  // Only the start is compared, so the version behind the name may change.
  EXPECT_EQ(std::u16string(archive->headerTable[19]).substr(0, 9), u"Quenlore ");
  ASSERT_GE(archive->slotCount, 3);
  EXPECT_EQ(std::u16string(archive->slots[kGermanSlot].name).substr(0, 7), u"German\t");
  EXPECT_EQ(std::u16string(archive->slots[kEnglishSlot].name), u"English\tEnglish");
  EXPECT_EQ(archive->slots[kEnglishSlot].percentage, 100);
  // The closing "##" makes the last slot, which has neither name nor texts.
  const LanguageSlot& closing = archive->slots[archive->slotCount - 1];
  EXPECT_EQ(closing.name, nullptr);
  EXPECT_EQ(closing.percentage, 0);
  EXPECT_FALSE(archive->englishSection.empty());
}

}  // namespace
