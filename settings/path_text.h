// Small text rules for Windows paths, portable so that they are tested natively.
#pragma once

#include <string>

// "C:\x\y.exe" -> "C:\x"; empty without a backslash.
std::u16string FolderOf(const std::u16string& path);
// "C:\x\y.exe" -> "y.exe".
std::u16string FileNameOf(const std::u16string& path);
// folder + "\" + name, with exactly one backslash between them.
std::u16string JoinPath(const std::u16string& folder, const std::u16string& name);
// Every from in text replaced by to, left to right.
std::u16string ReplaceAll(const std::u16string& text, const std::u16string& from, const std::u16string& to);
bool EndsWithNoCase(const std::u16string& text, const std::u16string& end);
// A drive path ("C:\...") or a network path ("\\server\share\..."), without
// "." or ".." steps, doubled backslashes after the start or control characters.
bool IsAbsoluteCleanPath(const std::u16string& path);
// The same folder, compared without regard to case or a trailing backslash.
bool SameFolder(const std::u16string& a, const std::u16string& b);
