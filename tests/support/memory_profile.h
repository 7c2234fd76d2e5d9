// INI files in memory behind the settings store's profile functions, behaving
// like the system's: case-insensitive names, files made on the first write,
// keyless lines kept, and folders that can be marked read-only.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

struct MemoryProfileLine {
  std::u16string key;  // the whole line when it holds no "="
  std::u16string value;
  bool hasValue = false;
};
struct MemoryProfileSection {
  std::u16string name;
  std::vector<MemoryProfileLine> lines;
};

struct MemoryProfile {
  std::map<std::u16string, std::vector<MemoryProfileSection>> files;  // by lower-cased path
  std::set<std::u16string> readOnlyFolders;                           // lower-cased, without the last backslash

  bool HasFile(const std::u16string& path) const;
  // The value, or null when the key is missing.
  const std::u16string* Find(const std::u16string& path, const std::u16string& section,
                             const std::u16string& key) const;
};

// Installs empty files and returns them.
MemoryProfile& InstallMemoryProfile();
