/*
 * Maintains the statistics that split the coder's interval: adaptive counts for characters and a
 * fixed table for positions. Symbols are ranks by frequency, and the two code tables, each the
 * inverse of the other, tell which code holds which rank.
 */
#include "i18n/lzari_model.h"

namespace lzari {

void StartCharacterModel(CharacterModel& model) {
  model.cumulative[kSymbolCount] = 0;
  for (int symbol = kSymbolCount; symbol >= 1; --symbol) {
    const int code = symbol - 1;
    model.symbolOfCode[code] = static_cast<uint16_t>(symbol);
    model.codeOfSymbol[symbol] = static_cast<uint16_t>(code);
    model.frequency[symbol] = 1;
    model.cumulative[symbol - 1] = model.cumulative[symbol] + 1;
  }
  model.frequency[0] = 0;
  model.codeOfSymbol[0] = 0;
}

void UpdateCharacterModel(CharacterModel& model, int symbol) {
  if (model.cumulative[0] >= kMaxCumulative) {
    uint32_t total = 0;
    for (int i = kSymbolCount; i >= 1; --i) {
      // Stored before its own frequency is added, since cumulative[i] counts just the symbols
      // above i. Rounding the halves up keeps each frequency at 1 or more and the order intact.
      model.cumulative[i] = total;
      model.frequency[i] = (model.frequency[i] + 1) / 2;
      total += model.frequency[i];
    }
    model.cumulative[0] = total;
  }
  // frequency[0] is 0, so the walk stops at symbol 1 at the latest.
  int lowest = symbol;
  while (model.frequency[lowest] == model.frequency[lowest - 1]) --lowest;
  // If symbols 5, 6 and 7 all have count 3 and 7 occurs, its code trades places with that of 5,
  // and 5 rises to 4. One swap keeps the order sorted.
  if (lowest < symbol) {
    const uint16_t lowestCode = model.codeOfSymbol[lowest];
    const uint16_t symbolCode = model.codeOfSymbol[symbol];
    model.codeOfSymbol[lowest] = symbolCode;
    model.codeOfSymbol[symbol] = lowestCode;
    model.symbolOfCode[lowestCode] = static_cast<uint16_t>(symbol);
    model.symbolOfCode[symbolCode] = static_cast<uint16_t>(lowest);
  }
  ++model.frequency[lowest];
  for (int i = lowest - 1; i >= 0; --i) ++model.cumulative[i];
}

const PositionModel& ThePositionModel() {
  static const PositionModel model = [] {
    PositionModel built{};
    built.cumulative[kRingSize] = 0;
    // Integer division gives weights from 49 at i = 1 down to 2 at i = 4096, so each position
    // stays codable.
    for (int i = kRingSize; i >= 1; --i) built.cumulative[i - 1] = built.cumulative[i] + 10000 / (i + 200);
    return built;
  }();
  return model;
}

}  // namespace lzari
