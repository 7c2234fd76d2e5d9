/*
 * Builds the help page as one string and turns its marks into HTML at the very end. HelpPage puts
 * the texts between the fixed frame parts and hands the whole page to MarkupToHtml;
 * HelpPageFileBytes then makes the bytes for the file. Because the marks are replaced over the
 * finished page, the frame itself must contain neither "**" nor "---".
 */
#include "sharing/help_page.h"

#include "i18n/text_lookup.h"
#include "i18n/utf16_bytes.h"

namespace {

constexpr char16_t kFrameStart[] =
    u"<html><head><style>\n"
    u"body, pre { font-family: Verdana, Arial; font-size: 14px; color: #000000; }\n"
    u"b { color: #0000FF; }\n"
    u".container { max-width: 700px; margin: 40px auto; padding: 20px; border-radius: 12px; box-shadow: 0 4px 15px "
    u"rgba(0,0,0,0.1); background: rgba(255,255,255,0.9); }\n"
    u"body { \n"
    u"    background-color: #004400; \n"
    u"    background-size: cover;\n"
    u"    margin: 0;\n"
    u"    padding: 0;\n"
    u"    height: 100vh;\n"
    u"}\n"
    u"</style></head><body><div class=\"container\">";
// The page ends with the container: no closing body or html tag.
constexpr char16_t kFrameEnd[] = u"</div>\r\n";
constexpr char16_t kLineBreaks[] = u"<br>\r\n<br>\r\n";

// Marks pair up from left to right: "**a** b **c" becomes "<b>a</b> b **c", the last mark staying
// because it has no partner.
void ReplaceBoldPairs(std::u16string& page) {
  constexpr std::u16string_view kMark = u"**";
  size_t from = 0;
  for (;;) {
    const size_t open = page.find(kMark, from);
    if (open == std::u16string::npos) return;
    const size_t close = page.find(kMark, open + kMark.size());
    if (close == std::u16string::npos) return;
    const std::u16string bold = u"<b>" + page.substr(open + kMark.size(), close - open - kMark.size()) + u"</b>";
    page.replace(open, close + kMark.size() - open, bold);
    // The tags are three units longer than the two marks, so the next position is counted from the
    // inserted text and not from close.
    from = open + bold.size();
  }
}

void ReplaceRules(std::u16string& page) {
  constexpr std::u16string_view kRule = u"---", kHtml = u"<hr>";
  // A run of dashes is taken in threes from the left: "-----" becomes "<hr>--".
  for (size_t at = page.find(kRule); at != std::u16string::npos; at = page.find(kRule, at + kHtml.size()))
    page.replace(at, kRule.size(), kHtml);
}

}  // namespace

std::u16string MarkupToHtml(std::u16string_view page) {
  std::u16string html(page);
  ReplaceBoldPairs(html);
  ReplaceRules(html);
  return html;
}

std::vector<std::u16string> CurrentHelpTexts() {
  std::vector<std::u16string> texts;
  // Both ends are included, which gives 375 - 301 + 1 = 75 texts, with text 301 at index 0.
  for (TextId id = kFirstHelpText; id <= kLastHelpText; ++id) texts.push_back(TextOf(id));
  return texts;
}

std::u16string HelpPage(std::span<const std::u16string> texts) {
  std::u16string page = kFrameStart;
  for (const std::u16string& text : texts) {
    // The empty test guards text[0]. An empty text takes the second branch and still adds its two
    // line breaks.
    if (!text.empty() && text[0] == u'#')
      page += u"<h3>" + text + u"</h3>";  // the "#" stays: the heading shows it
    else
      page += text + kLineBreaks;
  }
  page += kFrameEnd;
  return MarkupToHtml(page);
}

std::vector<uint8_t> HelpPageFileBytes(std::u16string_view page) {
  // These bytes must come first: the frame names no character set, so they are what tells the
  // browser that the page is UTF-16.
  std::vector<uint8_t> bytes = {0xFF, 0xFE};
  const std::vector<uint8_t> text = Utf16LeBytes(page);
  bytes.insert(bytes.end(), text.begin(), text.end());
  return bytes;
}
