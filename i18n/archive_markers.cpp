/*
 * Builds the start and end markers around one shared run of letters. FindArchivePayload compares
 * them byte for byte, so dashes, spaces and line feeds all count.
 */
#include "i18n/archive_markers.h"

namespace {

void AppendLetters(std::string& marker) {
  static const char kLetters[] = {'S', 'D', 'S', 'G', 'D', 'G', 'S', 'D', 'H', 'R', 'E', 'E',
                                  'T', 'E', 'T', 'B', 'C', 'N', 'M', 'J', 'U', 'K', 'R'};
  for (char letter : kLetters) marker.push_back(letter);
}

}  // namespace

std::string ArchiveStartMarker() {
  std::string marker;
  marker.push_back('\n');
  marker.push_back('<');
  marker.push_back('!');
  marker.push_back('-');
  marker.push_back(' ');
  marker.append(6, '-');
  AppendLetters(marker);
  marker.append(10, '-');
  marker.push_back('\n');
  return marker;
}

// Its own leading line feed is needed besides the one that closes the start marker.
std::string ArchiveEndMarker() {
  std::string marker;
  marker.push_back('\n');
  marker.append(7, '-');
  AppendLetters(marker);
  marker.append(8, '-');
  marker.push_back(' ');
  marker.append(2, '-');
  marker.push_back('>');
  marker.push_back('\n');
  return marker;
}
