// Archive texts for the tests, parsed the way the loader parses them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "i18n/archive_text.h"
#include "i18n/language_archive.h"
#include "settings/decimal_text.h"

inline std::unique_ptr<LanguageArchive> ParsedArchive(std::u16string_view text) {
  auto archive = std::make_unique<LanguageArchive>();
  archive->buffer.assign(text.begin(), text.end());
  archive->buffer.push_back(u'\0');
  ParseArchiveText(*archive);
  return archive;
}

inline std::u16string DecimalLine(TextId id, std::u16string_view text) {
  return DecimalText(id) + u"=" + std::u16string(text) + u"\r\n";
}

// Makes text the program's archive.
inline void InstallArchive(std::u16string_view text) { std::swap(TheArchive(), *ParsedArchive(text)); }

// "\uFEFF\r\n##" header, two licences, then one "##=name" section per entry of
// sections (name, body), and the closing "##".
inline std::u16string ArchiveText(const std::vector<std::pair<std::u16string, std::u16string>>& sections,
                                  std::u16string_view header = u"19=Quenlore 1.05\r\n") {
  std::u16string text = u"\uFEFF\r\n##\r\n";
  text += header;
  text += u"##\r\nLicence\r\n##\r\nLizenz\r\n";
  for (const auto& [name, body] : sections) text += u"##=" + name + u"\r\n" + body;
  return text + u"##\r\n";
}

// The ten languages of the program, each with the given body.
inline std::vector<std::pair<std::u16string, std::u16string>> TenLanguages(const std::u16string& body) {
  std::vector<std::pair<std::u16string, std::u16string>> sections;
  for (const char16_t* name : {u"German\tDeutsch", u"English\tEnglish", u"French\tFran\u00e7ais", u"Italian\tItaliano",
                               u"Chinese Traditional\t\u6b63\u9ad4\u4e2d\u6587", u"Japanese\t\u65e5\u672c\u8a9e",
                               u"Korean\t\ud55c\uad6d\uc5b4", u"Spanish\tEspa\u00f1ol", u"Portuguese\tPortugu\u00eas",
                               u"Bosnian\tBosanski / Hrvatski / Srpski"})
    sections.emplace_back(name, body);
  return sections;
}
