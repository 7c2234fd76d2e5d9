/*
 * Splits, joins, checks and compares Windows paths as plain text, without asking the file system.
 * The splitting functions cut at the last backslash and the comparisons lower both sides with
 * LowerCase. A forward slash is no separator here, and the clean-path check refuses it.
 */
#include "settings/path_text.h"

#include "settings/lower_case.h"

namespace {

bool IsLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// Three units or fewer are left alone, so the root "C:\" keeps its backslash.
std::u16string WithoutTrailingSlash(std::u16string path) {
  while (path.size() > 3 && path.back() == u'\\') path.pop_back();
  return path;
}

}  // namespace

std::u16string FolderOf(const std::u16string& path) {
  const size_t slash = path.rfind(u'\\');
  return slash == std::u16string::npos ? std::u16string() : path.substr(0, slash);
}

std::u16string FileNameOf(const std::u16string& path) {
  const size_t slash = path.rfind(u'\\');
  return slash == std::u16string::npos ? path : path.substr(slash + 1);
}

std::u16string JoinPath(const std::u16string& folder, const std::u16string& name) {
  if (folder.empty()) return name;
  return folder.back() == u'\\' ? folder + name : folder + u'\\' + name;
}

std::u16string ReplaceAll(const std::u16string& text, const std::u16string& from, const std::u16string& to) {
  // An empty from would be found at start again and again without moving it, so the loop would
  // never end.
  if (from.empty()) return text;
  std::u16string result;
  size_t start = 0;
  // The search goes on in text, not in result, so a replacement that contains from is not replaced
  // again.
  for (size_t at; (at = text.find(from, start)) != std::u16string::npos; start = at + from.size())
    result.append(text, start, at - start).append(to);
  return result.append(text, start, std::u16string::npos);
}

bool EndsWithNoCase(const std::u16string& text, const std::u16string& end) {
  // The size test must come first, since the subtraction would wrap for a text shorter than end.
  return text.size() >= end.size() && LowerCase(text.substr(text.size() - end.size())) == LowerCase(end);
}

bool IsAbsoluteCleanPath(const std::u16string& path) {
  size_t rest;
  if (path.size() >= 3 && IsLetter(path[0]) && path[1] == u':' && path[2] == u'\\')
    rest = 3;
  else if (path.size() >= 5 && path[0] == u'\\' && path[1] == u'\\' && path[2] != u'\\' && path[2] != u'?' &&
           path[2] != u'.')
    rest = 2;
  else
    return false;
  for (char16_t c : path)
    if (c < 0x20 || c == u'"' || c == u'*' || c == u'?' || c == u'<' || c == u'>' || c == u'|' || c == u'/')
      return false;
  if (path.find(u':', 2) != std::u16string::npos) return false;  // no streams, no second drive
  // Every step between backslashes must be a real name.
  size_t start = rest;
  // start may equal the size: after a closing backslash the last step is empty, which is allowed.
  // "C:\x\" therefore passes, while "C:\x\\y" fails on its empty middle step.
  while (start <= path.size()) {
    size_t end = path.find(u'\\', start);
    if (end == std::u16string::npos) end = path.size();
    const std::u16string step = path.substr(start, end - start);
    const bool last = end == path.size();
    if ((step.empty() && !last) || step == u"." || step == u"..") return false;
    start = end + 1;
  }
  return true;
}

bool SameFolder(const std::u16string& a, const std::u16string& b) {
  return LowerCase(WithoutTrailingSlash(a)) == LowerCase(WithoutTrailingSlash(b));
}
