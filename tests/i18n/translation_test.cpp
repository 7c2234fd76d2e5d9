/*
 * Exercises the translation template, the import and the chunked reader on text held in memory.
 * The import tests install an archive, apply the text of a translation file and check the returned
 * report or what GetText gives afterwards. The reader test feeds the same bytes in chunks of
 * different sizes through a made-up double-byte code page. Archive and translation are global
 * state, so TearDown resets them after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "i18n/text_lookup.h"
#include "i18n/translation_import.h"
#include "i18n/translation_template.h"
#include "i18n/utf16_bytes.h"
#include "tests/i18n/archive_test_text.h"

namespace {

// Both ends of the range are included: 1 to 4 gives four lines, with the texts E1 to E4, below the
// [INFO] line.
std::u16string EnglishBody(TextId first, TextId last) {
  std::u16string body = u"[INFO]\r\n";
  for (TextId id = first; id <= last; ++id) body += DecimalLine(id, u"E" + DecimalText(id));
  return body;
}

class Translation : public testing::Test {
 protected:
  void TearDown() override { ResetLanguageState(); }
};

TEST_F(Translation, TemplateHoldsInstructionsAndEnglishAsStored) {
  InstallArchive(ArchiveText({{u"German\tDeutsch", u""}, {u"English\tEnglish", u"LastUpdate=x\r\n[INFO]\r\n1=One\r\n"}},
                             u"19=Quenlore 1.05\r\n25=Translate\\nwith care\r\n"));
  // The file name is made from text 19, with its blank turned into an underscore.
  EXPECT_EQ(TranslationTemplateFileName(TheArchive()), u"Quenlore_1.05_translate.txt");
  const std::vector<uint8_t> bytes = TranslationTemplateBytes(TheArchive());
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes[0], 0xFF);
  EXPECT_EQ(bytes[1], 0xFE);
  std::u16string text;
  AppendUtf16Le(std::span<const uint8_t>(bytes).subspan(2), text);
  // The backslash and n stored in text 25 come out as a real line feed, and the tab in the German
  // name as " / ". The English body is copied as it stands, with its LastUpdate and [INFO] lines.
  EXPECT_EQ(text,
            u"\r\nPlease don't forget! Write in e-mail subject: Strings for: Quenlore 1.05 and Language Name i.e. : "
            u"German / Deutsch \r\n\r\nTranslate\nwith care\r\n\r\n##=English\tEnglish\r\n\r\n\r\n"
            u"\nLastUpdate=x\r\n[INFO]\r\n1=One\r\n\r\n\r\n");
}

TEST_F(Translation, ReportListsNineMissingLinesThenIdentifiers) {
  InstallArchive(
      ArchiveText({{u"German\tDeutsch", u""}, {u"English\tEnglish", EnglishBody(1, 20) + u"300=beyond\r\n"}}));
  std::u16string file = u"\uFEFF\r\n";  // the mark spoils only the first line
  // Translates 13 to 20, which leaves twelve identifiers missing: 1 to 9 are listed with their
  // English text, and after the dots 10, 11 and 12 appear as bare numbers.
  for (TextId id = 13; id <= 20; ++id) file += DecimalLine(id, u"T");
  file += u"300=\r\n";
  // 20 counted identifiers (300 lies beyond 255), 8 translated: 40 %.
  EXPECT_EQ(ApplyTranslationText(file),
            u"40 %\n\nmiss:\n1=E1\n2=E2\n3=E3\n4=E4\n5=E5\n6=E6\n7=E7\n8=E8\n9=E9\n........\n10,11,12,");
  EXPECT_TRUE(translationOverlay.on);
}

TEST_F(Translation, CompleteFileShowsNoList) {
  InstallArchive(
      ArchiveText({{u"German\tDeutsch", u""}, {u"English\tEnglish", u"LastUpdate=x\r\n" + EnglishBody(1, 4)}}));
  EXPECT_EQ(ApplyTranslationText(u"LastUpdate=y\r\n1=a\r\n2=b\r\n3=c\r\n4=d\r\n"), u"100 %");
  // The value of the LastUpdate line is reported as identifier 0. An empty file misses it and 1 to
  // 4; five entries fit into the list, so no dots follow.
  EXPECT_EQ(ApplyTranslationText(u""), u"0 %\n\nmiss:\n0=x\n1=E1\n2=E2\n3=E3\n4=E4\n");
}

TEST_F(Translation, LaterFileKeepsEarlierEntriesAbove255) {
  InstallArchive(ArchiveText({{u"German\tDeutsch", u""}, {u"English\tEnglish", EnglishBody(1, 2)}}));
  ApplyTranslationText(u"1=first\r\n1000=kept\r\n2000=replaced\r\n");
  // Leaves out both 1 and 1000, to show the two ranges side by side: 1 loses its text, 1000 keeps
  // the one from the first file. 2000 is named again and replaced.
  ApplyTranslationText(u"2=second\r\n2000=new\r\n");
  EXPECT_EQ(std::u16string(GetText(1000)), u"kept");
  EXPECT_EQ(std::u16string(GetText(2000)), u"new");
  EXPECT_EQ(std::u16string(GetText(2)), u"second");
  EXPECT_EQ(std::u16string(GetText(1)), u"str:1?");  // 0 .. 255 start afresh with every file
}

// A double-byte code page in the manner of the East Asian ones: 0x81 .. 0xFE
// lead a pair; a pair converts to one character, a lone lead byte to '?'.
bool IsLead(uint8_t byte) { return byte >= 0x81 && byte <= 0xFE; }
void AppendPairs(std::span<const uint8_t> bytes, std::u16string& text) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (!IsLead(bytes[i])) {
      text.push_back(bytes[i]);
    } else if (i + 1 < bytes.size()) {
      // The result lies in 0x4E00 to 0x9DFF, clear of the surrogates, so a pair is one UTF-16
      // unit. Example: 0x93FA % 0x5000 is 0x43FA, which gives 0x91FA.
      text.push_back(static_cast<char16_t>(0x4E00 + (bytes[i] << 8 | bytes[i + 1]) % 0x5000));
      ++i;
    } else {
      text.push_back(u'?');
    }
  }
}

std::u16string ReadInChunks(const std::vector<uint8_t>& file, size_t chunk) {
  TranslationTextReader reader;
  // Decided once from the whole file, because a one-byte chunk could not show the two-byte mark.
  reader.utf16 = IsUtf16File(file);
  // The test's own code page makes the result independent of the system the test runs on.
  reader.codePage = {IsLead, AppendPairs};
  // A chunk of 0 would never advance. The last chunk may be shorter.
  for (size_t at = 0; at < file.size(); at += chunk)
    AppendTranslationChunk(reader, std::span<const uint8_t>(file).subspan(at, std::min(chunk, file.size() - at)));
  return FinishTranslationText(reader);
}

TEST_F(Translation, FilesReadAlikeWhereverChunksEnd) {
  std::vector<uint8_t> ansi = {'1', '='};
  for (int i = 0; i < 1500; ++i) {
    ansi.push_back(0x93);
    ansi.push_back(0xFA);
  }
  std::vector<uint8_t> utf16 = {0xFF, 0xFE, '1', 0, '=', 0, 0x3D, 0xD8, 0x03, 0xDE};  // with a surrogate pair
  const std::u16string ansiWhole = ReadInChunks(ansi, ansi.size());
  const std::u16string utf16Whole = ReadInChunks(utf16, utf16.size());
  EXPECT_EQ(ansiWhole.size(), 2u + 1500u);       // no pair converted in halves
  EXPECT_EQ(utf16Whole, u"\uFEFF1=\U0001F603");  // the byte-order mark stays as the first character
  // With the two bytes of "1=" in front, size 1 cuts every pair. Size 3 cuts the first pair after
  // one byte, while its second chunk ends after two whole pairs, so cut and uncut ends alternate.
  for (size_t chunk : {1, 3, 1024}) {
    EXPECT_EQ(ReadInChunks(ansi, chunk), ansiWhole) << chunk;
    EXPECT_EQ(ReadInChunks(utf16, chunk), utf16Whole) << chunk;
  }
  EXPECT_EQ(ReadInChunks({'1', '=', 0x93}, 1024), u"1=?");  // a lone lead byte at the end
  // Half a UTF-16 unit at the end is dropped, unlike the lone lead byte, which becomes '?'.
  EXPECT_EQ(ReadInChunks({0xFF, 0xFE, 'a', 0, 'b'}, 1024), u"\uFEFFa");
}

}  // namespace
