#include "themes/theme_brushes_win.h"

#include <cstring>
#include <thread>
#include <utility>

#include "cards/shared_random.h"
#include "themes/dib_section_win.h"
#include "themes/table_theme.h"
#include "themes/theme_build.h"

namespace {

struct OwnedBrush {
  HBRUSH handle = nullptr;
  OwnedBrush() = default;
  explicit OwnedBrush(HBRUSH brush) : handle(brush) {}
  OwnedBrush(OwnedBrush&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  OwnedBrush& operator=(OwnedBrush&& other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~OwnedBrush() {
    if (handle) DeleteObject(handle);
  }
};

struct ThemeObjects {
  DibImage picture;  // themeBitmap
  DibImage tinted;
  OwnedBrush tableBrush;
  OwnedBrush tintedBrush;
};

ThemeObjects current;
ThemeChangedHook themeChanged = nullptr;

// A picture and its tinted copy generated ahead, in plain memory: the worker
// touches nothing else.
struct ThemeAhead {
  std::thread worker;
  int theme = 0;
  uint32_t startState = 0;  // the shared generator's when it began
  uint32_t menuColour = 0;
  DibImage picture, tinted;
  bool made = false, tintMade = false;
  ~ThemeAhead() {
    if (worker.joinable()) worker.join();
  }
};

ThemeAhead ahead;

struct EarlyPictures {
  DibImage picture, tinted;  // tinted: empty unless made with the menu colour of now
};

// The pictures begun ahead, when they are theme's and could be made.
bool TakePicturesAhead(int theme, EarlyPictures& early) {
  if (!ahead.worker.joinable()) return false;
  ahead.worker.join();
  DibImage picture = std::move(ahead.picture), tinted = std::move(ahead.tinted);
  if (!ahead.made || ahead.theme != theme) return false;
  early.picture = std::move(picture);
  if (ahead.tintMade && ahead.menuColour == GetSysColor(COLOR_MENU)) early.tinted = std::move(tinted);
  return true;
}

// A copy of picture in the installed allocator's memory (a DIB section).
bool CopyPicture(const DibImage& picture, DibImage& copy) {
  if (!copy.Create(picture.width, picture.height)) return false;
  for (int y = 0; y < picture.height; ++y)
    std::memcpy(copy.Row(y), picture.Row(y), static_cast<size_t>(picture.width) * 4);
  return true;
}

HBRUSH PatternBrushOf(const DibImage& image) {
  return image.Valid() ? CreatePatternBrush(static_cast<HBITMAP>(image.bitmap)) : nullptr;
}

}  // namespace

void BeginBuildingThemeBrushes() {
  if (ahead.worker.joinable()) ahead.worker.join();
  ahead.theme = m_theme;
  ahead.startState = RandomState();
  ahead.menuColour = GetSysColor(COLOR_MENU);
  ahead.made = ahead.tintMade = false;
  SeedRandom(AdvanceRandomState(ahead.startState, ThemeRandomDraws(m_theme)));
  ahead.worker = std::thread([] {
    RandomSequence random{ahead.startState};
    ahead.made = GenerateThemePicture(ahead.theme, ahead.picture, random);
    ahead.tintMade = ahead.made && TintedCopy(ahead.picture, ahead.menuColour, ahead.tinted);
  });
}

void BuildThemeBrushes() {
  EarlyPictures early;
  const bool madeEarly = TakePicturesAhead(m_theme, early);
  if (!ClaimThemeBuild(m_theme)) return;
  InstallDibSectionAllocator();
  ThemeObjects next;
  // A picture that could not be made leaves both brushes missing; the
  // painters then fall back to their plain colours.
  if (madeEarly ? CopyPicture(early.picture, next.picture) : GenerateThemePicture(m_theme, next.picture)) {
    GdiFlush();
    if (early.tinted.Valid() ? CopyPicture(early.tinted, next.tinted)
                             : TintedCopy(next.picture, GetSysColor(COLOR_MENU), next.tinted)) {
      next.tintedBrush = OwnedBrush(PatternBrushOf(next.tinted));
    }
    next.tableBrush = OwnedBrush(PatternBrushOf(next.picture));
  }
  std::swap(current, next);
  if (themeChanged) themeChanged(current.tableBrush.handle, current.tintedBrush.handle);
  // The earlier theme's objects go only now, after everyone holds the new ones.
}

HBRUSH TableBrush() { return current.tableBrush.handle; }
HBRUSH TintedBrush() { return current.tintedBrush.handle; }
HBITMAP ThemeBitmap() { return static_cast<HBITMAP>(current.picture.bitmap); }

void SetThemeChangedHook(ThemeChangedHook hook) { themeChanged = hook; }

void ReleaseThemeBrushes() {
  EarlyPictures unused;
  TakePicturesAhead(m_theme, unused);
  ThemeObjects none;
  std::swap(current, none);
  ForgetThemeBuild();
}
