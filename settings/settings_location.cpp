/*
 * Chooses the INI file by trying the place beside the program first and falling back to the
 * product folder in the application data. The profile functions must be installed before, because
 * a file is judged by writing a probe and reading it back.
 */
#include "settings/settings_location.h"

#include "settings/lower_case.h"
#include "settings/path_text.h"
#include "settings/profile_functions.h"
#include "settings/settings_store.h"

namespace {

constexpr char16_t kIniFileName[] = u"Quenlore.ini";
constexpr char16_t kTestKey[] = u"TestIni";
constexpr char16_t kProbeText[] = u"eeee";

// The comparison form of a folder: one trailing backslash, no doubled ones, lower case.
std::u16string ComparableFolder(const std::u16string& folder) {
  // The closing backslash keeps "C:\Temp2" from counting as inside "C:\Temp": "c:\temp2\" does not
  // begin with "c:\temp\".
  std::u16string text = folder + u'\\';
  for (size_t doubled; (doubled = text.find(u"\\\\")) != std::u16string::npos;) text.erase(doubled, 1);
  return LowerCase(text);
}

// Writes the probe text and reads it back: true when the file takes writes.
bool ProbeWrite(const std::u16string& path) {
  Profile().writeString(path, kProgramSection, kTestKey, kProbeText);
  return Profile().readString(path, kProgramSection, kTestKey, u"", 110) == kProbeText;
}

}  // namespace

bool IsNamedPortable(const std::u16string& fileName) {
  const std::u16string name = LowerCase(fileName);
  for (const char16_t* mark : {u"_p", u"_portable", u"_port"}) {
    const size_t at = name.find(mark);
    // The mark needs at least one character before it: "Tool_P.exe" matches, "_p.exe" does not.
    if (at != std::u16string::npos && at > 0) return true;
  }
  return false;
}

void LocateSettingsFile(const LocationServices& services) {
  const std::u16string programFolder = FolderOf(services.modulePath);
  const std::u16string candidate = programFolder + u'\\' + kIniFileName;
  IniPath = candidate;
  // This write can create the file, so it must come before the isFile test below.
  if (IsNamedPortable(FileNameOf(services.modulePath)))
    Profile().writeString(candidate, kProgramSection, kTestKey, u"M");

  const bool insideTemp = !services.tempFolder.empty() &&
                          ComparableFolder(programFolder).starts_with(ComparableFolder(services.tempFolder));
  // The probe stands last because it writes: it is skipped when the program runs from the
  // temporary folder or the candidate does not exist.
  if (insideTemp || !services.isFile(candidate) || !ProbeWrite(candidate)) {
    const std::u16string productFolder = services.appDataFolder() + u"\\Quenlore";
    services.createFolder(productFolder);
    IniPath = productFolder + u'\\' + kIniFileName;
  }
  // After a fallback this is the first write to the new path, and it can create the file there.
  ProbeWrite(IniPath);
}
