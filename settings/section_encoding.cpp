/*
 * Turns a section's text into a line of decimal numbers and back. Encoding reverses the text,
 * appends the suffix, shifts each unit by its position and puts the sum in front. Decoding undoes
 * these steps and accepts the result when sum and suffix agree, so both directions must change
 * together.
 */
#include "settings/section_encoding.h"

#include <algorithm>
#include <cstdint>

#include "settings/decimal_text.h"

namespace {

// Fixed for the program: changing either makes every stored section unreadable.
constexpr uint32_t kStartingOffset = 7;
constexpr std::u16string_view kSuffix = u"q7~~7q";
constexpr bool IsPalindrome(std::u16string_view text) {
  for (size_t i = 0; i < text.size() / 2; ++i)
    if (text[i] != text[text.size() - 1 - i]) return false;
  return true;
}
// Six units reading the same both ways, so the reversed line begins with them too.
static_assert(kSuffix.size() == 6 && IsPalindrome(kSuffix));

}  // namespace

std::u16string EncodeSectionText(std::u16string_view text) {
  std::u16string plain(text.rbegin(), text.rend());
  plain += kSuffix;
  std::u16string numbers;
  uint32_t sum = 0;
  for (size_t k = 0; k < plain.size(); ++k) {
    // The shift grows with the position and wraps at 16 bits. For the text "A" the first number is
    // 65 + 7 + 0 = 72.
    const uint16_t v = static_cast<uint16_t>(plain[k] + kStartingOffset + k);
    numbers += DecimalText(v);
    numbers.push_back(u',');
    sum += v;
  }
  std::u16string encoded = DecimalText(sum);
  encoded.push_back(u',');
  return encoded + numbers;
}

bool DecodeSectionText(std::u16string_view encoded, std::u16string& text) {
  text.clear();
  const size_t first = encoded.find(u',');
  if (first == std::u16string_view::npos) return false;
  const uint32_t checksum = static_cast<uint32_t>(ReadLeadingDecimal(encoded.substr(0, first)));
  std::u16string decoded;
  uint32_t sum = 0;
  size_t start = first + 1;
  // A number counts when a comma follows it. Anything after the last comma, such as the CR LF that
  // ReadSectionText adds, is ignored.
  for (size_t comma; (comma = encoded.find(u',', start)) != std::u16string_view::npos; start = comma + 1) {
    const uint32_t v = static_cast<uint32_t>(ReadLeadingDecimal(encoded.substr(start, comma - start)));
    // decoded.size() is still the index of the unit being added, the k of the encoder, so 72 - (7
    // + 0) gives 65 back.
    decoded.push_back(static_cast<char16_t>(v - (kStartingOffset + decoded.size())));
    sum += v;
  }
  if (sum != checksum) return false;
  std::reverse(decoded.begin(), decoded.end());
  if (!decoded.starts_with(kSuffix)) return false;
  text = decoded.substr(kSuffix.size());
  return true;
}
