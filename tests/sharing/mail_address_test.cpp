/*
 * Checks the mailto address built for a screenshot: PercentEncoded writes the UTF-8 bytes of a
 * text as %XX except for unreserved characters, and ScreenshotMailAddress puts encoded texts into
 * subject and body.
 */
#include "sharing/mail_address.h"

#include <gtest/gtest.h>

namespace {

TEST(MailAddress, EncodesEverythingButUnreservedCharactersAsUtf8) {
  const struct {
    std::u16string text, encoded;
  } cases[] = {
      {u"Az09-._~", u"Az09-._~"},
      {u"a b", u"a%20b"},  // not "+": mail programs take that literally
      {u"&#%?=+/", u"%26%23%25%3F%3D%2B%2F"},
      {u"\r\n", u"%0D%0A"},
      {u"\u00e9", u"%C3%A9"},
      {u"\u622a\u5716", u"%E6%88%AA%E5%9C%96"},
      {u"\U0001F0A1", u"%F0%9F%82%A1"},              // a surrogate pair is one character
      {u"x\xD83Dy\xDE00", u"x%EF%BF%BDy%EF%BF%BD"},  // lone halves become U+FFFD
  };
  for (const auto& c : cases)
    EXPECT_EQ(PercentEncoded(c.text), c.encoded) << std::string(c.encoded.begin(), c.encoded.end());
}

// The second argument is the subject; the body is the first argument twice and then the second,
// with an empty line (%0A%0A) between them. Left as it is, the '&' in "Bild & Ton" would start a
// new mail field.
TEST(MailAddress, SubjectAndBodyKeepWholeTextsAndTheEmptyLines) {
  EXPECT_EQ(ScreenshotMailAddress(u"Bild & Ton", u"Fertig: 100% im Zwischenablage?"),
            u"mailto:?subject=Fertig%3A%20100%25%20im%20Zwischenablage%3F"
            u"&body=Bild%20%26%20Ton%0A%0ABild%20%26%20Ton%0A%0AFertig%3A%20100%25%20im%20Zwischenablage%3F");
  EXPECT_EQ(ScreenshotMailAddress(u"Capture d\u2019\u00e9cran", u"#1"),
            u"mailto:?subject=%231&body=Capture%20d%E2%80%99%C3%A9cran%0A%0ACapture%20d%E2%80%99%C3%A9cran%0A%0A%231");
}

}  // namespace
