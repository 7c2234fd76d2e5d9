/*
 * Finds the compressed archive between two markers in a file image, decompresses it, turns the
 * bytes into UTF-16 and has ParseArchiveText cut it up. The payload is a view into the file bytes,
 * which must stay alive until decompression is done.
 */
#include "i18n/archive_loader.h"

#include <algorithm>
#include <string>
#include <vector>

#include "i18n/archive_markers.h"
#include "i18n/archive_text.h"
#include "i18n/lzari_decoder.h"
#include "i18n/utf16_bytes.h"

namespace {

const uint8_t* Find(std::span<const uint8_t> file, const std::string& marker) {
  const auto at = std::search(file.begin(), file.end(), marker.begin(), marker.end(),
                              [](uint8_t byte, char wanted) { return byte == static_cast<uint8_t>(wanted); });
  return at == file.end() ? nullptr : file.data() + (at - file.begin());
}

}  // namespace

bool FindArchivePayload(std::span<const uint8_t> file, std::span<const uint8_t>* payload) {
  const std::string startMarker = ArchiveStartMarker();
  const uint8_t* start = Find(file, startMarker);
  const uint8_t* end = Find(file, ArchiveEndMarker());
  if (!start || !end) return false;
  // The marker is 45 bytes long, so one found at offset 100 puts the payload at 145. Markers
  // directly after each other give an empty payload, which still counts as found.
  start += startMarker.size();
  // An end marker before the start would mean a negative payload: not an archive.
  if (end < start) return false;
  *payload = std::span<const uint8_t>(start, end);
  return true;
}

bool LoadArchiveFromPayload(std::span<const uint8_t> payload, LanguageArchive& archive) {
  archive = LanguageArchive();
  std::vector<uint8_t> bytes;
  if (!lzari::Decompress(payload, bytes)) return false;
  // Two bytes make one unit, plus the final zero.
  archive.buffer.reserve(bytes.size() / 2 + 1);
  AppendUtf16Le(bytes, archive.buffer);
  archive.buffer.push_back(u'\0');
  ParseArchiveText(archive);
  return true;
}

bool LoadArchiveFromFile(std::span<const uint8_t> file, LanguageArchive& archive) {
  std::span<const uint8_t> payload;
  if (!FindArchivePayload(file, &payload)) {
    // LoadArchiveFromPayload is not reached here, so old contents must be cleared separately.
    archive = LanguageArchive();
    return false;
  }
  return LoadArchiveFromPayload(payload, archive);
}
