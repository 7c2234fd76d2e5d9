/*
 * Turns the bytes of a translator's file into overlay texts and measures how much of English they
 * cover. AppendTranslationChunk converts what it can of each chunk and leaves the rest in the
 * reader, FinishTranslationText flushes that rest and hands the text over, and
 * ApplyTranslationText parses it into the shared translationOverlay. The reader's utf16 flag and
 * code page must be set before the first chunk, as they choose the conversion.
 */
#include "i18n/translation_import.h"

#include "i18n/completeness.h"
#include "i18n/section_parser.h"
#include "i18n/text_lookup.h"
#include "i18n/utf16_bytes.h"
#include "settings/decimal_text.h"

namespace {

constexpr int kFullMissingLines = 9;

// How many leading bytes form whole characters of the code page.
size_t WholeAnsiCharacters(const AnsiCodePage& codePage, std::span<const uint8_t> bytes) {
  size_t at = 0;
  while (at < bytes.size()) {
    const size_t width = codePage.isLeadByte(bytes[at]) ? 2 : 1;
    // A lead byte at the very end has no partner yet: for single, lead, trail, lead the count
    // stops at 3 and the fourth byte waits.
    if (at + width > bytes.size()) break;
    at += width;
  }
  return at;
}

}  // namespace

bool IsUtf16File(std::span<const uint8_t> firstBytes) {
  return firstBytes.size() >= 2 && firstBytes[0] == 0xFF && firstBytes[1] == 0xFE;
}

void AppendTranslationChunk(TranslationTextReader& reader, std::span<const uint8_t> chunk) {
  std::vector<uint8_t>& bytes = reader.held;
  bytes.insert(bytes.end(), chunk.begin(), chunk.end());
  // Clearing the lowest bit rounds down to whole two-byte units: of 5 held bytes, 4 are converted
  // and 1 stays.
  const size_t whole = reader.utf16 ? bytes.size() & ~size_t{1} : WholeAnsiCharacters(reader.codePage, bytes);
  const std::span<const uint8_t> ready(bytes.data(), whole);
  if (reader.utf16) {
    AppendUtf16Le(ready, reader.text);
  } else {
    reader.codePage.append(ready, reader.text);
  }
  // At most one byte is left, and the next chunk is appended right behind it.
  bytes.erase(bytes.begin(), bytes.begin() + whole);
}

std::u16string FinishTranslationText(TranslationTextReader& reader) {
  // An odd last byte of a UTF-16 file is no character; a lone lead byte is
  // left to the code page's own replacement.
  if (!reader.utf16 && !reader.held.empty()) reader.codePage.append(reader.held, reader.text);
  reader.held.clear();
  return std::move(reader.text);
}

std::u16string ApplyTranslationText(std::u16string text) {
  // A list never moves its elements, so pointers into earlier texts stay valid as files are added.
  std::u16string& kept = translationOverlay.buffers.emplace_back(std::move(text));
  ParseSectionInto(kept.data(), translationOverlay.texts);
  translationOverlay.on = true;
  return CompletenessReport(EnglishTexts(TheArchive()), translationOverlay.texts);
}

std::u16string CompletenessReport(const TextMap& english, const TextMap& translation) {
  const Completeness completeness = MeasureCompleteness(english, translation, 0, kAlwaysPresentIds);
  std::u16string report = DecimalText(PercentageOf(completeness)) + u" %";
  if (completeness.missing.empty()) return report;
  report += u"\n\nmiss:\n";
  int m = 0;
  for (TextId id : completeness.missing) {
    ++m;
    if (m <= kFullMissingLines) {
      // at() throws for an unknown id, so the missing ids must come from the English map.
      report += DecimalText(id) + u"=" + english.at(id) + u"\n";
    } else {
      // With 12 missing, ids 1 to 9 get full lines, the tenth writes the dots first, and the last
      // three share one line.
      if (m == kFullMissingLines + 1) report += u"........\n";
      report += DecimalText(id) + u",";
    }
  }
  return report;
}
