/*
 * Splits a command line into words and turns them, together with the executable's own name, into
 * the installer's mode flags. ParseInstallerModes takes flags from the name first and then lets
 * the line add to them; no step clears a flag again. UninstallCopyArguments and StartupCommand
 * build lines that ParseInstallerModes and IsStartupLaunch read back, so a switch changed on one
 * side must change on the other.
 */
#include "installer/installer_args.h"

#include "settings/lower_case.h"
#include "settings/path_text.h"

namespace {

constexpr char16_t kUnpathSwitch[] = u"-?UNPATH";

// Empties word on both paths, so the caller can start on the next one at once. Runs of blanks add
// nothing, and words past kMaxArguments are dropped.
void AddIfAny(std::vector<std::u16string>& arguments, std::u16string& word, bool quoted) {
  if ((word.empty() && !quoted) || arguments.size() >= kMaxArguments) {
    word.clear();
    return;
  }
  arguments.push_back(word);
  word.clear();
}

}  // namespace

std::vector<std::u16string> SplitCommandLine(const std::u16string& line) {
  std::vector<std::u16string> arguments;
  std::u16string word;
  bool inQuotes = false;
  bool quoted = false;  // "" is an argument of its own, even though empty
  for (char16_t c : line) {
    if (c == u'"') {
      inQuotes = !inQuotes;
      quoted = true;
    } else if (c == u' ' && !inQuotes) {
      AddIfAny(arguments, word, quoted);
      quoted = false;
    } else {
      word += c;
    }
  }
  // The last word has no blank after it; text after an unclosed quotation mark also ends here,
  // blanks included.
  AddIfAny(arguments, word, quoted);
  return arguments;
}

std::u16string EncodeUninstallPath(const std::u16string& folder) { return ReplaceAll(folder, u" ", u"%20"); }

std::u16string DecodeUninstallPath(const std::u16string& value) { return ReplaceAll(value, u"%20", u" "); }

std::u16string UninstallCopyArguments(const std::u16string& folder) {
  // The fixed text takes 21 characters, which leaves 107 of the 128 for the encoded folder, where
  // each blank counts as three.
  const std::u16string line = u"-?uninstall -?UNPATH:" + EncodeUninstallPath(folder);
  return line.size() <= kMaxCommandLine ? line : std::u16string();
}

InstallerModes ParseInstallerModes(const std::u16string& fileName, const std::u16string& commandLine) {
  InstallerModes modes;
  const std::u16string name = LowerCase(fileName);
  const auto has = [&name](const char16_t* word) { return name.find(word) != std::u16string::npos; };
  // "uninstall" and "portable_install" both contain "inst", so they must be tested before it.
  if (has(u"uninstall"))
    modes.uninstall = true;
  else if (has(u"portable_install"))
    modes.portable = true;
  else if (has(u"inst") || has(u"set_up") || has(u"setup"))
    modes.install = true;
  if (has(u"silent")) modes.silent = true;

  if (commandLine.size() < kMinCommandLine || commandLine.size() > kMaxCommandLine) return modes;
  int skip = 0;
  for (const std::u16string& argument : SplitCommandLine(commandLine)) {
    const size_t colon = argument.find(u':');
    const std::u16string argName = argument.substr(0, colon);
    // The uninstall path follows "-?uninstall" on the line the uninstaller builds
    // for its own copy, so the skip rules below do not hide it.
    if (argName == kUnpathSwitch) {
      modes.uninstallPath = colon == std::u16string::npos ? u"" : DecodeUninstallPath(argument.substr(colon + 1));
      continue;
    }
    if (skip > 0) {
      --skip;
      continue;
    }
    const std::u16string lower = LowerCase(argName);
    if (lower == u"forall") modes.forAll = true;
    if (lower == u"-?install") modes.install = true;
    if (lower == u"/silent") {
      modes.silent = true;
      // The two words after /silent are passed over: "/silent a b forall" sets silent and forAll,
      // while "/silent forall" sets silent alone.
      skip = 2;
    } else if (lower == u"-?uninstall") {
      modes.uninstall = true;
      skip = 1;
    } else if (lower == u"-?portable_install") {
      modes.portable = true;
    }
  }
  return modes;
}

bool IsStartupLaunch(const std::u16string& commandLine) {
  for (const std::u16string& argument : SplitCommandLine(commandLine))
    if (LowerCase(argument) == u"-startup") return true;
  return false;
}

std::u16string StartupCommand(const std::u16string& installedExe) { return u"\"" + installedExe + u"\"  -bg -startup"; }
