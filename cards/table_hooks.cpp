#include "cards/table_hooks.h"

namespace {

void NoPicture(RasterSurface&, int, int, int, int, int) {}
void NoSound() {}
void NoGraphics() {}

TableHooks current = {NoPicture, NoSound, NoGraphics};

}  // namespace

const TableHooks& TableServices() { return current; }

void InstallTableHooks(const TableHooks& hooks) {
  current.drawCardPicture = hooks.drawCardPicture ? hooks.drawCardPicture : NoPicture;
  current.playCardSound = hooks.playCardSound ? hooks.playCardSound : NoSound;
  current.initCardGraphics = hooks.initCardGraphics ? hooks.initCardGraphics : NoGraphics;
}
