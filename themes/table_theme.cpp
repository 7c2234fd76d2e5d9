/*
 * Looks up a theme's recipe in a fixed table and makes its picture by the lacquer, caustics or
 * solid-fill path. Random numbers come from the caller's sequence, or from a copy of the shared
 * generator's state that is written back afterwards. ThemeRandomDraws states how far a picture
 * moves that sequence, so it must be kept in step with the drawing code.
 */
#include "themes/table_theme.h"

#include <cstring>

#include "cards/shared_random.h"
#include "themes/caustics_picture.h"
#include "themes/lacquer_picture.h"
#include "themes/parallel_rows.h"

int32_t m_theme = 0;

namespace {

constexpr int kLacquerSize = 512;
constexpr int kSolidSize = 64;
constexpr int kCausticsSize = 512;
constexpr float kCausticsTime = 24.0f;
constexpr int kDrawnSeed = -1;

enum class Kind { kLacquer, kCaustics, kSolid };

struct Recipe {
  Kind kind;
  LacquerRecipe lacquer;
  int plasmaSeed;       // kDrawnSeed: drawn from the shared generator
  uint32_t solidPixel;  // 0xAARRGGBB
};

constexpr Recipe Lacquer(Rgb c0, Rgb c255, int roughness, int seed = kDrawnSeed) {
  return {Kind::kLacquer, {c0, c255, roughness}, seed, 0};
}
constexpr Recipe Solid(uint32_t pixel) { return {Kind::kSolid, {}, 0, pixel}; }

// The index is the theme number, so the order must agree with kDarkTheme (4) and kLightTheme (5)
// in the header.
constexpr Recipe kRecipes[kThemeCount] = {
    Lacquer({0, 180, 30}, {0, 119, 20}, 4, 166),  // Green Lacquered
    Lacquer({0, 33, 255}, {0, 33, 155}, 4),       // Blue Lacquered
    Lacquer({255, 33, 0}, {155, 33, 0}, 4),       // Red Lacquered
    {Kind::kCaustics, {}, 0, 0},                  // Watercolor
    Solid(0x00000000),                            // Dark
    Solid(0xFFFFFFFF),                            // Light
    Solid(0xFF888888),                            // Classic Gray
    Solid(0xFF004400),                            // Classic XP
    Lacquer({0, 80, 30}, {0, 120, 30}, 0),        // Green Table
    Lacquer({0, 30, 80}, {0, 30, 180}, 0),        // Blue Table
    Lacquer({80, 0, 30}, {180, 0, 30}, 0),        // Red Table
};

const Recipe& RecipeOf(int theme) { return kRecipes[theme >= 0 && theme < kThemeCount ? theme : 0]; }

}  // namespace

// The shared state is stored back even when the picture fails, so numbers drawn before the failure
// stay used up.
bool GenerateThemePicture(int theme, DibImage& picture) {
  RandomSequence random{RandomState()};
  const bool made = GenerateThemePicture(theme, picture, random);
  SeedRandom(random.state);
  return made;
}

// Theme 0 has the fixed seed 166 and counts only the noise draws; theme 1 also draws its seed and
// counts one more.
uint64_t ThemeRandomDraws(int theme) {
  const Recipe& recipe = RecipeOf(theme);
  if (recipe.kind != Kind::kLacquer) return 0;
  return (recipe.plasmaSeed == kDrawnSeed ? 1 : 0) + kLacquerNoiseDraws;
}

bool GenerateThemePicture(int theme, DibImage& picture, RandomSequence& random) {
  const Recipe& recipe = RecipeOf(theme);
  switch (recipe.kind) {
    case Kind::kLacquer: {
      // The seed is drawn before the lacquer code gets the sequence; the other order would give a
      // different picture from the same state.
      const uint32_t seed = recipe.plasmaSeed == kDrawnSeed ? static_cast<uint32_t>(random.Next())
                                                            : static_cast<uint32_t>(recipe.plasmaSeed);
      return GenerateLacquerPicture(kLacquerSize, recipe.lacquer, seed, picture, random);
    }
    case Kind::kCaustics: return GenerateCausticsPicture(kCausticsSize, kCausticsTime, picture);
    case Kind::kSolid:
      if (!picture.Create(kSolidSize, kSolidSize)) return false;
      picture.Fill(recipe.solidPixel);
      return true;
  }
  return false;
}

bool TintedCopy(const DibImage& picture, uint32_t menuColour, DibImage& tinted) {
  if (!picture.Valid() || !tinted.Create(picture.width, picture.height)) return false;
  // A COLORREF holds red in its low byte, while the pixels lie in memory as blue, green, red, so
  // the channels are taken from the top down.
  const int menu[3] = {static_cast<int>((menuColour >> 16) & 0xFF), static_cast<int>((menuColour >> 8) & 0xFF),
                       static_cast<int>(menuColour & 0xFF)};  // blue, green, red
  ForRowBands(picture.height, [&](int firstRow, int lastRow) {
    for (int y = firstRow; y < lastRow; ++y) {
      const uint8_t* in = picture.Row(y);
      uint8_t* out = tinted.Row(y);
      for (int x = 0; x < picture.width * 4; x += 4) {
        // The fraction is dropped: menu 240 and pixel 33 average 136.5 and are stored as 136.
        for (int k = 0; k < 3; ++k) out[x + k] = static_cast<uint8_t>(0.5 * menu[k] + 0.5 * in[x + k]);
        out[x + 3] = 0;
      }
    }
  });
  return true;
}
