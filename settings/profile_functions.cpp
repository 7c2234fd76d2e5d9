#include "settings/profile_functions.h"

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

ProfileFunctions current = {NoRead, NoWrite, NoSection, NoSectionWrite};

}  // namespace

const ProfileFunctions& Profile() { return current; }

void InstallProfileFunctions(const ProfileFunctions& functions) {
  current.readString = functions.readString ? functions.readString : NoRead;
  current.writeString = functions.writeString ? functions.writeString : NoWrite;
  current.readSection = functions.readSection ? functions.readSection : NoSection;
  current.writeSection = functions.writeSection ? functions.writeSection : NoSectionWrite;
}
