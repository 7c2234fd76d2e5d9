/*
 * Replaces the shell's hooks and window actions with functions that append a word to one shared
 * log, so a test can compare a command's whole effect, order included, with a single string. The
 * recorder lives at namespace scope because the installed functions capture nothing and have to
 * reach it directly. Settings reads and writes go to its map instead of a real file. Installing
 * clears the recorder and shell state; removing puts the hooks back but leaves the last log
 * readable.
 */
#include "tests/shell/command_recorder.h"

#include "game/options.h"
#include "i18n/language_archive.h"
#include "i18n/text_lookup.h"
#include "shell/command_hooks.h"
#include "shell/shell_state.h"
#include "themes/table_theme.h"

namespace {

CommandRecorder recorder;

// Reads modalUiActive at the moment of the call, so "options(modal)" proves the flag was already
// set when the hook ran.
void Log(const std::string& step) {
  if (!recorder.log.empty()) recorder.log += ' ';
  recorder.log += step;
  if (modalUiActive) recorder.log += "(modal)";
}

// Cuts each UTF-16 unit down to a char, which keeps ASCII text intact but not other characters.
std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

// Taking the name as a template argument gives each word its own parameterless function with no
// captured state.
template <const char* kName>
void Step() {
  Log(kName);
}

constexpr char kDeal[] = "deal", kUndo[] = "undo", kCardBack[] = "cardback", kOptions[] = "options", kHelp[] = "help",
               kSave[] = "save", kCopy[] = "copy", kMail[] = "mail", kUninstall[] = "uninstall", kReset[] = "reset",
               kAutoMove[] = "automove", kLayout[] = "layout", kPostClose[] = "postclose", kSendClose[] = "sendclose",
               kInvalidate[] = "invalidate", kMenuBar[] = "menubar", kRebuild[] = "rebuild",
               kStatistics[] = "statistics";

}  // namespace

CommandRecorder& InstallCommandRecorder() {
  recorder = CommandRecorder();
  leaderboardView = 0;
  soundEnabled = 1;
  modalUiActive = 0;
  m_theme = 0;
  m_options = kDefaultOptions;
  currentLanguage = kEnglishSlot;
  // The entries are positional, so their order must follow the fields of the hooks struct.
  InstallCommandHooks({
      Step<kDeal>,
      Step<kUndo>,
      Step<kCardBack>,
      Step<kOptions>,
      Step<kHelp>,
      Step<kSave>,
      Step<kCopy>,
      Step<kMail>,
      [](int command) { Log("language:" + std::to_string(command)); },
      Step<kUninstall>,
      Step<kReset>,
      Step<kAutoMove>,
      Step<kLayout>,
      [](const char16_t* key, int32_t fallback) {
        // Uses find, not operator[], so reading an absent key returns the fallback without
        // creating an entry.
        auto it = recorder.ini.find(key);
        return it == recorder.ini.end() ? fallback : it->second;
      },
      [](const char16_t* key, int32_t value) {
        recorder.ini[key] = value;
        Log("write:" + Narrow(key) + "=" + std::to_string(value));
      },
      Step<kStatistics>,
  });
  InstallShellWindowActions({
      Step<kPostClose>,
      Step<kSendClose>,
      Step<kInvalidate>,
      Step<kMenuBar>,
      [](int command) { Log("uncheck:" + std::to_string(command)); },
      [](const char16_t* text) { Log("caption:" + Narrow(text ? text : u"none")); },
      [](const std::u16string& address) { Log("open:" + Narrow(address)); },
      Step<kRebuild>,
      [] { return recorder.zone; },
  });
  return recorder;
}

void RemoveCommandRecorder() {
  ResetCommandHooks();
  InstallShellWindowActions({});
}
