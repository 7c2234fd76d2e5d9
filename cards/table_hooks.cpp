/*
 * Keeps one set of callbacks that starts out as no-ops, so the table can call its services before
 * anything is installed and without null checks.
 */
#include "cards/table_hooks.h"

#include "platform/hook_slot.h"

namespace {

void NoPicture(RasterSurface&, int, int, int, int, int) {}
void NoSound() {}
void NoGraphics() {}
void NothingToPrepare(const int*, int, int, int) {}

TableHooks current = {.drawCardPicture = NoPicture,
                      .playCardSound = NoSound,
                      .initCardGraphics = NoGraphics,
                      .preparePictures = NothingToPrepare,
                      .preparePicturesAhead = NothingToPrepare};

}  // namespace

// The reference shows later installs too, but a function pointer copied out of it stays the old
// one.
const TableHooks& TableServices() { return current; }

void InstallTableHooks(const TableHooks& hooks) {
  KeepOr(current.drawCardPicture, hooks.drawCardPicture, NoPicture);
  KeepOr(current.playCardSound, hooks.playCardSound, NoSound);
  KeepOr(current.initCardGraphics, hooks.initCardGraphics, NoGraphics);
  KeepOr(current.preparePictures, hooks.preparePictures, NothingToPrepare);
  KeepOr(current.preparePicturesAhead, hooks.preparePicturesAhead, NothingToPrepare);
}
