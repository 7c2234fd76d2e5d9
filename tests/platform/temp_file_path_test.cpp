/*
 * Checks that a folder and a file name are joined only if the whole path fits kMaxPathChars, and
 * that an empty folder gives an empty path.
 */
#include "platform/temp_file_path.h"

#include <gtest/gtest.h>

namespace {

TEST(TemporaryFilePath, WholePathWithinTheLimitOrNone) {
  const std::u16string name = u"file.html";  // 9 characters
  // Nine units below the limit plus the nine of the name fill it exactly; tooLong passes it by
  // one.
  const std::u16string fits(kMaxPathChars - name.size(), u'x'), tooLong(fits.size() + 1, u'x');
  EXPECT_EQ(TemporaryFilePath(u"C:\\Temp\\", name), u"C:\\Temp\\file.html");
  EXPECT_EQ(TemporaryFilePath(fits, name), fits + name);
  EXPECT_EQ(TemporaryFilePath(tooLong, name), u"");
  EXPECT_EQ(TemporaryFilePath(u"", name), u"");
}

}  // namespace
