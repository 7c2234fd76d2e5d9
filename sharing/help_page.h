// The help page: the help texts of the current language turned into a small
// HTML page that the browser shows.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/language_archive.h"

constexpr TextId kFirstHelpText = 301, kLastHelpText = 375;
constexpr char16_t kHelpPageFileName[] = u"tmp_htm__dok_hlp.html";

// "**text**" pairs (matched over the whole page, across lines) become <b>text</b>,
// then every "---" becomes <hr>. Nothing else is touched.
std::u16string MarkupToHtml(std::u16string_view page);

// Texts 301 to 375 in the current language; a missing one is empty.
std::vector<std::u16string> CurrentHelpTexts();

// The page for the given help texts: the fixed frame, a heading for each text
// that begins with "#", two breaks after every other text, then MarkupToHtml.
std::u16string HelpPage(std::span<const std::u16string> texts);

// The file's bytes: the byte-order mark and the page as UTF-16 little-endian.
std::vector<uint8_t> HelpPageFileBytes(std::u16string_view page);
