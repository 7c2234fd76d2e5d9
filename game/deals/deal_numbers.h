// Every deal is named by the generator state its shuffle starts from, so a
// number deals the same cards on every run and in every build.
#pragma once

#include <cstdint>

// The number of the deal on the table.
uint32_t CurrentDealNumber();
// A new deal (scored as any new deal) with the cards of that number.
void DealNumber(uint32_t number);
// The deal on the table again, from its first card.
void RestartDeal();
// The deal number as a kept game carries it across a restart of the program.
bool KeptDealNumber(uint32_t* number);
void RestoreKeptDealNumber(uint32_t number);
