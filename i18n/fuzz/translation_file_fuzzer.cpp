// A translator's file of any bytes, read in chunks of the first byte's size,
// over the small archive that the first bytes also make.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "i18n/section_parser.h"
#include "i18n/text_lookup.h"
#include "i18n/translation_import.h"

namespace {

// A double-byte code page: bytes from 0x81 lead a two-byte character.
bool IsLead(uint8_t byte) { return byte >= 0x81; }
void Append(std::span<const uint8_t> bytes, std::u16string& text) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (IsLead(bytes[i]) && i + 1 < bytes.size()) {
      text.push_back(static_cast<char16_t>(bytes[i] << 8 | bytes[i + 1]));
      ++i;
    } else {
      text.push_back(bytes[i]);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> file(data, size);
  TranslationTextReader reader;
  reader.utf16 = IsUtf16File(file);
  reader.codePage = {IsLead, Append};
  const size_t chunk = size > 0 ? data[0] % 64 + 1 : 1;
  for (size_t at = 0; at < size; at += chunk)
    AppendTranslationChunk(reader, file.subspan(at, std::min(chunk, size - at)));
  std::u16string text = FinishTranslationText(reader);
  // The same entries serve as the archive's English, so the report has work to do.
  LanguageArchive& archive = TheArchive();
  archive.slotCount = 2;
  archive.buffer.assign(text.begin(), text.end());
  archive.buffer.push_back(u'\0');
  ParseSectionInto(archive.buffer.data(), archive.slots[kEnglishSlot].texts);
  ApplyTranslationText(std::u16string(text));
  ApplyTranslationText(std::move(text));
  for (TextId id : {0, 1, 300, 100248}) GetText(id);
  ResetLanguageState();
  return 0;
}
