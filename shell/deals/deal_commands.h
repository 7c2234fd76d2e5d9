// The Game menu's deal commands: choosing a deal by number, restarting the deal
// on the table and the hint.
#pragma once

#include <cstdint>

#include "i18n/language_archive.h"

constexpr int kCmdSelectDeal = 4100;
constexpr int kCmdRestartDeal = 4101;
constexpr int kCmdHint = 4102;

constexpr TextId kSelectDealText = 120000;
constexpr TextId kRestartDealText = 120001;
constexpr TextId kHintText = 120002;
constexpr TextId kSelectDealCaption = 120003;
constexpr TextId kDealNumberPrompt = 120004;
constexpr TextId kNoMoveLeftText = 120005;
constexpr TextId kCannotBeWonText = 120006;
constexpr TextId kWinnableOnlyText = 120007;

struct DealCommandHooks {
  // The deal-number dialog, opened with `current`; true with the number chosen.
  bool (*askDealNumber)(uint32_t current, uint32_t* chosen) = nullptr;
  // The status bar's note beside the score; null or empty clears it.
  void (*setStatusNote)(const char16_t* text) = nullptr;
};
const DealCommandHooks& DealCommands();
void InstallDealCommandHooks(const DealCommandHooks& hooks);

// Runs 4100 .. 4102; false for any other number.
bool DispatchDealCommand(int command);
// "123" into 123: digits only, nothing else, at most 4294967295.
bool ParseDealNumber(const char16_t* text, uint32_t* number);
// Drops the hint's remembered line and its workspace (tests, and a new deal).
void ForgetHint();
