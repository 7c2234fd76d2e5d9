/*
 * Runs the commands for choosing a deal, restarting one and showing a hint. Dealing goes through
 * StartDeal, which also calls ForgetHint here, so the hint memory is dropped with the old cards.
 * The solver workspace and hintMemory persist between hints; the number dialog and the status note
 * are reached through installable hooks.
 */
#include "shell/deals/deal_commands.h"

#include "game/deals/deal_numbers.h"
#include "game/hint/hint.h"
#include "game/hint/table_position.h"
#include "game/klondike_game.h"
#include "i18n/text_lookup.h"
#include "platform/hook_slot.h"
#include "shell/commands.h"
#include "shell/shell_state.h"

namespace {

bool NoNumber(uint32_t, uint32_t*) { return false; }
void NoNote(const char16_t*) {}

DealCommandHooks hooks{NoNumber, NoNote};

constexpr int kHintFlashes = 6;
constexpr int kHintFlashPeriodMs = 150;
// A hint may think a little; the player asked and waits for it.
constexpr SolveBudget kHintBudget{.maxNodes = 600000, .maxSeconds = 0.4};

SolverWorkspacePtr hintWorkspace;
HintMemory hintMemory;
// StartDeal takes a function without arguments, so the number reaches DealChosenNumber through
// this variable and must be set first.
uint32_t chosenNumber = 0;

void DealChosenNumber() { DealNumber(chosenNumber); }

void SelectDeal() {
  uint32_t number = 0;
  bool chosen;
  {
    // The inner block ends the modal state before the deal starts.
    ModalUiScope modal;
    chosen = hooks.askDealNumber(CurrentDealNumber(), &number);
  }
  if (!chosen) return;
  chosenNumber = number;
  StartDeal(DealChosenNumber);
}

void FlashPile(int id) {
  if (CardRegion* pile = PileOfId(id)) pile->Flash(kHintFlashes, kHintFlashPeriodMs);
}

void ShowHint() {
  if (!game.stock || leaderboardView != 0) return;
  if (!hintWorkspace) hintWorkspace = MakeSolverWorkspace(20);
  const Hint hint = HintFor(*hintWorkspace, PositionOnTable(), kHintBudget, &hintMemory);
  TextId note = 0;
  if (hint.kind == HintKind::kNoMoveLeft)
    note = kNoMoveLeftText;
  else if (hint.provenLost)
    note = kCannotBeWonText;
  // Null clears the note left by an earlier hint.
  hooks.setStatusNote(note ? GetText(note) : nullptr);
  if (hint.kind != HintKind::kAction) return;
  FlashPile(hint.action.from);
  // Only a card move flashes its target pile as well.
  if (hint.action.kind == SolverActionKind::kMoveCards) FlashPile(hint.action.to);
}

}  // namespace

const DealCommandHooks& DealCommands() { return hooks; }

void InstallDealCommandHooks(const DealCommandHooks& given) {
  KeepOr(hooks.askDealNumber, given.askDealNumber, NoNumber);
  KeepOr(hooks.setStatusNote, given.setStatusNote, NoNote);
}

bool DispatchDealCommand(int command) {
  switch (command) {
    case kCmdSelectDeal: SelectDeal(); return true;
    case kCmdRestartDeal: StartDeal(RestartDeal); return true;
    case kCmdHint: ShowHint(); return true;
  }
  return false;
}

bool ParseDealNumber(const char16_t* text, uint32_t* number) {
  if (!text || !*text) return false;
  uint64_t value = 0;
  for (const char16_t* c = text; *c; ++c) {
    if (*c < u'0' || *c > u'9') return false;
    value = value * 10 + static_cast<uint64_t>(*c - u'0');
    // Testing after each digit keeps value within 32 bits before the next multiplication, so the
    // 64-bit sum cannot overflow: 4294967295 passes, 4294967296 fails.
    if (value > 0xFFFFFFFFull) return false;
  }
  *number = static_cast<uint32_t>(value);
  return true;
}

void ForgetHint() {
  hintMemory = HintMemory();
  hooks.setStatusNote(nullptr);
}
