/*
 * Checks the painted leaderboard pixel by pixel. PaintLeaderboard draws into an off-screen bitmap,
 * the same texts are drawn by hand into a second one with a known font height, and the two pixel
 * arrays are compared. The fixture loads the sample tables from memory first, so both pictures
 * draw the same entries. A further reference with a font one pixel taller must differ, which shows
 * that equal pixels really pin down the height.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "cards/shared_random.h"
#include "leaderboard/leaderboard_tables.h"
#include "leaderboard/leaderboard_view_win.h"
#include "leaderboard/view_layout.h"
#include "tests/leaderboard/leaderboard_double.h"

namespace {

constexpr int kWidth = 1000;

// A black 32-bit picture with its own memory context.
class Picture {
 public:
  explicit Picture(int height) : height_(height), dc_(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info = {};
    // The negative height makes the bitmap top-down, and 32-bit pixels leave no padding between
    // rows, so Pixels can copy kWidth * height_ values in one run.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -height, 1, 32, BI_RGB};
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    previous_ = SelectObject(dc_, bitmap_);
  }
  ~Picture() {
    // The context must let go of the bitmap before either of them is deleted.
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  HDC Dc() const { return dc_; }
  std::vector<uint32_t> Pixels() const {
    // GDI may hold drawing calls in a batch, so they are flushed before the bitmap's memory is
    // read directly.
    GdiFlush();
    return std::vector<uint32_t>(bits_, bits_ + kWidth * height_);
  }

 private:
  int height_;
  HDC dc_;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  uint32_t* bits_ = nullptr;
};

// The view drawn by hand with a font of the given height.
std::vector<uint32_t> ReferenceView(int clientHeight, int fontHeight) {
  Picture picture(clientHeight);
  HDC dc = picture.Dc();
  HFONT font = CreateFontW(fontHeight, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Arial");
  HGDIOBJ previous = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  TEXTMETRICW m;
  GetTextMetricsW(dc, &m);
  // The layout takes its spacing from the metrics of the selected font, so a different font height
  // moves the texts as well as resizing them.
  for (const ViewText& t : LayOutLeaderboardView(0, 0, m.tmAveCharWidth, m.tmHeight + m.tmExternalLeading, 0))
    TextOutW(dc, t.x, t.y, reinterpret_cast<const wchar_t*>(t.text.c_str()), static_cast<int>(t.text.size()));
  SelectObject(dc, previous);
  DeleteObject(font);
  return picture.Pixels();
}

class LeaderboardViewWinTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallMemoryLeaderboard();
    SeedRandom(7);
    EnsureLeaderboardLoaded();  // the samples fill five rows per table
  }
  void TearDown() override { InstallMemoryLeaderboard(); }
};

TEST_F(LeaderboardViewWinTest, TheFontIsAFortiethOfTheClientHeightWithTwelveAtLeast) {
  // 400 / 40 gives 10, which the minimum raises to 12; 1000 / 40 gives 25 and stands.
  const int cases[][2] = {{400, 12}, {1000, 25}};
  for (const auto& c : cases) {
    Picture painted(c[0]);
    HGDIOBJ fontBefore = GetCurrentObject(painted.Dc(), OBJ_FONT);
    PaintLeaderboard(painted.Dc(), RECT{0, 0, kWidth, c[0]}, 0);
    EXPECT_EQ(GetCurrentObject(painted.Dc(), OBJ_FONT), fontBefore) << "the previous font is selected back";
    const std::vector<uint32_t> pixels = painted.Pixels();
    EXPECT_EQ(pixels, ReferenceView(c[0], c[1])) << c[0] << " px high";
    EXPECT_NE(pixels, ReferenceView(c[0], c[1] + 1)) << "the comparison sees a one-pixel change of the font";
  }
}

}  // namespace
