// The game clock: a one-second timer of the main window that counts the seconds
// of a timed game while a game is under way.
#pragma once

constexpr int kClockTimerId = 1000;
constexpr int kClockPeriodMs = 1000;

// Starts the timer in a timed game unless it runs already.
void StartClock();
void StopClock();
// One timer message of the main window.
void ClockTick();
