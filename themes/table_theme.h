// The eleven table surfaces, chosen by the setting m_theme, and the picture
// each one generates.
#pragma once

#include <cstdint>

#include "cards/shared_random.h"
#include "themes/dib_image.h"

constexpr int kThemeCount = 11;
constexpr int kFirstThemeCommand = 3501;  // menu command of theme 0; theme i is 3501 + i
constexpr int kFirstThemeTextId = 3001;   // caption of theme 0
constexpr int kDarkTheme = 4;
constexpr int kLightTheme = 5;

// The current theme, 0 .. 10; any other value shows theme 0.
extern int32_t m_theme;

// Generates the picture of theme (out-of-range values give theme 0). Lacquer
// themes draw on the shared generator. False when the picture cannot be made.
bool GenerateThemePicture(int theme, DibImage& picture);
// The same drawing on `random` in place of the shared generator.
bool GenerateThemePicture(int theme, DibImage& picture, RandomSequence& random);
// How many numbers generating theme's picture draws (when it can be made).
uint64_t ThemeRandomDraws(int theme);

// Half and half of every colour channel of picture and menuColour (a
// COLORREF, 0x00BBGGRR), in a new picture of the same size.
bool TintedCopy(const DibImage& picture, uint32_t menuColour, DibImage& tinted);
