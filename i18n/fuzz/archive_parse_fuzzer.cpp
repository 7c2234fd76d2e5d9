// The input is taken both as the decompressed archive text (UTF-16 LE) and as
// an executable image to scan for the framed payload.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "i18n/archive_loader.h"
#include "i18n/archive_text.h"
#include "i18n/fuzz/decoded_size_cap.h"
#include "i18n/language_choice.h"
#include "i18n/text_lookup.h"
#include "i18n/utf16_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto archive = std::make_unique<LanguageArchive>();
  AppendUtf16Le(std::span<const uint8_t>(data, size), archive->buffer);
  archive->buffer.push_back(u'\0');
  ParseArchiveText(*archive);
  LanguageSlotForSystem(*archive, size > 1 ? data[0] | data[1] << 8 : 0);
  std::swap(TheArchive(), *archive);
  for (int32_t language : {-1, 0, 1, 63, 64}) {
    currentLanguage = language;
    for (TextId id : {0, 1, 255, 1002, 100248}) GetMenuText(id);
  }
  for (int index = -1; index <= kHeaderTexts; ++index) GetHeaderText(index);
  ResetLanguageState();
  std::span<const uint8_t> payload;
  if (FindArchivePayload({data, size}, &payload) && SkipLongDecode(payload)) return 0;
  LoadArchiveFromFile({data, size}, *archive);
  return 0;
}
