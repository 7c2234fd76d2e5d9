// The profile-file (INI) functions the settings store runs on, as a table of
// function pointers: the Win32 build installs the system's profile functions,
// native tests an in-memory file set. Paths, sections and keys are UTF-16.
#pragma once

#include <string>

struct ProfileFunctions {
  // The value of key in section of the file at path, at most maxChars - 1 units;
  // defaultText when the key (or the file) is missing.
  std::u16string (*readString)(const std::u16string& path, const std::u16string& section, const std::u16string& key,
                               const std::u16string& defaultText, size_t maxChars);
  // Creates the file and the section when needed; false when the file cannot be written.
  bool (*writeString)(const std::u16string& path, const std::u16string& section, const std::u16string& key,
                      const std::u16string& value);
  // Every line of the section, each ended by NUL, at most maxChars units in all; empty when missing.
  std::u16string (*readSection)(const std::u16string& path, const std::u16string& section, size_t maxChars);
  // Replaces the section's whole content by the NUL-separated lines of text; an empty text
  // deletes the section.
  bool (*writeSection)(const std::u16string& path, const std::u16string& section, const std::u16string& lines);
};

// The functions in force; never null members.
const ProfileFunctions& Profile();
// Replaces the functions; members left null read defaults and fail writes.
void InstallProfileFunctions(const ProfileFunctions& functions);
