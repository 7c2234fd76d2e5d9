// The waste pile shows either every turned card (fullWaste) stacked without fan,
// or, in draw-three play, only the group turned last, fanned out.
#pragma once

constexpr int kWasteFanDx = 12;
constexpr int kWasteFanDy = 1;

void ShowWholeWaste();
// The top `shown` cards of fullWaste, fanned.
void ShowWasteGroup(int shown);
// As before a move that had `shown` cards of the group on view; sets wasteShown.
void RestoreWasteView(int shown);
// Draw three: a group played down to one card gives way to the whole waste.
void CollapseSingleCardWaste();
