/*
 * Builds the language submenu as plain data, free of any window system, and maps its commands back
 * to actions. Both halves rest on one numbering: a language's command is the base plus its slot,
 * with the translator commands at offsets above the slots.
 */
#include "i18n/language_menu.h"

#include "i18n/language_choice.h"
#include "settings/decimal_text.h"

namespace {

constexpr size_t kShortestShownName = 6;
constexpr int kItemsInOneColumn = 10;

std::u16string CaptionOf(const LanguageSlot& slot, int32_t number, bool numbered) {
  std::u16string caption = numbered ? DecimalText(number) + u".) " : u"";
  return caption + slot.name + u" / " + DecimalText(slot.percentage) + u" %";
}

}  // namespace

std::vector<LanguageMenuItem> BuildLanguageMenu(const LanguageArchive& archive, int32_t current, int baseCommand,
                                                bool numbered) {
  std::vector<LanguageMenuItem> items;
  for (int32_t k = 0; k < archive.slotCount; ++k) {
    const LanguageSlot& slot = archive.slots[k];
    if (!slot.name || std::char_traits<char16_t>::length(slot.name) < kShortestShownName) continue;
    // The command comes from the slot k, not from the item's place, so skipped slots do not shift
    // the languages after them.
    items.push_back({LanguageMenuItem::kString, baseCommand + k, CaptionOf(slot, k, numbered), k == current});
  }
  const int shown = static_cast<int>(items.size());
  // The break goes in while only languages are listed. With 12 shown it lands at index 8: eight
  // languages on the left, four on the right, where the separator and two commands then fill up
  // the column.
  if (shown > kItemsInOneColumn)
    items.insert(items.begin() + shown / 2 + 2, {LanguageMenuItem::kColumnBreak, 0, u"", false});
  items.push_back({LanguageMenuItem::kSeparator, 0, u"", false});
  items.push_back({LanguageMenuItem::kString, baseCommand + kTranslateOffset, u"Translate", false});
  items.push_back(
      {LanguageMenuItem::kString, baseCommand + kLoadTranslationOffset, u"Load from File (Unicode)", false});
  return items;
}

bool HandleLanguageCommand(int command, void (*exportTemplate)(), void (*loadTranslationFile)()) {
  if (command < kLanguageCommandBase || command > kLanguageCommandLast) return false;
  // These two lie inside the language range (slots 90 and 91 by number), so they must be tested
  // before the subtraction.
  if (command == kTranslateCommand) {
    exportTemplate();
  } else if (command == kLoadTranslationCommand) {
    loadTranslationFile();
  } else {
    ApplyLanguageChoice(command - kLanguageCommandBase);
  }
  return true;
}
