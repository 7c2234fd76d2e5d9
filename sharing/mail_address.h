// The mailto address that offers a screenshot by e-mail.
#pragma once

#include <string>
#include <string_view>

// Every character outside the unreserved set (letters, digits, "-", ".", "_",
// "~") as percent-encoded UTF-8; an unpaired surrogate becomes U+FFFD.
std::u16string PercentEncoded(std::u16string_view text);

// "mailto:?subject=<created>&body=<screenshot>%0A%0A<screenshot>%0A%0A<created>",
// the texts percent-encoded so that none of their characters ends the subject or body.
std::u16string ScreenshotMailAddress(std::u16string_view screenshot, std::u16string_view created);
