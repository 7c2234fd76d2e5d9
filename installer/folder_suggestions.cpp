/*
 * Lists the folders to offer, from facts the caller has gathered, and picks the one to preselect:
 * the per-machine and per-user folders come first, then two for each suitable drive.
 */
#include "installer/folder_suggestions.h"

#include "settings/path_text.h"

namespace {

constexpr char16_t kMakerFolder[] = u"Kestrelin";

bool Offered(const Drive& drive) {
  // A: and B: are floppy drives by tradition: slow and rarely there.
  if (drive.letter == u'A' || drive.letter == u'B') return false;
  return drive.kind == DriveKind::kFixed || drive.kind == DriveKind::kNetwork || drive.kind == DriveKind::kRamDisk ||
         drive.kind == DriveKind::kRemovable;
}

}  // namespace

FolderSuggestions SuggestFolders(const SuggestionFacts& facts, const std::u16string& productName) {
  FolderSuggestions result;
  if (facts.admin && !facts.programFilesFolder.empty())
    result.folders.push_back(JoinPath(facts.programFilesFolder, productName));
  if (!facts.appDataFolder.empty()) result.folders.push_back(JoinPath(facts.appDataFolder, productName));
  bool firstDrive = true;
  for (const Drive& drive : facts.drives) {
    if (!Offered(drive)) continue;
    const std::u16string root = std::u16string(1, drive.letter) + u":\\";
    // The current size is the index of the entry pushed next: with only the application data
    // folder listed, selected becomes 1. It stays 0 when no drive is offered.
    if (facts.portable && firstDrive) result.selected = result.folders.size();
    firstDrive = false;
    result.folders.push_back(root + productName);
    // Each drive gives two entries, such as D:\Name and D:\Kestrelin\Name.
    result.folders.push_back(root + kMakerFolder + u'\\' + productName);
  }
  return result;
}
