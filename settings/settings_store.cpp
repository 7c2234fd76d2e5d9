/*
 * Reads and writes numbers, strings and whole sections by passing IniPath to the functions in
 * Profile(). Numbers travel as decimal text, and an encoded section is an ordinary section whose
 * text went through EncodeSectionText. IniPath must be set and the profile functions installed
 * before the first call, since neither is checked here.
 */
#include "settings/settings_store.h"

#include "settings/decimal_text.h"
#include "settings/profile_functions.h"
#include "settings/section_encoding.h"

std::u16string IniPath;

int32_t ReadIniInt(const std::u16string& section, const std::u16string& key, int32_t defaultValue) {
  const std::u16string defaultText = DecimalText(defaultValue);
  // The default goes in as text, so a missing key and a stored number take the same way through
  // ReadLeadingInt.
  const std::u16string text = Profile().readString(IniPath, section, key, defaultText, 64);
  return ReadLeadingInt(text.empty() ? defaultText : text);
}

void WriteIniInt(const std::u16string& section, const std::u16string& key, int32_t value) {
  Profile().writeString(IniPath, section, key, DecimalText(value));
}

void ReadProgramString(const std::u16string& key, std::u16string& buffer) {
  // Cut to 1023 units, so that the default and a closing NUL fit the size passed below.
  const std::u16string defaultText = buffer.substr(0, kProgramStringChars - 1);
  buffer = Profile().readString(IniPath, kProgramSection, key, defaultText, kProgramStringChars);
}

void WriteProgramString(const std::u16string& key, const std::u16string& text) {
  Profile().writeString(IniPath, kProgramSection, key, text);
}

int32_t ReadProgramInt(const std::u16string& key, int32_t defaultValue) {
  return ReadIniInt(kProgramSection, key, defaultValue);
}

void WriteProgramInt(const std::u16string& key, int32_t value) { WriteIniInt(kProgramSection, key, value); }

std::u16string ReadSectionText(const std::u16string& section) {
  const std::u16string lines = Profile().readSection(IniPath, section, kSectionTextChars);
  std::u16string text;
  size_t start = 0;
  // For "a=1", NUL, "b=2", NUL the loop takes both lines and leaves start at the size, so the test
  // after it adds nothing.
  for (size_t end; (end = lines.find(u'\0', start)) != std::u16string::npos; start = end + 1) {
    if (end == start) break;  // the list ends with an empty line
    text.append(lines, start, end - start);
    text += u"\r\n";
  }
  // A last line cut off by the size limit has no NUL and is kept here. After the break above,
  // start points at a NUL, so nothing behind the empty line is added.
  if (start < lines.size() && lines[start] != u'\0') text.append(lines, start) += u"\r\n";
  return text;
}

bool WriteSectionText(const std::u16string& section, const std::u16string& text) {
  return Profile().writeSection(IniPath, section, text);
}

bool WriteEncodedSection(const std::u16string& section, const std::u16string& text) {
  return WriteSectionText(section, EncodeSectionText(text));
}

std::u16string ReadEncodedSection(const std::u16string& section) {
  std::u16string text;
  // The result can be ignored: on failure text has already been emptied, and that is what the
  // caller gets.
  DecodeSectionText(ReadSectionText(section), text);
  return text;
}
