// Drives a running Quenlore window from outside, through the messages a user's
// actions produce, for the long-use tests:
//   game_driver soak ROUNDS SEED [KINDS]  rounds of mixed play and commands; prints
//                                 "round N windows W" after each round; KINDS
//                                 (letters, all when left out) keeps only some
//                                 kinds of action, to find which one a growth
//                                 comes from: p play, t themes, l languages,
//                                 b card backs, o Options, v leaderboard view,
//                                 s window sizes
//   game_driver play SEED         a short game, then closes the program
// Any dialog the game opens on the way is answered, so nothing waits for a person.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "shell/command_ids.h"
#include "themes/table_theme.h"

namespace {

// The archive's ten languages take the first slots of the language submenu.
constexpr int kLanguageSlots = 10;

HWND game = nullptr, table = nullptr;
DWORD gameProcess = 0;
unsigned seed = 1;

unsigned Random() {
  seed = seed * 1103515245u + 12345u;
  return (seed >> 16) & 0x7FFF;
}

// Waits until the game has handled everything sent before (a modal loop handles it too).
bool Settle() {
  DWORD_PTR ignored = 0;
  return SendMessageTimeoutW(game, WM_NULL, 0, 0, SMTO_NORMAL, 20000, &ignored) != 0;
}

struct DialogSearch {
  std::vector<HWND> found;
};

BOOL CALLBACK CollectDialog(HWND window, LPARAM context) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  if (process == gameProcess && IsWindowVisible(window) && lstrcmpW(name, L"#32770") == 0)
    reinterpret_cast<DialogSearch*>(context)->found.push_back(window);
  return TRUE;
}

std::vector<HWND> OpenDialogs() {
  DialogSearch search;
  EnumWindows(CollectDialog, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Closes whatever dialog is open: "yes" to a question when `agree`, else cancel or no.
void AnswerDialogs(bool agree) {
  for (int attempt = 0; attempt < 50; ++attempt) {
    const std::vector<HWND> dialogs = OpenDialogs();
    if (dialogs.empty()) return;
    for (HWND dialog : dialogs) {
      const int answers[] = {agree ? IDYES : IDNO, IDCANCEL, IDOK};
      for (int answer : answers)
        if (GetDlgItem(dialog, answer)) {
          PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED),
                       reinterpret_cast<LPARAM>(GetDlgItem(dialog, answer)));
          break;
        }
    }
    Settle();
    Sleep(20);
  }
}

// Waits for a dialog of the game to appear (after a command that opens one).
HWND WaitForDialog() {
  for (int i = 0; i < 500; ++i) {
    Settle();
    const std::vector<HWND> dialogs = OpenDialogs();
    if (!dialogs.empty()) return dialogs.front();
    Sleep(10);
  }
  return nullptr;
}

void Command(int id) {
  PostMessageW(game, WM_COMMAND, MAKEWPARAM(id, 0), 0);
  Settle();
  AnswerDialogs(true);
}

LPARAM Point(int x, int y) { return MAKELPARAM(x, y); }

// A press, a few moves and a release somewhere on the table: drags that land,
// drags that fly home, clicks on the stock; now and then a double-click.
void RandomMouse() {
  RECT client;
  GetClientRect(table, &client);
  if (client.right < 10 || client.bottom < 10) return;
  const int x = static_cast<int>(Random() % client.right), y = static_cast<int>(Random() % client.bottom);
  if (Random() % 6 == 0) {
    PostMessageW(table, WM_LBUTTONDBLCLK, MK_LBUTTON, Point(x, y));
    PostMessageW(table, WM_LBUTTONUP, 0, Point(x, y));
  } else {
    const int toX = static_cast<int>(Random() % client.right), toY = static_cast<int>(Random() % client.bottom);
    PostMessageW(table, WM_LBUTTONDOWN, MK_LBUTTON, Point(x, y));
    for (int step = 1; step <= 4; ++step)
      PostMessageW(table, WM_MOUSEMOVE, MK_LBUTTON, Point(x + (toX - x) * step / 4, y + (toY - y) * step / 4));
    PostMessageW(table, WM_LBUTTONUP, 0, Point(toX, toY));
  }
  Settle();
  AnswerDialogs(false);  // "Play again?" after a win: no, the round deals anyway
}

void OpenAndClose(int command, bool pickFirstControl, int control) {
  PostMessageW(game, WM_COMMAND, MAKEWPARAM(command, 0), 0);
  if (HWND dialog = WaitForDialog()) {
    if (pickFirstControl && GetDlgItem(dialog, control))
      SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(control, STN_CLICKED),
                   reinterpret_cast<LPARAM>(GetDlgItem(dialog, control)));
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
  }
  Settle();
  AnswerDialogs(false);
}

BOOL CALLBACK CountChild(HWND, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND window, LPARAM count) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != gameProcess) return TRUE;
  ++*reinterpret_cast<int*>(count);
  EnumChildWindows(window, CountChild, count);
  return TRUE;
}

// The program's windows, its own and its controls: a USER object count Wine can give.
int CountGameWindows() {
  int count = 0;
  EnumWindows(CountTopLevel, reinterpret_cast<LPARAM>(&count));
  return count;
}

// Waits for the main window with its table (the table is made after the main window).
bool FindGame() {
  for (int i = 0; i < 600; ++i) {
    game = FindWindowW(L"Quenlore", nullptr);
    table = game ? FindWindowExW(game, nullptr, L"CardWnd32", nullptr) : nullptr;
    if (table && IsWindowVisible(game)) break;
    Sleep(100);
  }
  if (!table) return false;
  GetWindowThreadProcessId(game, &gameProcess);
  return Settle();
}

// The kinds of action a round takes, by their letters.
struct Kinds {
  bool play = true, themes = true, languages = true, backs = true, options = true, view = true, sizes = true;
  static Kinds Of(const char* letters) {
    auto has = [letters](char c) { return std::strchr(letters, c) != nullptr; };
    return {has('p'), has('t'), has('l'), has('b'), has('o'), has('v'), has('s')};
  }
};

void Round(int round, const Kinds& kinds, const std::vector<int>& languages, const std::vector<int>& themes) {
  if (kinds.play) {
    Command(kCmdNewGame);
    for (int i = 0; i < 25; ++i) RandomMouse();
    Command(kCmdAutoMove);
    Command(kCmdUndo);
  }
  if (kinds.themes && !themes.empty()) Command(themes[static_cast<size_t>(round) % themes.size()]);
  if (kinds.languages && !languages.empty() && round % 3 == 0)
    Command(languages[static_cast<size_t>(round / 3) % languages.size()]);
  if (kinds.backs) OpenAndClose(kCmdCardBack, true, 1251 + round % 12);  // card backs: pick one, OK
  if (kinds.options) OpenAndClose(kCmdOptions, false, 0);                // Options: OK
  if (kinds.view) {
    Command(kCmdToggleLeaderboard);  // the leaderboard view and back
    Command(kCmdToggleLeaderboard);
  }
  if (kinds.sizes) {
    ShowWindow(game, round % 2 ? SW_MAXIMIZE : SW_RESTORE);
    SetWindowPos(game, nullptr, 0, 0, 800 + (round % 5) * 150, 560 + (round % 4) * 100, SWP_NOMOVE | SWP_NOZORDER);
    Settle();
    AnswerDialogs(false);
  }
  // Every round ends in the same state (size, theme), so its memory figures compare.
  ShowWindow(game, SW_RESTORE);
  SetWindowPos(game, nullptr, 0, 0, 1000, 700, SWP_NOMOVE | SWP_NOZORDER);
  if (kinds.themes && !themes.empty()) Command(themes.front());
  if (kinds.languages && !languages.empty() && round % 3 == 0) Command(languages.front());
  if (kinds.play) Command(kCmdNewGame);
  Settle();
}

int Soak(int rounds, const Kinds& kinds) {
  // By their numbers: Wine gives no access to another process's menus.
  std::vector<int> languages, themes;
  for (int slot = 0; slot < kLanguageSlots; ++slot) languages.push_back(kCmdFirstLanguage + slot);
  for (int theme = 0; theme < kThemeCount; ++theme) themes.push_back(kCmdFirstTheme + theme);
  std::printf("soak: %zu languages, %zu themes\n", languages.size(), themes.size());
  for (int round = 1; round <= rounds; ++round) {
    Round(round, kinds, languages, themes);
    std::printf("round %d windows %d\n", round, CountGameWindows());
    std::fflush(stdout);
  }
  return 0;
}

int PlayAndClose() {
  Command(kCmdNewGame);
  for (int i = 0; i < 30; ++i) RandomMouse();
  Command(kCmdAutoMove);
  PostMessageW(game, WM_CLOSE, 0, 0);
  for (int i = 0; i < 300 && IsWindow(game); ++i) {
    AnswerDialogs(true);  // "End current game?": yes
    Sleep(50);
  }
  return IsWindow(game) ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: game_driver soak ROUNDS SEED [KINDS] | play SEED\n");
    return 2;
  }
  const bool soak = std::strcmp(argv[1], "soak") == 0;
  seed = static_cast<unsigned>(std::atoi(argv[soak ? 3 : 2]));
  if (!FindGame()) {
    std::printf("driver: no game window\n");
    return 1;
  }
  const Kinds kinds = soak && argc > 4 ? Kinds::Of(argv[4]) : Kinds{};
  const int status = soak ? Soak(std::atoi(argv[2]), kinds) : PlayAndClose();
  std::printf("driver: done %d\n", status);
  return status;
}
