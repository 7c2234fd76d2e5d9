/*
 * Holds the one table of profile functions that the settings store calls through. Before an
 * installation, reads give back the default or nothing and writes report failure, so early calls
 * still find a function to run.
 */
#include "settings/profile_functions.h"

#include "platform/hook_slot.h"

namespace {

std::u16string NoRead(const std::u16string&, const std::u16string&, const std::u16string&,
                      const std::u16string& defaultText, size_t) {
  return defaultText;
}
bool NoWrite(const std::u16string&, const std::u16string&, const std::u16string&, const std::u16string&) {
  return false;
}
std::u16string NoSection(const std::u16string&, const std::u16string&, size_t) { return {}; }
bool NoSectionWrite(const std::u16string&, const std::u16string&, const std::u16string&) { return false; }

// Profile() hands out a reference to this object, so an installation also shows through references
// taken earlier.
ProfileFunctions current = {
    .readString = NoRead, .writeString = NoWrite, .readSection = NoSection, .writeSection = NoSectionWrite};

}  // namespace

const ProfileFunctions& Profile() { return current; }

void InstallProfileFunctions(const ProfileFunctions& functions) {
  KeepOr(current.readString, functions.readString, NoRead);
  KeepOr(current.writeString, functions.writeString, NoWrite);
  KeepOr(current.readSection, functions.readSection, NoSection);
  KeepOr(current.writeSection, functions.writeSection, NoSectionWrite);
}
