// The tables a first start shows: five sample entries in each table of every
// mode, names drawn from the shared generator.
#pragma once

#include <cstdint>

// Fills slots 0..4 of all six tables; now is the current time in seconds since 1970.
void SeedSampleTables(uint32_t now);
