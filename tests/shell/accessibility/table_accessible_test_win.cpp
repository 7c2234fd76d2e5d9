// The table through the accessibility interface, as a screen reader asks for it,
// and the focus frame on the real window.
#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>

#include <string>
#include <vector>

#include "cards/card_size.h"
#include "cards/card_table.h"
#include "cards/keyboard/keyboard_cursor.h"
#include "cards/shared_random.h"
#include "game/klondike_game.h"
#include "game/undo.h"
#include "i18n/localization_win.h"
#include "i18n/text_lookup.h"
#include "platform/win32/window_system_win.h"
#include "platform/window_system.h"
#include "shell/accessibility/pile_names.h"
#include "shell/accessibility/table_accessible_win.h"
#include "shell/main_window_win.h"

namespace {

std::vector<uint32_t> WindowPixels(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  BITMAPINFO info = {};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), client.right, -client.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HDC screen = GetDC(window);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
  GdiFlush();
  std::vector<uint32_t> pixels(static_cast<const uint32_t*>(bits),
                               static_cast<const uint32_t*>(bits) + client.right * client.bottom);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window, screen);
  return pixels;
}

class TableAccessibleTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadLanguageArchive());
    currentLanguage = kEnglishSlot;
    ResetTable();
    ResetGame();
    InstallWin32WindowSystem();
    InstallKeyboardHooks({NotifyCursorFocus});
    ASSERT_TRUE(RegisterMainWindowClass(GetModuleHandleW(nullptr)));
    window = CreateMainWindow(GetModuleHandleW(nullptr));
    ASSERT_NE(window, nullptr);
    mainWindow = window;
    CreateTableAndDeal(window);
    LayOutMainWindow();
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    table = static_cast<HWND>(TheTable().window);
    ASSERT_EQ(AccessibleObjectFromWindow(table, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&object)),
              S_OK);
  }
  void TearDown() override {
    if (object) object->Release();
    if (IsWindow(window)) DestroyWindow(window);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
    mainWindow = nullptr;
    ResetTable();
    ResetGame();
  }
  void Key(WPARAM key) { SendMessageW(window, WM_KEYDOWN, key, 0); }
  long FocusedChild() {
    VARIANT focus;
    VariantInit(&focus);
    EXPECT_EQ(object->get_accFocus(&focus), S_OK);
    return focus.vt == VT_I4 ? focus.lVal : -1;
  }
  HWND window = nullptr;
  HWND table = nullptr;
  IAccessible* object = nullptr;
};

VARIANT Child(long id) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = id;
  return v;
}

std::wstring NameOf(IAccessible* object, long id) {
  BSTR name = nullptr;
  if (object->get_accName(Child(id), &name) != S_OK || !name) return L"?";
  std::wstring text(name);
  SysFreeString(name);
  return text;
}

TEST_F(TableAccessibleTest, ThirteenPilesWithTheirNamesRolesAndPlaces) {
  long count = 0;
  ASSERT_EQ(object->get_accChildCount(&count), S_OK);
  ASSERT_EQ(count, 13);
  EXPECT_EQ(NameOf(object, CHILDID_SELF), L"Card table");
  EXPECT_EQ(NameOf(object, 1), L"Stock: 24 cards face down");
  EXPECT_EQ(NameOf(object, 2), L"Waste: empty");
  EXPECT_EQ(NameOf(object, 3), L"Foundation 1: empty");
  EXPECT_EQ(NameOf(object, 7).rfind(L"Tableau 1: ", 0), 0u);
  EXPECT_NE(NameOf(object, 13).find(L" on top, 6 cards face down"), std::wstring::npos);
  for (long id = 1; id <= count; ++id) {
    SCOPED_TRACE(id);
    const CardRegion& region = *TheTable().regions[id - 1];
    EXPECT_EQ(NameOf(object, id), reinterpret_cast<const wchar_t*>(PileName(region).c_str()));
    VARIANT role;
    VariantInit(&role);
    ASSERT_EQ(object->get_accRole(Child(id), &role), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_LISTITEM);
    long left, top, width, height;
    ASSERT_EQ(object->accLocation(&left, &top, &width, &height, Child(id)), S_OK);
    POINT corner = {region.Left(), region.Top()};
    ClientToScreen(table, &corner);
    EXPECT_EQ(left, corner.x);
    EXPECT_EQ(top, corner.y);
    EXPECT_EQ(width, region.width);
    EXPECT_EQ(height, region.height);
    VARIANT hit;
    VariantInit(&hit);
    ASSERT_EQ(object->accHitTest(left + width / 2, top + height - 2, &hit), S_OK);
    EXPECT_EQ(hit.lVal, id);
  }
  long beyond = 0;
  BSTR name = nullptr;
  EXPECT_EQ(object->get_accName(Child(count + 1), &name), E_INVALIDARG);
  EXPECT_EQ(object->get_accChildCount(&beyond), S_OK);
}

std::vector<long> focusEvents, nameEvents;
void CALLBACK RecordEvent(HWINEVENTHOOK, DWORD event, HWND, LONG object, LONG child, DWORD, DWORD) {
  if (object != OBJID_CLIENT) return;
  if (event == EVENT_OBJECT_FOCUS) focusEvents.push_back(child);
  if (event == EVENT_OBJECT_NAMECHANGE) nameEvents.push_back(child);
}

// Delivers the events raised so far (they come through the message queue).
void PumpEvents(size_t focusWanted, size_t namesWanted) {
  MSG message;
  for (int i = 0; i < 50 && (focusEvents.size() < focusWanted || nameEvents.size() < namesWanted); ++i) {
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    Sleep(10);
  }
}

TEST_F(TableAccessibleTest, TheFocusedChildFollowsTheKeyboardCursor) {
  focusEvents.clear();
  nameEvents.clear();
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_NAMECHANGE, nullptr, RecordEvent,
                                       GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  EXPECT_EQ(FocusedChild(), 1);  // the cursor starts on the stock
  Key(VK_RIGHT);                 // shows it where it is
  EXPECT_EQ(FocusedChild(), 1);
  Key(VK_RIGHT);
  EXPECT_EQ(FocusedChild(), 2);
  Key(VK_TAB);
  EXPECT_EQ(FocusedChild(), 3);
  Key(VK_DOWN);  // foundation 1 stands above tableau 4
  EXPECT_EQ(FocusedChild(), 10);
  VARIANT state;
  VariantInit(&state);
  ASSERT_EQ(object->get_accState(Child(10), &state), S_OK);
  EXPECT_TRUE(state.lVal & STATE_SYSTEM_FOCUSED);
  ASSERT_EQ(object->get_accState(Child(3), &state), S_OK);
  EXPECT_FALSE(state.lVal & STATE_SYSTEM_FOCUSED);
  PumpEvents(4, 0);
  EXPECT_EQ(focusEvents, (std::vector<long>{1, 2, 3, 10}));  // one event each time the cursor moved
  EXPECT_TRUE(nameEvents.empty());                           // no pile changed

  // Back on the stock, a press turns it: the stock and the waste are renamed.
  for (int i = 0; i < 4; ++i) Key(VK_TAB);
  Key(VK_SPACE);
  PumpEvents(8, 2);
  UnhookWinEvent(hook);
  EXPECT_EQ(FocusedChild(), 1);
  EXPECT_EQ(nameEvents, (std::vector<long>{1, 2}));
  EXPECT_EQ(NameOf(object, 1), L"Stock: 23 cards face down");
}

TEST_F(TableAccessibleTest, TheFocusFrameAndPickedUpCardsLeaveNoPixelsBehind) {
  const std::vector<uint32_t> before = WindowPixels(table);
  Key(VK_TAB);
  for (int i = 0; i < 13; ++i) {
    Key(VK_TAB);
    EXPECT_NE(WindowPixels(table), before);  // the frame shows at every pile
  }
  // Cards of tableau 7 picked up and carried over every pile of its row, then put back.
  for (int i = 0; i < 12; ++i) Key(VK_TAB);
  Key(VK_SPACE);
  ASSERT_TRUE(KeyboardLiftInProgress());
  for (int i = 0; i < 6; ++i) Key(VK_LEFT);
  Key(VK_UP);
  Key(VK_RIGHT);
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(40002, 1), 0);  // Esc's accelerator
  EXPECT_FALSE(KeyboardLiftInProgress());
  // A press on the table where no pile lies hides the cursor.
  const CardRegion& stock = *TheTable().regions[0];
  SendMessageW(table, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(stock.x + CardWidth / 2, 2));
  SendMessageW(table, WM_LBUTTONUP, 0, MAKELPARAM(stock.x, 2));
  EXPECT_EQ(WindowPixels(table), before);
}

// Every pile's cards with their faces, the score, the waste's view and the undo record.
std::vector<int> TableState() {
  std::vector<int> state;
  for (auto& region : TheTable().regions) {
    state.push_back(-region->id);
    for (int i = 0; i < region->stack.count; ++i)
      state.push_back(region->stack.cards[i].value * 2 + region->stack.cards[i].faceUp);
  }
  state.insert(state.end(), {game.score, game.wasteShown, undoRecord.undoFrom, undoRecord.undoTo, undoRecord.undoCount,
                             undoRecord.undoScore});
  return state;
}

struct Move {
  int from, to;  // region indices; to -1: to the foundation
};

// The moves tried, six times over: a turn of the stock, then every tableau pile and the waste onto
// every tableau pile and up to the foundations; most are refused, some taken.
std::vector<Move> MovesToTry() {
  std::vector<Move> moves;
  for (int round = 0; round < 6; ++round) {
    moves.push_back({0, 0});
    for (int from = 1; from < 13; ++from) {
      if (from >= 2 && from < 6) continue;
      moves.push_back({from, -1});
      for (int to = 6; to < 13; ++to)
        if (to != from) moves.push_back({from, to});
    }
  }
  return moves;
}

POINT TopCardCorner(const CardRegion& region) {
  const int step = region.steps > 0 ? region.steps - 1 : 0;
  return {region.x + region.dx * step, region.y + region.dy * step};
}

bool TopCardFaceDown(const CardRegion& region) {
  return region.stack.count > 0 && !region.stack.cards[region.stack.count - 1].faceUp;
}

TEST_F(TableAccessibleTest, MovesPlayedWithKeysChangeTheTableAsTheSameMovesByMouse) {
  const std::vector<Move> moves = MovesToTry();
  WindowSystem quick = System();
  quick.sleepMs = nullptr;  // the cards fly without pauses
  InstallWindowSystem(quick);
  SeedRandom(2026);
  NewDeal();
  std::vector<std::vector<int>> byKeys;
  KeyboardCursor& cursor = TheKeyboardCursor();
  Key(VK_TAB);  // shows the cursor
  for (const Move& move : moves) {
    cursor.pile = move.from;
    cursor.card = -1;
    // A mouse press turns a face-down top card and lifts it at once; the keyboard turns it first.
    if (move.from != 0 && TopCardFaceDown(*TheTable().regions[move.from])) Key(VK_SPACE);
    if (move.to < 0) {
      Key('F');
    } else {
      Key(VK_SPACE);
      if (KeyboardLiftInProgress()) {
        cursor.pile = move.to;
        Key(VK_SPACE);
      }
    }
    byKeys.push_back(TableState());
  }

  int changes = 0;
  for (size_t i = 1; i < byKeys.size(); ++i) changes += byKeys[i] != byKeys[i - 1];
  EXPECT_GT(changes, 6);  // moves taken beyond the six turns of the stock, not only refusals

  SeedRandom(2026);
  NewDeal();
  const auto mouse = [&](UINT message, POINT p) { SendMessageW(table, message, 0, MAKELPARAM(p.x, p.y)); };
  for (size_t i = 0; i < moves.size(); ++i) {
    SCOPED_TRACE(i);
    const CardRegion& from = *TheTable().regions[moves[i].from];
    const POINT corner = TopCardCorner(from);
    const POINT press = {corner.x + CardWidth / 2, corner.y + CardHeight / 2};
    if (moves[i].to < 0) {
      for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}) mouse(message, press);
    } else {
      const CardRegion& to = *TheTable().regions[moves[i].to];
      // Where the lifted card lands right on the target's next place.
      const POINT release = {press.x - corner.x + to.x + to.dx * to.steps,
                             press.y - corner.y + to.y + to.dy * to.steps};
      mouse(WM_LBUTTONDOWN, press);
      mouse(WM_MOUSEMOVE, release);
      mouse(WM_LBUTTONUP, release);
    }
    ASSERT_EQ(TableState(), byKeys[i]);
  }
}

}  // namespace
