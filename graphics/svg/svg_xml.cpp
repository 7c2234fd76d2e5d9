/*
 * Walks the text from one "<" to the next and reports elements through the handler's callbacks as
 * it meets them, building no tree. SvgReadXml skips comments, CDATA and declarations, and gives
 * the rest to ReadTag. Names and values are pointers into the caller's buffer, with entities left
 * undecoded. Nesting is not checked.
 */
#include "graphics/svg/svg_xml.h"

#include <cstring>
#include <vector>

#include "graphics/svg/svg_values.h"

namespace {

// NUL counts as an end, so name scans stop at the end of the text.
bool IsNameEnd(char c) { return !c || SvgIsSpace(c) || c == '>' || c == '/' || c == '='; }

// Past the first occurrence of `end`, or at the closing NUL.
char* SkipPast(char* s, const char* end) {
  char* found = std::strstr(s, end);
  return found ? found + std::strlen(end) : s + std::strlen(s);
}

// A ">" inside the bracketed part, as in [<!ENTITY a "b">], does not end the DOCTYPE.
char* SkipDoctype(char* s) {
  int depth = 0;
  for (; *s; ++s) {
    if (*s == '[')
      ++depth;
    else if (*s == ']')
      --depth;
    else if (*s == '>' && depth <= 0)
      return s + 1;
  }
  return s;
}

// Reads one tag after its '<'; returns where reading goes on.
char* ReadTag(char* s, const SvgXmlHandler& h, std::vector<const char*>* attributes) {
  bool closing = *s == '/';
  if (closing) ++s;
  char* name = s;
  while (!IsNameEnd(*s)) ++s;
  if (s == name) return s;
  attributes->clear();
  bool selfClosing = false;
  // The name is terminated only after the attributes are read: in "<g>" its end is the ">" that
  // the loop still has to see.
  char* nameEnd = s;
  for (;;) {
    s = const_cast<char*>(SvgSkipSpaces(s));
    if (!*s) break;
    if (*s == '>') {
      ++s;
      break;
    }
    if (*s == '/') {
      selfClosing = true;
      ++s;
      continue;
    }
    char* attrName = s;
    while (!IsNameEnd(*s)) ++s;
    if (s == attrName) {  // a stray '=' or the like
      ++s;
      continue;
    }
    char* attrNameEnd = s;
    s = const_cast<char*>(SvgSkipSpaces(s));
    if (*s != '=') {
      *attrNameEnd = 0;  // an attribute without a value is dropped
      continue;
    }
    s = const_cast<char*>(SvgSkipSpaces(s + 1));
    char quote = *s;
    if (quote != '"' && quote != '\'') continue;
    char* value = ++s;
    while (*s && *s != quote) ++s;
    // Noted before the NUL replaces the quote. An unclosed value ends at the closing NUL, which
    // must not be stepped over.
    bool ended = *s != 0;
    *s = 0;
    *attrNameEnd = 0;
    attributes->push_back(attrName);
    attributes->push_back(value);
    if (ended) ++s;
  }
  char terminator = *nameEnd;
  *nameEnd = 0;
  (void)terminator;
  if (closing) {
    h.endElement(h.context, name);
    return s;
  }
  attributes->push_back(nullptr);
  h.startElement(h.context, name, attributes->data());
  // Gives "<g/>" the same pair of calls as "<g></g>".
  if (selfClosing) h.endElement(h.context, name);
  return s;
}

}  // namespace

void SvgReadXml(char* s, const SvgXmlHandler& handler) {
  // Reused for each tag, so a handler must not keep the attribute array after its call returns.
  std::vector<const char*> attributes;
  while (*s) {
    s = std::strchr(s, '<');
    if (!s) return;
    ++s;
    // Comments and CDATA also begin with "!", so they are tested before the general case.
    if (!std::strncmp(s, "!--", 3)) {
      s = SkipPast(s + 3, "-->");
    } else if (!std::strncmp(s, "![CDATA[", 8)) {
      s = SkipPast(s + 8, "]]>");
    } else if (*s == '!') {
      s = SkipDoctype(s);
    } else if (*s == '?') {
      s = SkipPast(s, "?>");
    } else {
      s = ReadTag(s, handler, &attributes);
    }
  }
}
