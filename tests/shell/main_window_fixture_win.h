// The main window with its table and a first deal, made as the program makes
// them, and taken down again after each test.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include "cards/card_table.h"
#include "game/klondike_game.h"
#include "platform/win32/window_system_win.h"
#include "shell/main_window_win.h"

class MainWindowFixture : public testing::Test {
 protected:
  void SetUp() override {
    ResetTable();
    ResetGame();
    InstallWin32WindowSystem();
    ASSERT_TRUE(RegisterMainWindowClass(GetModuleHandleW(nullptr)));
    window = CreateMainWindow(GetModuleHandleW(nullptr));
    ASSERT_NE(window, nullptr);
    mainWindow = window;
    CreateTableAndDeal(window);
    LayOutMainWindow();
    ShowWindow(window, SW_SHOWNORMAL);
  }
  void TearDown() override {
    if (IsWindow(window)) DestroyWindow(window);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }  // the quit message
    mainWindow = nullptr;
    ResetTable();
    ResetGame();
  }
  HWND window = nullptr;
};
