/*
 * Runs the template writer and the translation file reader against real files in the temporary
 * folder. The fixture installs a small archive; a test then takes a path from Scratch, fills the
 * file with Write and compares what the code under test wrote or read back. TearDown deletes that
 * file and resets the language state, which is global and would otherwise leak into the next test.
 */
#include "i18n/translation_files_win.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "i18n/text_lookup.h"
#include "i18n/translation_template.h"
#include "platform/win32/wide_text_win.h"
#include "tests/i18n/archive_test_text.h"
#include "tests/support/file_bytes_win.h"

namespace {

class TranslationFiles : public testing::Test {
 protected:
  void SetUp() override {
    InstallArchive(
        ArchiveText({{u"German\tDeutsch", u""}, {u"English\tEnglish", u"1=One\r\n"}}, u"19=Quenlore test 1.05\r\n"));
  }
  void TearDown() override {
    DeleteFileW(Wide(scratch_));
    ResetLanguageState();
  }

  // Remembers the path in scratch_ for TearDown to delete. GetTempPathW ends its result with a
  // backslash, so the file name is appended directly.
  std::u16string Scratch() {
    wchar_t folder[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, folder);
    scratch_ = Portable(folder) + std::u16string(u"quenlore_translation_test.txt");
    return scratch_;
  }

  // CREATE_ALWAYS empties an existing file, so a second Write in one test leaves nothing of the
  // first.
  static void Write(const std::u16string& path, const std::vector<uint8_t>& bytes) {
    HANDLE file = CreateFileW(Wide(path), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
  }

  std::u16string scratch_;
};

TEST_F(TranslationFiles, TemplateGoesToTheTemporaryFolderAndIsReplacedWhole) {
  const std::u16string path = TranslationTemplatePath();
  EXPECT_TRUE(path.ends_with(u"\\Quenlore_test_1.05_translate.txt"));
  const std::u16string file = Scratch();
  Write(file, std::vector<uint8_t>(100000, 'x'));  // longer than any template
  // If the old content were not cut off, part of the 100000 bytes would follow the template and
  // the comparison of whole files would fail.
  ASSERT_TRUE(WriteTranslationTemplate(file));
  EXPECT_EQ(FileBytes(file), TranslationTemplateBytes(TheArchive()));
}

TEST_F(TranslationFiles, ReadsUtf16AndAnsiFilesAcrossChunks) {
  const std::u16string file = Scratch();
  std::vector<uint8_t> utf16 = {0xFF, 0xFE};
  std::u16string expected = u"\uFEFF";
  for (int i = 0; i < 700; ++i) {  // several 1024-byte chunks
    // Ten bytes a round: '1', '=', 0x00E9 and the surrogate pair D83D DE03. After the two mark
    // bytes, the fifth 1024-byte chunk ends 5118 bytes into the pattern, just between the halves
    // of a pair.
    utf16.insert(utf16.end(), {'1', 0, '=', 0, 0xE9, 0x00, 0x3D, 0xD8, 0x03, 0xDE});
    expected += u"1=\u00e9\U0001F603";
  }
  Write(file, utf16);
  EXPECT_EQ(std::u16string(ReadTranslationFile(Wide(file))), expected);

  // The test runs with an ANSI code page in which 0xE9 is a whole character.
  if (IsDBCSLeadByte(0xE9)) GTEST_SKIP() << "double-byte ANSI code page";
  wchar_t converted = 0;
  // The system supplies the expected character, so the test holds in any single-byte ANSI code
  // page.
  MultiByteToWideChar(CP_ACP, 0, "\xE9", 1, &converted, 1);
  std::vector<uint8_t> ansi;
  expected.clear();
  for (int i = 0; i < 700; ++i) {
    ansi.insert(ansi.end(), {'2', '=', 0xE9});
    expected += std::u16string(u"2=") + static_cast<char16_t>(converted);
  }
  Write(file, ansi);
  EXPECT_EQ(ReadTranslationFile(Wide(file)), expected);
  // A file that cannot be opened reads as empty text.
  EXPECT_EQ(ReadTranslationFile(L"C:\\no such folder\\none.txt"), u"");
}

}  // namespace
