// Every persistent value of the program lives in one INI file, IniPath. Nothing
// is cached: each read and write goes to the file at once.
#pragma once

#include <cstdint>
#include <string>

constexpr char16_t kProductSection[] = u"Quenlore";  // the shell's settings
constexpr char16_t kProgramSection[] = u"Program";
constexpr size_t kProgramStringChars = 1024;
constexpr size_t kSectionTextChars = 65536;

// Decided once at start-up by LocateSettingsFile.
extern std::u16string IniPath;

// The default is also what a key present with an empty value reads as.
int32_t ReadIniInt(const std::u16string& section, const std::u16string& key, int32_t defaultValue);
void WriteIniInt(const std::u16string& section, const std::u16string& key, int32_t value);
// The buffer's content is the default and receives the text read (at most 1023 units).
void ReadProgramString(const std::u16string& key, std::u16string& buffer);
void WriteProgramString(const std::u16string& key, const std::u16string& text);
int32_t ReadProgramInt(const std::u16string& key, int32_t defaultValue);
void WriteProgramInt(const std::u16string& key, int32_t value);

// The whole section, each line followed by CR LF.
std::u16string ReadSectionText(const std::u16string& section);
// Replaces the section by the text (NUL separates lines); false when not written.
bool WriteSectionText(const std::u16string& section, const std::u16string& text);
bool WriteEncodedSection(const std::u16string& section, const std::u16string& text);
// Empty when the section is missing or does not carry this program's encoding.
std::u16string ReadEncodedSection(const std::u16string& section);
