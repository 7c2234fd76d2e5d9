// Help texts and share texts of any content, as a translator's file may bring
// them: the page is built, and the mail address must stay plain ASCII.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "sharing/help_page.h"
#include "sharing/mail_address.h"

namespace {

bool IsAddressCharacter(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
         std::u16string_view(u"-._~%:?=&").find(c) != std::u16string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::u16string> texts(1);
  for (size_t i = 0; i + 1 < size; i += 2) {
    const char16_t c = static_cast<char16_t>(data[i] | data[i + 1] << 8);
    if (c == u'\n')
      texts.emplace_back();
    else
      texts.back() += c;
  }
  const std::u16string page = HelpPage(texts);
  if (HelpPageFileBytes(page).size() != 2 + 2 * page.size()) std::abort();
  const std::u16string address = ScreenshotMailAddress(texts.front(), texts.back());
  for (char16_t c : address)
    if (!IsAddressCharacter(c)) std::abort();
  return 0;
}
