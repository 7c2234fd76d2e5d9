/*
 * Holds one table of event callbacks whose slots start as a do-nothing function, so callers can
 * call them without a null test.
 */
#include "game/game_events.h"

#include "platform/hook_slot.h"

namespace {

void Nothing() {}

constexpr GameEvents kInert = {Nothing, Nothing, Nothing};

GameEvents current = kInert;

}  // namespace

const GameEvents& Events() { return current; }

void InstallGameEvents(const GameEvents& events) {
  KeepOr(current.cardsMoved, events.cardsMoved, kInert.cardsMoved);
  KeepOr(current.dealing, events.dealing, kInert.dealing);
  KeepOr(current.gameWon, events.gameWon, kInert.gameWon);
}
