/*
 * Checks that a build claim succeeds when the theme differs from the one claimed last and is
 * refused when it repeats, the first claim after a reset succeeding even for -1.
 */
#include "themes/theme_build.h"

#include <gtest/gtest.h>

namespace {

TEST(ThemeBuild, FirstBuildAlwaysRunsAndRepeatsAreSkipped) {
  struct Step {
    int theme;
    bool builds;
  };
  const Step fromZero[] = {{0, true}, {0, false}, {3, true}, {3, false}, {0, true}, {11, true}, {11, false}};
  const Step fromMinusOne[] = {{-1, true}, {-1, false}, {0, true}};
  for (const auto& steps : {std::vector<Step>(std::begin(fromZero), std::end(fromZero)),
                            std::vector<Step>(std::begin(fromMinusOne), std::end(fromMinusOne))}) {
    ForgetThemeBuild();
    for (const Step& s : steps) EXPECT_EQ(ClaimThemeBuild(s.theme), s.builds) << s.theme;
  }
  ForgetThemeBuild();
}

}  // namespace
