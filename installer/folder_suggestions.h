// The folders the install dialog offers, in the order the box lists them.
#pragma once

#include <string>
#include <vector>

enum class DriveKind { kOther, kFixed, kNetwork, kRamDisk, kRemovable };

struct Drive {
  char16_t letter;  // 'A' .. 'Z'
  DriveKind kind;
};

struct FolderSuggestions {
  std::vector<std::u16string> folders;
  size_t selected = 0;
};

struct SuggestionFacts {
  std::u16string appDataFolder;       // the user's application data
  std::u16string programFilesFolder;  // offered first (and selected) only with administrator rights
  bool admin = false;
  bool portable = false;  // a portable installation selects the first drive's first entry
  std::vector<Drive> drives;
};

FolderSuggestions SuggestFolders(const SuggestionFacts& facts, const std::u16string& productName);
