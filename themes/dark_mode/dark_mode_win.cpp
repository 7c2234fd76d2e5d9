/*
 * Finds the system's dark-mode and theme functions at run time and wraps them for the dialogs.
 * InitDarkMode fills the shared state, and until it has found the required functions the calls
 * that depend on them do nothing or report false. The theme wrappers work apart from that state
 * and load their own pointers on first use. Apart from the registry read, system queries pass
 * through systemHooks, which SetDarkModeSystem can replace.
 */
#include "themes/dark_mode/dark_mode_win.h"

#include "themes/dark_mode/dark_mode_rules.h"

namespace {

using VersionNumbersFn = void(WINAPI*)(DWORD* major, DWORD* minor, DWORD* build);
using ShouldAppsUseDarkFn = BOOLEAN(WINAPI*)();
using AllowDarkForWindowFn = BOOLEAN(WINAPI*)(HWND window, BOOLEAN allow);
using SetAppModeFn = int(WINAPI*)(int modeOrAllow);  // a boolean switch before 18362, a mode from then on
using IsDarkAllowedForWindowFn = BOOLEAN(WINAPI*)(HWND window);
using RefreshColourPolicyFn = void(WINAPI*)();

// The system reads this block through a pointer, so the order and types of the fields must stay as
// they are; size is the byte count of what data points to.
struct CompositionData {
  DWORD attribute;
  void* data;
  SIZE_T size;
};
using SetCompositionAttributeFn = BOOL(WINAPI*)(HWND window, CompositionData* data);
using SetWindowThemeFn = HRESULT(WINAPI*)(HWND window, const wchar_t* application, const wchar_t* subList);
using OpenThemeDataFn = HANDLE(WINAPI*)(HWND window, const wchar_t* classList);
using CloseThemeDataFn = HRESULT(WINAPI*)(HANDLE theme);
using GetThemeColorFn = HRESULT(WINAPI*)(HANDLE theme, int part, int state, int property, COLORREF* colour);
using DwmSetAttributeFn = HRESULT(WINAPI*)(HWND window, DWORD attribute, const void* value, DWORD size);

constexpr DWORD kUseDarkModeColours = 26;
constexpr DWORD kImmersiveDarkMode = 20;

// With a null procedure the module handle itself comes back, which lets a caller ask only whether
// the library can be loaded.
void* SystemLookup(const wchar_t* library, const char* procedure) {
  HMODULE module = GetModuleHandleW(library);
  if (!module) module = LoadLibraryW(library);  // stays loaded for the run
  if (!module || !procedure) return module;
  return reinterpret_cast<void*>(GetProcAddress(module, procedure));
}

bool SystemHighContrastOn() {
  // The first member must hold the structure's size before the call; the remaining ones start at
  // zero.
  HIGHCONTRASTW contrast = {sizeof(contrast)};
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0) &&
         (contrast.dwFlags & HCF_HIGHCONTRASTON);
}

DarkModeSystem systemHooks = {SystemLookup, SystemHighContrastOn};

struct DarkModeState {
  DWORD build = 0;
  void* drawThemeTextEx = nullptr;  // looked up, not called
  void* openNonClientTheme = nullptr;
  RefreshColourPolicyFn refreshColourPolicy = nullptr;
  void* colourPolicyHelper = nullptr;  // ordinal 106: looked up, not required
  ShouldAppsUseDarkFn shouldAppsUseDark = nullptr;
  AllowDarkForWindowFn allowDarkForWindow = nullptr;
  SetAppModeFn setAppMode = nullptr;
  IsDarkAllowedForWindowFn isDarkAllowedForWindow = nullptr;
  SetCompositionAttributeFn setCompositionAttribute = nullptr;
  // Set only once all six required pointers are found; the functions below test this flag instead
  // of each pointer.
  bool present = false;
  // Read once by InitDarkMode, so IsDarkModeActive keeps its answer until the next initialisation
  // or reset.
  bool systemWantsDark = false;
};
DarkModeState state;

struct ThemeFunctions {
  bool loaded = false;
  SetWindowThemeFn setWindowTheme = nullptr;
  OpenThemeDataFn openThemeData = nullptr;
  CloseThemeDataFn closeThemeData = nullptr;
  GetThemeColorFn getThemeColor = nullptr;
};
ThemeFunctions themeFunctions;

template <typename Fn>
Fn Look(const wchar_t* library, const char* procedure) {
  return reinterpret_cast<Fn>(systemHooks.lookup(library, procedure));
}
// The number travels in the pointer value itself, which GetProcAddress takes as an ordinal; the
// result must never be read as text.
const char* Ordinal(int number) { return MAKEINTRESOURCEA(number); }

const ThemeFunctions& Themes() {
  if (!themeFunctions.loaded) {
    // Set before the lookups, so a function that is missing stays null and is not searched for
    // again until ResetDarkMode.
    themeFunctions.loaded = true;
    themeFunctions.setWindowTheme = Look<SetWindowThemeFn>(L"UxTheme.dll", "SetWindowTheme");
    themeFunctions.openThemeData = Look<OpenThemeDataFn>(L"UxTheme.dll", "OpenThemeData");
    themeFunctions.closeThemeData = Look<CloseThemeDataFn>(L"UxTheme.dll", "CloseThemeData");
    themeFunctions.getThemeColor = Look<GetThemeColorFn>(L"UxTheme.dll", "GetThemeColor");
  }
  return themeFunctions;
}

bool HighContrastOn() { return systemHooks.highContrastOn(); }

}  // namespace

bool SystemPrefersDarkApps() {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize", 0,
                    KEY_READ, &key) != ERROR_SUCCESS)
    return false;
  // size goes in as the buffer's capacity and comes back as the bytes stored; a value of another
  // type or length counts as not read.
  DWORD value = 1, type = 0, size = sizeof(value);
  const bool read = RegQueryValueExW(key, L"AppsUseLightTheme", nullptr, &type, reinterpret_cast<BYTE*>(&value),
                                     &size) == ERROR_SUCCESS &&
                    type == REG_DWORD && size == sizeof(value);
  RegCloseKey(key);
  return PrefersDarkApps(read, value);
}

void SetTitleBarDark(HWND window) {
  static const auto setAttribute = Look<DwmSetAttributeFn>(L"dwmapi.dll", "DwmSetWindowAttribute");
  if (!setAttribute) return;
  const DWORD on = 1;
  setAttribute(window, kImmersiveDarkMode, &on, sizeof(on));
}

void InitDarkMode() {
  // Clearing first means that every early return below leaves dark mode off, even after an earlier
  // successful run.
  state = {};
  const auto versionNumbers = Look<VersionNumbersFn>(L"ntdll.dll", "RtlGetNtVersionNumbers");
  if (!versionNumbers) return;
  DWORD major = 0, minor = 0, build = 0;
  versionNumbers(&major, &minor, &build);
  // The flag bits must go before builds are compared: 0xF0004A61 becomes 0x4A61, which is 19041.
  state.build = BuildNumberOf(build);
  const DarkLookup lookup = DarkLookupFor(major);
  if (lookup == DarkLookup::kNothing || !systemHooks.lookup(L"UxTheme.dll", nullptr)) return;
  state.drawThemeTextEx = Look<void*>(L"UxTheme.dll", "DrawThemeTextEx");
  if (lookup != DarkLookup::kDarkFunctions) return;

  state.openNonClientTheme = Look<void*>(L"UxTheme.dll", Ordinal(49));
  state.refreshColourPolicy = Look<RefreshColourPolicyFn>(L"UxTheme.dll", Ordinal(104));
  state.colourPolicyHelper = Look<void*>(L"UxTheme.dll", Ordinal(106));
  state.shouldAppsUseDark = Look<ShouldAppsUseDarkFn>(L"UxTheme.dll", Ordinal(132));
  state.allowDarkForWindow = Look<AllowDarkForWindowFn>(L"UxTheme.dll", Ordinal(133));
  state.setAppMode = Look<SetAppModeFn>(L"UxTheme.dll", Ordinal(135));
  state.isDarkAllowedForWindow = Look<IsDarkAllowedForWindowFn>(L"UxTheme.dll", Ordinal(137));
  state.setCompositionAttribute = Look<SetCompositionAttributeFn>(L"user32.dll", "SetWindowCompositionAttribute");

  const FoundDarkFunctions found = {state.openNonClientTheme != nullptr, state.refreshColourPolicy != nullptr,
                                    state.shouldAppsUseDark != nullptr,  state.allowDarkForWindow != nullptr,
                                    state.setAppMode != nullptr,         state.isDarkAllowedForWindow != nullptr};
  if (!DarkFunctionsPresent(found)) return;
  state.present = true;
  state.systemWantsDark = SystemWantsDarkApps(state.shouldAppsUseDark() != 0, HighContrastOn());
  // Both branches pass the number 1, but build 17763 takes it as a switch and build 18362 as a
  // mode.
  state.setAppMode(state.build < kPreferredModeBuild ? TRUE : kAllowDarkPreferredMode);
  // Follows the mode call so that the refresh picks up the new setting.
  state.refreshColourPolicy();
}

bool IsDarkModeActive() { return state.present && state.systemWantsDark; }
bool DarkModeFunctionsPresent() { return state.present; }

void AllowDarkForWindow(HWND window, bool allow) {
  if (state.present) state.allowDarkForWindow(window, allow ? TRUE : FALSE);
}

void RefreshTitleBarTheme(HWND window) {
  if (!state.present) return;
  // Asked afresh on each call, unlike IsDarkModeActive, so a changed system setting shows here at
  // once. The window's own permission, set through AllowDarkForWindow, counts too.
  const BOOL dark = state.isDarkAllowedForWindow(window) && state.shouldAppsUseDark() && !HighContrastOn();
  if (state.build >= kPreferredModeBuild) {
    if (!state.setCompositionAttribute) return;
    BOOL value = dark;
    CompositionData data = {kUseDarkModeColours, &value, sizeof(value)};
    state.setCompositionAttribute(window, &data);
  } else {
    // The property holds the flag itself, 0 or 1 cast to a handle, so there is nothing to free.
    SetPropW(window, L"UseImmersiveDarkModeColors", reinterpret_cast<HANDLE>(static_cast<INT_PTR>(dark)));
  }
}

void SetDarkModeSystem(const DarkModeSystem& system) {
  // A null member brings back the real system function, so passing an empty structure undoes a
  // replacement.
  systemHooks.lookup = system.lookup ? system.lookup : SystemLookup;
  systemHooks.highContrastOn = system.highContrastOn ? system.highContrastOn : SystemHighContrastOn;
  // Pointers obtained through the previous lookup are dropped here; InitDarkMode must run again
  // before dark mode can be active.
  ResetDarkMode();
}

void ResetDarkMode() {
  state = {};
  themeFunctions = {};
}

void SetControlTheme(HWND window, const wchar_t* application, const wchar_t* subList) {
  if (const auto set = Themes().setWindowTheme) set(window, application, subList);
}

bool ThemeColour(HWND window, const wchar_t* classList, int part, int stateId, int property, COLORREF* colour) {
  const ThemeFunctions& themes = Themes();
  if (!themes.openThemeData || !themes.closeThemeData || !themes.getThemeColor) return false;
  HANDLE theme = themes.openThemeData(window, classList);
  if (!theme) return false;
  // The result is kept in a variable so that the theme handle is closed whether or not the colour
  // was found.
  const bool got = SUCCEEDED(themes.getThemeColor(theme, part, stateId, property, colour));
  themes.closeThemeData(theme);
  return got;
}
