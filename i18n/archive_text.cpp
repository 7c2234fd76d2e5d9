/*
 * Cuts the archive text at its "##" separators by writing zeros into the buffer, then parses each
 * slot, measures it against English and reads the header. The sections are pointers into
 * archive.buffer, so the buffer must not grow or move once SplitSections has run.
 */
#include "i18n/archive_text.h"

#include <algorithm>
#include <cstdint>

#include "i18n/completeness.h"
#include "i18n/section_parser.h"

namespace {

constexpr int kLicenceSections = 2;

// The section pointers are read-only views into the archive's own buffer; the
// parse that terminates their lines in place works on the buffer itself.
char16_t* InBuffer(LanguageArchive& archive, const char16_t* text) {
  // Rebuilds a writable pointer from the offset; a missing header stays null.
  return text ? archive.buffer.data() + (text - archive.buffer.data()) : nullptr;
}

void SplitSections(LanguageArchive& archive) {
  char16_t* text = archive.buffer.data();
  const size_t length = archive.buffer.size() - 1;
  // A separator at the very end still yields a valid (empty) text: the final zero.
  auto textAt = [&](size_t at) { return text + std::min(at, length); };
  int section = 0;
  // Written as j + 1 < length because length - 1 would wrap round for an empty text.
  for (size_t j = 0; j + 1 < length;) {
    if (text[j] != u'#' || text[j + 1] != u'#') {
      ++j;
      continue;
    }
    text[j] = u'\0';
    size_t next = j + 2;
    if (section == 0) {
      archive.header = textAt(j + 4);
    } else if (section <= kLicenceSections) {
      archive.licences[section - 1] = textAt(j + 4);
    } else if (archive.slotCount < kMaxLanguageSlots) {
      LanguageSlot& slot = archive.slots[archive.slotCount++];
      if (text[j + 2] == u'=') {
        slot.name = text + j + 3;
        // With "##=French" at 100 the name starts at 103, the CR at 109 becomes its zero and the
        // section starts at 110. Without a CR the section is empty.
        size_t cr = j + 3;
        while (cr < length && text[cr] != u'\r') ++cr;
        text[cr] = u'\0';
        slot.section = textAt(cr + 1);
        next = std::min(cr + 1, length);
      } else {
        slot.section = textAt(j + 4);
      }
    }
    ++section;
    j = next;
  }
}

}  // namespace

void ParseArchiveText(LanguageArchive& archive) {
  if (archive.buffer.empty() || archive.buffer.back() != u'\0') archive.buffer.push_back(u'\0');
  SplitSections(archive);
  if (archive.slotCount > kEnglishSlot) archive.englishSection = archive.slots[kEnglishSlot].section;
  for (int k = 0; k < archive.slotCount; ++k) {
    LanguageSlot& slot = archive.slots[k];
    ParseSectionInto(InBuffer(archive, slot.section), slot.texts);
  }
  const TextMap& english = EnglishTexts(archive);
  // A second loop, because the slot before English would otherwise be measured against a map not
  // yet filled.
  for (int k = 0; k < archive.slotCount; ++k) {
    LanguageSlot& slot = archive.slots[k];
    slot.percentage = PercentageOf(MeasureCompleteness(english, slot.texts, 0, INT32_MAX));
  }
  ParseHeaderInto(InBuffer(archive, archive.header), archive.headerTable);
}
