/*
 * Assembles installer texts from the archive's slot names and from strings the callers pass in,
 * without looking up the current language.
 */
#include "installer/dialog_texts.h"

#include "settings/path_text.h"

std::vector<LanguageListEntry> LanguageListEntries(const LanguageArchive& archive) {
  std::vector<LanguageListEntry> entries;
  for (int32_t slot = 0; slot < archive.slotCount && slot < kMaxLanguageSlots; ++slot) {
    const char16_t* name = archive.slots[slot].name;
    if (!name) continue;
    const std::u16string text(name);
    if (text.size() <= 1) continue;
    // The slot travels with the caption because skipped slots shift positions: with slot 1
    // unnamed, slot 2 becomes the second entry.
    entries.push_back({slot, ReplaceAll(text, u"\t", u" <===> ")});
  }
  return entries;
}

std::u16string InstallerCaption(bool uninstall, bool admin, const std::u16string& productName) {
  std::u16string caption = uninstall ? u"Micro Uninstall " : u"Micro Install ";
  if (admin) caption += u"(Admin)";
  return caption + u" - " + productName;
}

std::u16string OverwriteQuestion(const std::u16string& question, const std::u16string& path,
                                 const std::u16string& iniNote) {
  std::u16string text;
  // One pass over the question alone, so the inserted path is never searched: the backslash-n in
  // "C:\new" stays as it is. Running two replacements over the whole text would break such a path.
  for (size_t i = 0; i < question.size(); ++i) {
    // At the last character compare sees just one character and cannot match, so a lone "%" is
    // copied.
    if (question.compare(i, 2, u"%s") == 0) {
      text += path;
      ++i;
    } else if (question.compare(i, 2, u"\\n") == 0) {
      text += u'\n';
      ++i;
    } else {
      text += question[i];
    }
  }
  return text + u"\n\n" + iniNote;
}

std::u16string CloseProgramMessage(const std::u16string& accessError, const std::u16string& path,
                                   const std::u16string& closeRequest) {
  return accessError + u": " + path + u"\n----------------------------------------\n" + closeRequest;
}
