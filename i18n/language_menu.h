// The language submenu: one item per named language slot, then the two
// translator commands; and the handling of its commands.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "i18n/language_archive.h"

constexpr int kLanguageCommandBase = 3200;
constexpr int kLanguageCommandLast = 3300;
constexpr int kTranslateOffset = 90;
constexpr int kLoadTranslationOffset = 91;
constexpr int kTranslateCommand = kLanguageCommandBase + kTranslateOffset;
constexpr int kLoadTranslationCommand = kLanguageCommandBase + kLoadTranslationOffset;

struct LanguageMenuItem {
  enum Kind { kString, kColumnBreak, kSeparator };
  Kind kind = kString;
  int command = 0;
  std::u16string caption;
  bool checked = false;
};

// The submenu's items in order. numbered puts the slot number before each
// caption (for translators checking slot order). Above ten languages an empty
// item starts a second column.
std::vector<LanguageMenuItem> BuildLanguageMenu(const LanguageArchive& archive, int32_t current, int baseCommand,
                                                bool numbered);

// A command of the language submenu: the two translator commands run their
// handler, any other picks the language (command - 3200). False for commands
// outside 3200 .. 3300.
bool HandleLanguageCommand(int command, void (*exportTemplate)(), void (*loadTranslationFile)());
