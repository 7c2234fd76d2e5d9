// What the program's file name and command line ask of the installer: the
// mode flags decided once at start-up, before the game exists.
#pragma once

#include <string>
#include <vector>

struct InstallerModes {
  bool install = false;
  bool portable = false;  // a portable installation
  bool uninstall = false;
  bool silent = false;
  bool forAll = false;           // for all users of the computer
  std::u16string uninstallPath;  // the folder to remove, blanks restored
};

// Lines shorter or longer than this are not examined at all.
constexpr size_t kMinCommandLine = 4;
constexpr size_t kMaxCommandLine = 128;
constexpr size_t kMaxArguments = 256;

// The line split at blanks; quotation marks group words and are removed.
std::vector<std::u16string> SplitCommandLine(const std::u16string& line);
// fileName is the executable's name without its folder; commandLine holds the
// arguments only (not the program's own name).
InstallerModes ParseInstallerModes(const std::u16string& fileName, const std::u16string& commandLine);

// The uninstall path travels in one argument: a blank is written "%20".
std::u16string EncodeUninstallPath(const std::u16string& folder);
std::u16string DecodeUninstallPath(const std::u16string& value);
// The line the uninstaller's temporary copy is started with; empty when it would
// be longer than a line that is examined.
std::u16string UninstallCopyArguments(const std::u16string& folder);

// The Start-with-Windows value starts the program with "-bg -startup".
bool IsStartupLaunch(const std::u16string& commandLine);
std::u16string StartupCommand(const std::u16string& installedExe);
