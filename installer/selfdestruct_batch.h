// The batch file that deletes the running uninstaller copy once it has ended,
// then the files listed after it, then itself.
#pragma once

#include <string>
#include <vector>

constexpr char16_t kSelfDestructName[] = u"_selfdestruct.bat";

// The batch processor's form of a path: in quotes, every "%" doubled (it
// expands "%...%" even inside quotes; "&", "^" and blanks are plain text there).
// Empty when the path is not absolute or holds a character no file name may.
std::u16string QuotedBatchPath(const std::u16string& path);

// The script's text with CR LF line ends; empty when any path is refused.
// utf8 adds the code-page switch for paths the console's code page cannot hold.
std::u16string SelfDestructBatch(const std::u16string& executable, const std::vector<std::u16string>& otherFiles,
                                 const std::u16string& batchPath, bool utf8);
