/*
 * Parses the UTF-16 archive text into language sections and lists what is wrong with them: unnamed
 * or unclosed sections, absent identifiers, and placeholders that differ from the English ones.
 * CheckArchiveText builds one Checker, whose constructor parses its own copy of the text, and Run
 * then walks the parsed sections. Findings gather in errors_ through Report, which turns a
 * position in the parsed buffer into a line number. An empty result means that no check found
 * anything.
 */
#include "tools/text_archive/archive_check.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "i18n/archive_text.h"

namespace {

struct IdRange {
  // Both ends belong to the range: {1, 4} asks for 1, 2, 3 and 4, and {1011, 1011} for a single
  // identifier.
  TextId first;
  TextId last;
};

// The identifiers of every language section.
constexpr IdRange kRequiredIds[] = {
    {1, 4},           {301, 375},       {1000, 1007},     {1011, 1011},     {2000, 2004},     {3000, 3011},
    {4000, 4001},     {4003, 4006},     {15001, 15002},   {50001, 50007},   {50013, 50013},   {50020, 50024},
    {51001, 51013},   {60001, 60008},   {70000, 70010},   {70021, 70023},   {70030, 70030},   {80000, 80007},
    {100200, 100222}, {100240, 100248}, {120100, 120108}, {120110, 120122}, {120130, 120133}, {120300, 120306},
};
// Limits one message: with 23 identifiers missing, 20 are listed and "and 3 more" follows.
constexpr size_t kListedMissingIds = 20;

std::string Utf8Of(std::u16string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t code = text[i];
    // A surrogate pair becomes one code point, and ++i consumes its second half: D83D DE00 gives
    // 0x10000 + 0xF400 + 0x200 = 0x1F600. The bounds test keeps a high surrogate at the very end
    // from reading past the text.
    if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size())
      code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      // The shift binds tighter than the OR. For U+00E9 the lead byte is C0 | 3 = C3 and the next
      // is 80 | 29 = A9.
      out += static_cast<char>(0xC0 | code >> 6);
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | code >> 12);
      out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | code >> 18);
      out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return out;
}

// The placeholders a text's users fill in: printf conversions in their order,
// then the named ones (%HOMEPAGE%, #APP#) sorted, since translations may move them.
std::vector<std::u16string> PlaceholdersOf(std::u16string_view text) {
  std::vector<std::u16string> ordered;
  std::vector<std::u16string> named;
  auto isUpper = [](char16_t c) { return (c >= u'A' && c <= u'Z') || c == u'_'; };
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c != u'%' && c != u'#') continue;
    size_t end = i + 1;
    while (end < text.size() && isUpper(text[end])) ++end;
    // A name needs at least one capital or underscore and the same sign at both ends. "%%"
    // therefore fails here and is taken as a conversion below.
    if (end > i + 1 && end < text.size() && text[end] == c) {
      named.emplace_back(text.substr(i, end - i + 1));
      // Continues after the closing sign, which would otherwise be tried as the start of another
      // placeholder.
      i = end;
      continue;
    }
    if (c == u'#') continue;
    // Starts again right after the sign, because the scan for capitals may have run past a
    // conversion letter such as the S of "%S".
    end = i + 1;
    while (end < text.size() && std::u16string_view(u"-+ #0123456789.lhI").find(text[end]) != std::u16string_view::npos)
      ++end;
    // The whole conversion is kept, flags and width included, so "%d" and "%02d" count as
    // different. A space is a flag too: "50% de" yields "% d".
    if (end < text.size() && std::u16string_view(u"%diouxXcsSfFeEgGp").find(text[end]) != std::u16string_view::npos) {
      ordered.emplace_back(text.substr(i, end - i + 1));
      i = end;
    }
  }
  // Sorting keeps duplicates, so a name that English uses twice must also appear twice in the
  // translation.
  std::sort(named.begin(), named.end());
  ordered.insert(ordered.end(), named.begin(), named.end());
  return ordered;
}

std::string Joined(const std::vector<std::u16string>& items) {
  std::string joined;
  for (const std::u16string& item : items) {
    if (!joined.empty()) joined += ' ';
    joined += Utf8Of(item);
  }
  return joined.empty() ? "none" : joined;
}

class Checker {
 public:
  // Keeps a reference to text, which must outlive the Checker.
  Checker(const std::u16string& text, const ArchiveCheckOptions& options) : original_(text), options_(options) {
    // The units keep the offsets they have in original_, which Report relies on to find a line.
    // The terminator has to be in place before parsing, since names and texts are later read as
    // null-terminated strings.
    archive_->buffer.assign(text.begin(), text.end());
    archive_->buffer.push_back(u'\0');
    ParseArchiveText(*archive_);
  }

  std::vector<ArchiveProblem> Run() {
    const LanguageArchive& archive = *archive_;
    for (int k = 0; k < archive.slotCount; ++k) {
      const LanguageSlot& slot = archive.slots[k];
      const bool last = k == archive.slotCount - 1;
      // A closing "##" line leaves a last slot without a name, so a nameless slot is right at the
      // end and wrong before it.
      if (!slot.name && !last) Report(slot.section, "a section without a name before the end (\"##\" inside a text?)");
      if (slot.name && last) Report(slot.section, "the archive must end with a closing \"##\" line");
    }
    // The count is tested before the slot is indexed. Without an English section there is nothing
    // to compare with, so Run stops here with the problems found so far.
    if (archive.slotCount <= kEnglishSlot || !archive.slots[kEnglishSlot].name ||
        !std::u16string_view(archive.slots[kEnglishSlot].name).starts_with(u"English")) {
      Report(nullptr, "the second language section must be English");
      return errors_;
    }
    for (int k = 0; k < archive.slotCount; ++k) {
      if (archive.slots[k].name) CheckSlot(archive.slots[k]);
    }
    return errors_;
  }

 private:
  void CheckSlot(const LanguageSlot& slot) {
    // The name ends at the first tab; without one, find gives npos and substr keeps the whole
    // string.
    const std::string name =
        Utf8Of(std::u16string_view(slot.name).substr(0, std::u16string_view(slot.name).find(u'\t')));
    if (options_.requireAllIds) {
      std::vector<TextId> missing;
      for (const IdRange& range : kRequiredIds) {
        for (TextId id = range.first; id <= range.last; ++id) {
          if (!TextOf(slot, id)) missing.push_back(id);
        }
      }
      if (!missing.empty()) {
        std::string list;
        for (size_t i = 0; i < missing.size() && i < kListedMissingIds; ++i)
          list.append(" ").append(std::to_string(missing[i]));
        if (missing.size() > kListedMissingIds)
          list.append(" and ").append(std::to_string(missing.size() - kListedMissingIds)).append(" more");
        Report(slot.name, name + " lacks identifiers" + list);
      }
    }
    // Walks the English identifiers, so a text that only the translation has is not compared.
    // English itself passes through here too and matches itself.
    for (const auto& [id, english] : archive_->slots[kEnglishSlot].texts) {
      const char16_t* translated = TextOf(slot, id);
      // An absent translation is a matter for the identifier check above, not for this one.
      if (!english || !translated) continue;
      const auto expected = PlaceholdersOf(english);
      const auto found = PlaceholdersOf(translated);
      // Conversions must keep their order because printf takes its arguments by position: "%s %d"
      // against "%d %s" is reported, while "#APP# %d" against "%d #APP#" is not.
      if (expected != found) {
        Report(translated, name + ' ' + std::to_string(id) + ": placeholders " + Joined(found) +
                               " differ from English's " + Joined(expected));
      }
    }
  }

  // Gives null both for an identifier that is absent and for one stored with a null text.
  static const char16_t* TextOf(const LanguageSlot& slot, TextId id) {
    auto it = slot.texts.find(id);
    return it == slot.texts.end() ? nullptr : it->second;
  }

  void Report(const char16_t* at, const std::string& message) {
    size_t line = 1;
    if (at) {
      const size_t offset = std::min<size_t>(at - archive_->buffer.data(), original_.size());
      line += std::count(original_.begin(), original_.begin() + offset, u'\n');
    }
    errors_.push_back({line, message});
  }

  const std::u16string& original_;
  ArchiveCheckOptions options_;
  // Initialized before the constructor's body runs, which fills it. Names and texts in the slots
  // point into its buffer, so the buffer must not be resized after parsing.
  std::unique_ptr<LanguageArchive> archive_ = std::make_unique<LanguageArchive>();
  std::vector<ArchiveProblem> errors_;
};

}  // namespace

std::vector<ArchiveProblem> CheckArchiveText(const std::u16string& text, const ArchiveCheckOptions& options) {
  return Checker(text, options).Run();
}
