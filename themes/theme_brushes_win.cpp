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

// A picture generated ahead, in plain memory: the worker touches nothing else.
struct ThemeAhead {
  std::thread worker;
  int theme = 0;
  uint32_t startState = 0;  // the shared generator's when it began
  DibImage picture;
  bool made = false;
  ~ThemeAhead() {
    if (worker.joinable()) worker.join();
  }
};

ThemeAhead ahead;

// The picture begun ahead, when it is theme's and could be made.
bool TakePictureAhead(int theme, DibImage& picture) {
  if (!ahead.worker.joinable()) return false;
  ahead.worker.join();
  DibImage made = std::move(ahead.picture);
  if (!ahead.made || ahead.theme != theme) return false;
  picture = std::move(made);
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
  ahead.made = false;
  SeedRandom(AdvanceRandomState(ahead.startState, ThemeRandomDraws(m_theme)));
  ahead.worker = std::thread([] {
    RandomSequence random{ahead.startState};
    ahead.made = GenerateThemePicture(ahead.theme, ahead.picture, random);
  });
}

void BuildThemeBrushes() {
  DibImage early;
  const bool madeEarly = TakePictureAhead(m_theme, early);
  if (!ClaimThemeBuild(m_theme)) return;
  InstallDibSectionAllocator();
  ThemeObjects next;
  // A picture that could not be made leaves both brushes missing; the
  // painters then fall back to their plain colours.
  if (madeEarly ? CopyPicture(early, next.picture) : GenerateThemePicture(m_theme, next.picture)) {
    GdiFlush();
    if (TintedCopy(next.picture, GetSysColor(COLOR_MENU), next.tinted)) {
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
  DibImage unused;
  TakePictureAhead(m_theme, unused);
  ThemeObjects none;
  std::swap(current, none);
  ForgetThemeBuild();
}
