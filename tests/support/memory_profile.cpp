/*
 * Serves the settings store's four profile functions from one shared object. Paths are lower-cased
 * before they key the file map, while section and key names keep their spelling and are compared
 * without regard to case. Reads use lookups that give null for a missing file or section and
 * create nothing. Writes check the folder first, then make the file and section on demand.
 * InstallMemoryProfile must run before the store is used, and the reference it returns lets a test
 * fill or inspect the same data.
 */
#include "tests/support/memory_profile.h"

#include <algorithm>

#include "settings/profile_functions.h"

namespace {

MemoryProfile profile;

// Folds A to Z only; letters outside that range must match exactly.
std::u16string Lower(std::u16string text) {
  for (char16_t& c : text)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return text;
}

bool SameName(const std::u16string& a, const std::u16string& b) { return Lower(a) == Lower(b); }

std::vector<MemoryProfileSection>* FileAt(const std::u16string& path) {
  auto found = profile.files.find(Lower(path));
  return found == profile.files.end() ? nullptr : &found->second;
}

// Takes a null file, so the result of FileAt can be passed straight in.
MemoryProfileSection* SectionIn(std::vector<MemoryProfileSection>* file, const std::u16string& name) {
  if (!file) return nullptr;
  auto found = std::find_if(file->begin(), file->end(), [&](auto& s) { return SameName(s.name, name); });
  return found == file->end() ? nullptr : &*found;
}

// Looks at the immediate folder only: with "c:\a" marked, "C:\A\x.ini" is refused but
// "C:\A\B\x.ini" is not. A path without a backslash has the empty folder name.
bool Writable(const std::u16string& path) {
  const size_t slash = path.rfind(u'\\');
  return !profile.readOnlyFolders.count(Lower(path.substr(0, slash == std::u16string::npos ? 0 : slash)));
}

// The pointer leads into the file's vector, so adding or erasing a section of that file can
// invalidate it.
MemoryProfileSection* MakeSection(const std::u16string& path, const std::u16string& name) {
  auto& file = profile.files[Lower(path)];
  if (MemoryProfileSection* existing = SectionIn(&file, name)) return existing;
  file.push_back({name, {}});
  return &file.back();
}

std::u16string ReadString(const std::u16string& path, const std::u16string& section, const std::u16string& key,
                          const std::u16string& defaultText, size_t maxChars) {
  const std::u16string* value = profile.Find(path, section, key);
  // maxChars includes the terminating null: 5 lets 4 characters through. The test for 0 keeps the
  // unsigned subtraction from wrapping.
  return (value ? *value : defaultText).substr(0, maxChars ? maxChars - 1 : 0);
}

bool WriteString(const std::u16string& path, const std::u16string& section, const std::u16string& key,
                 const std::u16string& value) {
  if (!Writable(path)) return false;
  MemoryProfileSection* target = MakeSection(path, section);
  // A key that exists is changed in place, so the order of lines is kept; keyless lines are never
  // matched.
  for (MemoryProfileLine& line : target->lines)
    if (line.hasValue && SameName(line.key, key)) {
      line.value = value;
      return true;
    }
  target->lines.push_back({key, value, true});
  return true;
}

std::u16string ReadSection(const std::u16string& path, const std::u16string& section, size_t maxChars) {
  const MemoryProfileSection* found = SectionIn(FileAt(path), section);
  std::u16string list;
  if (found)
    for (const MemoryProfileLine& line : found->lines) {
      list += line.hasValue ? line.key + u"=" + line.value : line.key;
      list.push_back(u'\0');
    }
  // Two places are held back for the double null that ends a section list, so 10 allows 8
  // characters, even if that cuts a line short.
  return list.substr(0, maxChars > 2 ? std::min(list.size(), maxChars - 2) : 0);
}

bool WriteSection(const std::u16string& path, const std::u16string& section, const std::u16string& lines) {
  if (!Writable(path)) return false;
  // The old section goes before the test for empty text, which makes writing empty text a
  // deletion. FileAt is used so that this does not create a file.
  if (auto* file = FileAt(path)) std::erase_if(*file, [&](auto& s) { return SameName(s.name, section); });
  if (lines.empty()) return true;
  MemoryProfileSection* target = MakeSection(path, section);
  size_t start = 0;
  while (start < lines.size()) {
    // The last line may lack its null, as npos is clamped to the size. For "a=1\0b\0" the lines
    // end at 3 and 5, and the start of 6 equals the size and stops the loop.
    size_t end = std::min(lines.find(u'\0', start), lines.size());
    const std::u16string line = lines.substr(start, end - start);
    // Only the first "=" separates: "a=b=c" becomes key "a" with value "b=c".
    const size_t equals = line.find(u'=');
    if (equals == std::u16string::npos)
      target->lines.push_back({line, {}, false});
    else
      target->lines.push_back({line.substr(0, equals), line.substr(equals + 1), true});
    start = end + 1;
  }
  return true;
}

}  // namespace

bool MemoryProfile::HasFile(const std::u16string& path) const { return files.count(Lower(path)) != 0; }

const std::u16string* MemoryProfile::Find(const std::u16string& path, const std::u16string& section,
                                          const std::u16string& key) const {
  const MemoryProfileSection* found = SectionIn(FileAt(path), section);
  if (!found) return nullptr;
  for (const MemoryProfileLine& line : found->lines)
    if (line.hasValue && SameName(line.key, key)) return &line.value;
  return nullptr;
}

MemoryProfile& InstallMemoryProfile() {
  // Assigning in place keeps references from earlier installs valid; they then see the emptied
  // profile.
  profile = MemoryProfile();
  InstallProfileFunctions({ReadString, WriteString, ReadSection, WriteSection});
  return profile;
}
