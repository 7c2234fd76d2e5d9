/*
 * Checks the stored form of a section text in both directions: encoding gives decimal numbers, a
 * comma after each, and decoding gives the text back or fails with an empty result. NumbersOf and
 * Join take a line apart and rebuild it, so that a test can damage one number and leave the others
 * as they were.
 */
#include "settings/section_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Text after the last comma is dropped, so "12345" would give no numbers and "835,105," gives two.
std::vector<std::u16string> NumbersOf(const std::u16string& line) {
  std::vector<std::u16string> numbers;
  size_t start = 0;
  for (size_t comma; (comma = line.find(u',', start)) != std::u16string::npos; start = comma + 1)
    numbers.push_back(line.substr(start, comma - start));
  return numbers;
}

std::u16string Join(const std::vector<std::u16string>& numbers) {
  std::u16string line;
  for (const auto& n : numbers) line += n + u",";
  return line;
}

TEST(SectionEncoding, RoundTripsTextsAndIgnoresTheLineEnd) {
  for (std::u16string text : {std::u16string(), std::u16string(u"Ada;12;340"), std::u16string(u"\u00e9\uffff\u0001"),
                              std::u16string(3000, u'x')}) {
    const std::u16string encoded = EncodeSectionText(text);
    // The old content shows that decoding replaces the output, for an empty text too.
    std::u16string decoded = u"stale";
    EXPECT_TRUE(DecodeSectionText(encoded + u"\r\n", decoded));
    EXPECT_EQ(decoded, text);
  }
}

// "Ab" reversed and followed by the suffix "q7~~7q", each unit raised by 7 plus its
// place, after the sum of them all.
TEST(SectionEncoding, KnownLineInBothDirections) {
  // 'b' is 98 + 7 + 0 = 105 and 'A' is 65 + 7 + 1 = 73; the eight numbers after the first add up
  // to 835.
  constexpr char16_t kLine[] = u"835,105,73,122,65,137,138,68,127,";
  EXPECT_EQ(EncodeSectionText(u"Ab"), kLine);
  std::u16string decoded;
  EXPECT_TRUE(DecodeSectionText(kLine, decoded));
  EXPECT_EQ(decoded, u"Ab");
}

TEST(SectionEncoding, EmptyTextIsTheChecksumAndTheSixSuffixNumbers) {
  EXPECT_EQ(NumbersOf(EncodeSectionText(u"")).size(), 7u);
}

TEST(SectionEncoding, EditedLinesReadAsEmpty) {
  const std::vector<std::u16string> numbers = NumbersOf(EncodeSectionText(u"Grace;75;1200"));
  std::vector<std::u16string> oneDigit = numbers;
  // A 9 turns into 0 instead of moving up, so the number keeps its digit count and only the sum is
  // off.
  oneDigit[3].back() = oneDigit[3].back() == u'9' ? u'0' : static_cast<char16_t>(oneDigit[3].back() + 1);
  std::vector<std::u16string> swapped = numbers;
  std::swap(swapped[2], swapped.back());  // same sum: only the suffix notices
  std::vector<std::u16string> truncated(numbers.begin(), numbers.end() - 1);

  for (const std::u16string& line : {Join(oneDigit), Join(swapped), Join(truncated), std::u16string(u"12345"),
                                     std::u16string(u"=,"), std::u16string()}) {
    std::u16string decoded = u"stale";
    EXPECT_FALSE(DecodeSectionText(line, decoded)) << std::string(line.begin(), line.end());
    EXPECT_TRUE(decoded.empty());
  }
}

}  // namespace
