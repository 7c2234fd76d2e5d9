/*
 * Draws card pictures with real GDI+ and embedded artwork and reads the pixels back, then drives
 * the card back dialog through window messages. DibCanvas supplies a surface over memory that the
 * tests can inspect; PicturesOnPixels resets the picture cache around each test so that render
 * counts and pixels don't depend on earlier ones. Two of its tests compare pictures prepared in
 * advance with those rendered on demand, pixel by pixel. The dialog tests send clicks and buttons
 * to a dialog created without a message loop and read the outcome from the state object passed to
 * it.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <iterator>
#include <string>
#include <utility>

#include "graphics/pictures/artwork_images.h"
#include "graphics/pictures/card_back_dialog_win.h"
#include "graphics/pictures/card_pictures.h"
#include "i18n/language_archive.h"
#include "i18n/localization_win.h"
#include "i18n/text_lookup.h"
#include "platform/win32/gdi_surface_win.h"
#include "platform/win32/gdiplus_canvas_win.h"

namespace {

// A 32-bit top-down DIB section in a memory context, so pixels can be read back.
class DibCanvas {
 public:
  // The negative height makes row 0 the top one, and 32-bit rows need no padding, which is why
  // Pixel can index with y * w + x.
  DibCanvas(int w, int h, COLORREF background) : w_(w) {
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB};
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    old_ = SelectObject(dc_, bitmap_);
    surface_ = std::make_unique<GdiSurface>(dc_, w, h);
    surface_->FillSolid({0, 0, w, h}, background);
  }
  // The surface goes first because it was built on the device context. The bitmap must be selected
  // out before it is deleted, as GDI doesn't delete a bitmap that is still selected into a
  // context.
  ~DibCanvas() {
    surface_.reset();
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  GdiSurface& Surface() { return *surface_; }
  // GDI may batch its drawing, so it is flushed before the memory is read. The section stores blue
  // in the lowest byte while COLORREF keeps red there, hence the rebuilding with RGB. The
  // coordinates must lie inside the bitmap.
  COLORREF Pixel(int x, int y) const {
    GdiFlush();
    const uint32_t bgrx = bits_[y * w_ + x];
    return RGB((bgrx >> 16) & 0xFF, (bgrx >> 8) & 0xFF, bgrx & 0xFF);
  }

 private:
  int w_;
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
  uint32_t* bits_ = nullptr;
  std::unique_ptr<GdiSurface> surface_;
};

class PicturesOnPixels : public testing::Test {
 protected:
  void SetUp() override {
    // The backend comes before the artwork and the cache, and a failure here ends the test before
    // any drawing.
    ASSERT_TRUE(InstallGdiplusBackend());
    UseEmbeddedArtwork();
    ResetCardPictures();
    InitCardPictures(240, 345);
  }
  void TearDown() override {
    ResetCardPictures();
    SetArtworkSource({});
  }
};

TEST_F(PicturesOnPixels, AceShowsOneCentredPipAQuarterOfTheWidth) {
  DibCanvas canvas(240, 345, RGB(0, 80, 0));
  DrawCardPicture(canvas.Surface(), 0, 0, 240, 345, 3);  // Ace of spades, at the picture size
  // Judging by red alone works only where the card covers the green ground, whose red is 0 and
  // would pass as dark too.
  const auto dark = [&](int x, int y) { return GetRValue(canvas.Pixel(x, y)) < 60; };
  EXPECT_TRUE(dark(120, 172));
  // The pip spans at most 0.25 w about the centre: the paper beside it is white.
  for (int x : {120 - 32, 120 + 32, 60, 180}) EXPECT_EQ(canvas.Pixel(x, 172), RGB(255, 255, 255)) << x;
  int darkInRow = 0;
  for (int x = 0; x < 240; ++x) darkInRow += dark(x, 165);
  EXPECT_GT(darkInRow, 20);
  // A quarter of 240 is 60, the widest the dark part of a row may be.
  EXPECT_LE(darkInRow, 60);
}

TEST_F(PicturesOnPixels, EmptyMarkIsTranslucentWhiteWithBlackOutline) {
  DibCanvas canvas(120, 160, RGB(0, 0, 200));
  DrawCardPicture(canvas.Surface(), 0, 0, 100, 144, 52);
  // The mark is white with alpha 0x40, or 64 of 255, over blue 200. Red becomes 64 and blue 64 +
  // 200 * 191 / 255, about 213.
  const COLORREF inside = canvas.Pixel(50, 70);
  EXPECT_NEAR(GetRValue(inside), 64, 6);
  EXPECT_NEAR(GetBValue(inside), 213, 6);
  const COLORREF edge = canvas.Pixel(99, 70);
  EXPECT_LT(GetBValue(edge), 140);  // the outline darkens the edge
  EXPECT_EQ(canvas.Pixel(110, 70), RGB(0, 0, 200));
}

TEST_F(PicturesOnPixels, StockMarkHasNoWhiteFill) {
  DibCanvas canvas(120, 160, RGB(0, 0, 200));
  DrawCardPicture(canvas.Surface(), 0, 0, 100, 144, 67);
  // With alpha 0x37, 55 of 255, about 157 of the ground's blue 200 remains and red rises only to
  // about 11. A white fill underneath would lift red well past 30.
  const COLORREF corner = canvas.Pixel(8, 8);  // outside the disc: translucent green over the blue
  EXPECT_LT(GetRValue(corner), 30);
  EXPECT_GT(GetBValue(corner), 120);
  // At width 100 the green disc has radius 25 and the gradient disc over it radius 20, so a point
  // 22 above the centre lies on the uncovered ring.
  const COLORREF disc = canvas.Pixel(50, 72 - 22);  // the bright green ring
  EXPECT_GT(GetGValue(disc), 150);
}

TEST_F(PicturesOnPixels, OnePictureAtTwoSizesIsRenderedOnce) {
  DibCanvas canvas(300, 400, RGB(0, 80, 0));
  // Compared as a difference, so the test doesn't rely on the counter's starting value.
  const int before = PicturesRendered();
  DrawCardPicture(canvas.Surface(), 0, 0, 70, 100, 54);
  DrawCardPicture(canvas.Surface(), 80, 0, 200, 288, 54);
  EXPECT_EQ(PicturesRendered(), before + 1);
  // The blue back shows at both sizes.
  EXPECT_GT(GetBValue(canvas.Pixel(3, 50)), 100);
  // Four pixels into the second card, well before its lattice, which starts at a tenth of the
  // width, 20 pixels in. Only the blue gradient is there.
  EXPECT_GT(GetBValue(canvas.Pixel(84, 150)), 100);
}

// Pictures made ready together on worker threads are the very pixels the lazy
// one-by-one path draws: at a new size, and again after the table is resized.
TEST_F(PicturesOnPixels, PicturesPreparedTogetherDrawTheSamePixelsAsOneByOne) {
  // A mix of kinds: aces, tens and court cards, the empty mark, and backs with lattice,
  // cross-hatch, joker, red cross and disc.
  const int pictures[] = {0, 3, 38, 39, 40, 47, 51, 52, 53, 58, 65, 66, 67, 69};
  const int n = static_cast<int>(std::size(pictures));
  const auto drawAll = [&](DibCanvas& canvas, int w, int h) {
    // Cards stand side by side with a gap of two pixels; the widest row, 14 * 242 = 3388, fits the
    // 3500 pixels of the canvas.
    for (int i = 0; i < n; ++i) DrawCardPicture(canvas.Surface(), i * (w + 2), 0, w, h, pictures[i]);
  };
  for (const auto& [w, h] : {std::pair{165, 237}, std::pair{240, 345}}) {
    DibCanvas oneByOne(n * 250, 350, RGB(0, 80, 0)), together(n * 250, 350, RGB(0, 80, 0));
    drawAll(oneByOne, 101, 145);  // a first size, so the second is a resize
    const int renderedOneByOne = PicturesRendered();
    drawAll(oneByOne, w, h);
    // Empties the cache, so the second canvas can't be fed with pictures left by the first.
    ResetCardPictures();
    InitCardPictures(240, 345);
    PreparePictures(pictures, n, 101, 145);
    // Checked before anything is drawn: preparing must itself have rendered as many pictures as
    // drawing one by one did.
    EXPECT_EQ(PicturesRendered(), renderedOneByOne);
    drawAll(together, 101, 145);
    const int rendered = PicturesRendered();
    PreparePictures(pictures, n, w, h);
    drawAll(together, w, h);
    EXPECT_EQ(PicturesRendered(), rendered) << "a resize scales, it does not render again";
    int differing = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < n * (w + 2); ++x) differing += oneByOne.Pixel(x, y) != together.Pixel(x, y);
    EXPECT_EQ(differing, 0) << w;
    ResetCardPictures();
    InitCardPictures(240, 345);
  }
}

// Work begun ahead is taken over by the next draw: the same pixels as drawing
// one by one, each picture rendered once, also when the drawn size changed
// meanwhile (the copies made ahead are then scaled again).
TEST_F(PicturesOnPixels, PicturesBegunAheadDrawTheSamePixelsAsOneByOne) {
  const int pictures[] = {2, 36, 45, 52, 53, 66};
  const int n = static_cast<int>(std::size(pictures));
  const auto drawAll = [&](DibCanvas& canvas, int w, int h) {
    for (int i = 0; i < n; ++i) DrawCardPicture(canvas.Surface(), i * (w + 2), 0, w, h, pictures[i]);
  };
  DibCanvas oneByOne(n * 170, 240, RGB(0, 80, 0));
  ResetCardPictures();
  InitCardPictures(240, 345);
  drawAll(oneByOne, 165, 237);
  const int rendered = PicturesRendered();
  // The first size is the one drawn later, so the copies fit; the second differs and forces the
  // scaling to be done again at 165 by 237.
  for (const auto& [aheadWidth, aheadHeight] : {std::pair{165, 237}, std::pair{101, 145}}) {
    SCOPED_TRACE(aheadWidth);
    ResetCardPictures();
    InitCardPictures(240, 345);
    DibCanvas ahead(n * 170, 240, RGB(0, 80, 0));
    BeginPreparingPictures(pictures, n, aheadWidth, aheadHeight);
    // Read before the first draw, so the count must already be complete when the work has merely
    // been begun.
    EXPECT_EQ(PicturesRendered(), rendered) << "made ahead";
    drawAll(ahead, 165, 237);
    EXPECT_EQ(PicturesRendered(), rendered) << "and not again";
    int differing = 0;
    for (int y = 0; y < 237; ++y)
      for (int x = 0; x < n * 167; ++x) differing += oneByOne.Pixel(x, y) != ahead.Pixel(x, y);
    EXPECT_EQ(differing, 0);
  }
  ResetCardPictures();
  InitCardPictures(240, 345);
}

// The dialog works on the fixture's state through the pointer given at creation, so TearDown
// destroys the window while that object still exists. Each test gets a new fixture and with it an
// untouched state.
class CardBackDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallGdiplusBackend();
    dialog = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1250), nullptr, CardBackDialogProc,
                                reinterpret_cast<LPARAM>(&state));
    ASSERT_NE(dialog, nullptr);
  }
  void TearDown() override { DestroyWindow(dialog); }
  // Sends the message a control would send to its parent: identifier and notification packed into
  // wParam, control handle in lParam. SendMessageW returns after it is handled, so the state can
  // be checked at once.
  void Click(int id, WORD notification = STN_CLICKED) {
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, notification), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
  }
  // Counts the selected previews rather than returning one, so a click that leaves the former
  // choice selected shows up as 2.
  int Selected() const {
    int count = 0;
    for (const BackPreview& p : state.previews) count += p.selected;
    return count;
  }
  CardBackDialogState state;
  HWND dialog = nullptr;
};

TEST_F(CardBackDialogTest, TwelvePreviewsOfBacksFiftyThreeOnward) {
  for (int i = 0; i < kBackPreviews; ++i) {
    EXPECT_NE(state.previews[i].control, nullptr);
    EXPECT_EQ(state.previews[i].pictureIndex, 53 + i);
    EXPECT_EQ(state.previews[i].backNumber, 1 + i);
  }
  EXPECT_EQ(Selected(), 0);
}

TEST_F(CardBackDialogTest, ClickSelectsOneAndOkReturnsIt) {
  Click(1253);
  // Moves the choice from one preview to another. Control 1260 belongs to previews[9], whose back
  // number is 10, the result expected after OK.
  Click(1260);
  EXPECT_EQ(Selected(), 1);
  EXPECT_TRUE(state.previews[9].selected);
  Click(1255, STN_DBLCLK);  // a double-click notification changes nothing
  EXPECT_TRUE(state.previews[9].selected);
  SendMessageW(dialog, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(state.result, 10);
}

TEST_F(CardBackDialogTest, CancelAndOkWithoutClickGiveZero) {
  // A choice is made first, so the zero shows that cancelling discards it.
  Click(1251);
  SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  EXPECT_EQ(state.result, 0);
}

TEST_F(CardBackDialogTest, OkWithoutAClickChangesNothing) {
  SendMessageW(dialog, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(state.result, 0);
}

// The template's caption is German; the dialog shows its title in the language chosen.
TEST(CardBackDialogTitle, FollowsTheCurrentLanguage) {
  ASSERT_TRUE(LoadLanguageArchive());
  const struct {
    const char16_t* language;  // English name of the archive's slot
    const wchar_t* title;
  } cases[] = {
      {u"English", L"Select card background"},
      {u"German", L"Kartenhintergrund w\u00e4hlen"},
      {u"French", L"Choisir le dos des cartes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(reinterpret_cast<const wchar_t*>(c.language));
    // A slot may have no name, so that is tested before the comparison. Matching by the start of
    // the name allows for text after it, and -1 left over means the language is absent.
    int slot = -1;
    for (int i = 0; i < TheArchive().slotCount; ++i)
      if (TheArchive().slots[i].name && std::u16string(TheArchive().slots[i].name).starts_with(c.language)) slot = i;
    ASSERT_GE(slot, 0);
    // Set before the dialog is created, because the title is read straight after creation.
    currentLanguage = slot;
    CardBackDialogState state;
    HWND dialog = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1250), nullptr, CardBackDialogProc,
                                     reinterpret_cast<LPARAM>(&state));
    ASSERT_NE(dialog, nullptr);
    wchar_t title[100] = {};
    GetWindowTextW(dialog, title, 100);
    EXPECT_STREQ(title, c.title);
    SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    DestroyWindow(dialog);
  }
  // The chosen language is global, so it is put back for the tests that follow.
  ResetLanguageState();
}

}  // namespace
