#include "cards/table_hooks.h"

namespace {

void NoPicture(RasterSurface&, int, int, int, int, int) {}
void NoSound() {}

TableHooks current = {NoPicture, NoSound};

}  // namespace

const TableHooks& TableServices() { return current; }

void InstallTableHooks(const TableHooks& hooks) {
  current.drawCardPicture = hooks.drawCardPicture ? hooks.drawCardPicture : NoPicture;
  current.playCardSound = hooks.playCardSound ? hooks.playCardSound : NoSound;
}
