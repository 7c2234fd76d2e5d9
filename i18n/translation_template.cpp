/*
 * Builds the name and the bytes of the file a translator fills in, from the archive alone.
 * TemplateText puts the mailing hint, the instructions and a "##=" line with English's name ahead
 * of the English section, and TranslationTemplateBytes encodes the result.
 */
#include "i18n/translation_template.h"

#include "i18n/utf16_bytes.h"

namespace {

constexpr int kProductHeader = 19;
constexpr int kTranslatorInstructionsHeader = 25;

// A null table entry becomes empty text, so callers can append the result unchecked.
std::u16string HeaderText(const LanguageArchive& archive, int index) {
  const char16_t* text = archive.headerTable[index];
  return text ? text : u"";
}

std::u16string TemplateText(const LanguageArchive& archive) {
  const char16_t* englishName = archive.slotCount > kEnglishSlot ? archive.slots[kEnglishSlot].name : nullptr;
  std::u16string text = u"\r\nPlease don't forget! Write in e-mail subject: Strings for: ";
  text += HeaderText(archive, kProductHeader);
  text += u" and Language Name i.e. : German / Deutsch ";
  text += u"\r\n\r\n";
  text += HeaderText(archive, kTranslatorInstructionsHeader);
  text += u"\r\n\r\n";
  text += u"##=";
  if (englishName) text += englishName;
  text += u"\r\n\r\n\r\n";
  text += archive.englishSection;
  text += u"\r\n\r\n";
  return text;
}

}  // namespace

std::u16string TranslationTemplateFileName(const LanguageArchive& archive) {
  std::u16string name = HeaderText(archive, kProductHeader);
  // A header text "My App" gives "My_App_translate.txt".
  for (char16_t& c : name) {
    if (c == u' ') c = u'_';
  }
  return name + u"_translate.txt";
}

std::vector<uint8_t> TranslationTemplateBytes(const LanguageArchive& archive) {
  // U+FEFF is encoded as FF FE, the mark by which IsUtf16File recognises the file when it is
  // loaded again.
  return Utf16LeBytes(u"\uFEFF" + TemplateText(archive));
}
