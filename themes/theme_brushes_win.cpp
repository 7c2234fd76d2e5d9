#include "themes/theme_brushes_win.h"

#include <utility>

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

HBRUSH PatternBrushOf(const DibImage& image) {
  return image.Valid() ? CreatePatternBrush(static_cast<HBITMAP>(image.bitmap)) : nullptr;
}

}  // namespace

void BuildThemeBrushes() {
  if (!ClaimThemeBuild(m_theme)) return;
  InstallDibSectionAllocator();
  ThemeObjects next;
  // A picture that could not be made leaves both brushes missing; the
  // painters then fall back to their plain colours.
  if (GenerateThemePicture(m_theme, next.picture)) {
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
  ThemeObjects none;
  std::swap(current, none);
  ForgetThemeBuild();
}
