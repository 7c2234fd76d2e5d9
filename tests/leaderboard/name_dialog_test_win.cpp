/*
 * Plays a scripted player against the real name dialog. Offer opens it through
 * OfferLeaderboardEntry, and Play, called from inside the dialog's message loop, first notes what
 * the dialog shows, then types and posts the ending. The tests then compare these notes with the
 * recorded entry and the remembered name. Memory has to be installed before the Win32 interface,
 * because installing memory also registers its own dialog callbacks.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "leaderboard/leaderboard_ids.h"
#include "leaderboard/leaderboard_tables.h"
#include "leaderboard/leaderboard_ui_win.h"
#include "leaderboard/name_entry.h"
#include "shell/shell_state.h"
#include "tests/leaderboard/leaderboard_double.h"
#include "tests/leaderboard/modal_driver_win.h"

namespace {

enum class Ending { kEnter, kEscape, kCloseBox };

// What the player does in the dialog, and what the dialog showed.
struct Script {
  bool clearField = false;
  std::wstring typed;  // sent as characters, replacing the selection
  Ending ending = Ending::kEnter;

  bool modal = false, fieldFocused = false, okIsDefault = false;
  std::wstring shown;
  // A start behind the end is no real selection, so the checks fail if the field never fills these
  // in.
  DWORD selectionStart = 1, selectionEnd = 0;
  HWND owner = nullptr;
  int icons = 0;
};

BOOL CALLBACK CountIcon(HWND control, LPARAM count) {
  // The type of a static control is a number in the low style bits, not a single flag, so it is
  // masked out and compared whole.
  if ((GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) ++*reinterpret_cast<int*>(count);
  return TRUE;
}

void Play(HWND dialog, Script& s) {
  // Everything the dialog shows is noted before the input below changes the text and the
  // selection.
  s.modal = modalUiActive;
  s.owner = GetWindow(dialog, GW_OWNER);
  // The reply carries a marker in its high word, so only the low word is the button's id.
  s.okIsDefault = LOWORD(SendMessageW(dialog, DM_GETDEFID, 0, 0)) == IDOK;
  EnumChildWindows(dialog, CountIcon, reinterpret_cast<LPARAM>(&s.icons));
  HWND field = GetDlgItem(dialog, IDC_NAME_FIELD);
  s.fieldFocused = GetFocus() == field;
  wchar_t text[64] = L"";
  GetWindowTextW(field, text, 64);
  s.shown = text;
  SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&s.selectionStart),
               reinterpret_cast<LPARAM>(&s.selectionEnd));
  // WM_CLEAR deletes just the selection; it empties the field because the whole proposal starts
  // out selected.
  if (s.clearField) SendMessageW(field, WM_CLEAR, 0, 0);
  // Characters sent this way replace the selection and obey the field's length limit, as typing
  // does; setting the text directly would bypass both.
  for (wchar_t c : s.typed) SendMessageW(field, WM_CHAR, c, 0);
  // The endings are posted, not sent: the dialog's loop has to fetch the keys itself to turn Enter
  // and Escape into button commands, and Play can return before the dialog closes.
  switch (s.ending) {
    case Ending::kEnter: PostMessageW(field, WM_KEYDOWN, VK_RETURN, 0); break;
    case Ending::kEscape: PostMessageW(field, WM_KEYDOWN, VK_ESCAPE, 0); break;
    case Ending::kCloseBox: PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); break;
  }
}

class NameDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    memory = &InstallMemoryLeaderboard();
    // Without samples the tables start out empty, so the offered result lands in slot 0, where the
    // tests look for it.
    memory->StoreUnreadableText();
    owner = CreateWindowExW(0, L"STATIC", L"Owner", WS_OVERLAPPED, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    InstallWin32LeaderboardUi(owner);
  }
  void TearDown() override {
    DestroyWindow(owner);
    InstallMemoryLeaderboard();
  }
  // Offers a qualifying Vegas result and plays the script in the dialog.
  void Offer(Script& s) {
    const ModalDrive drive =
        DriveModal([] { EXPECT_TRUE(OfferLeaderboardEntry(1, 321, 52)); }, [&s](HWND dialog) { Play(dialog, s); });
    // A failed assertion here leaves only Offer; the calling test goes on with its own checks.
    ASSERT_TRUE(drive.shown) << "no dialog appeared";
    EXPECT_TRUE(drive.closed) << "the dialog did not close";
  }
  MemoryLeaderboard* memory = nullptr;
  HWND owner = nullptr;
};

TEST_F(NameDialogTest, AFreshInstallProposesNoNameSelectedInTheFocusedField) {
  Script s;
  Offer(s);
  EXPECT_EQ(s.shown, L"NoName");
  EXPECT_EQ(s.selectionStart, 0u);
  EXPECT_EQ(s.selectionEnd, 6u);
  EXPECT_TRUE(s.fieldFocused);
  EXPECT_TRUE(s.modal);
  EXPECT_FALSE(modalUiActive);
  EXPECT_TRUE(s.okIsDefault);
  EXPECT_EQ(s.owner, owner);
  EXPECT_EQ(s.icons, 2);
  EXPECT_EQ(leaderboards[1].byTime[0].name, u"NoName");
  EXPECT_EQ(memory->LastName(), u"NoName");
}

TEST_F(NameDialogTest, TheAnswerNamesTheResultAndIsRemembered) {
  // The long case types 40 characters, of which 31 are kept. An emptied field that is confirmed
  // records NoName and remembers it, while the close box records NoName and leaves the remembered
  // name empty.
  struct Case {
    const char16_t* remembered;
    bool clearField;
    const wchar_t* typed;
    Ending ending;
    const char16_t* recorded;
    const char16_t* rememberedAfter;
  } cases[] = {
      {u"Kim", false, L"Lee", Ending::kEnter, u"Lee", u"Lee"},  // typing replaces the proposal
      {u"", false, L"abcdefghijklmnopqrstuvwxyz0123456789ABCD", Ending::kEnter, u"abcdefghijklmnopqrstuvwxyz01234",
       u"abcdefghijklmnopqrstuvwxyz01234"},
      {u"Kim", false, L"Lee", Ending::kEscape, u"Kim", u"Kim"},  // cancelled: the proposal, nothing stored
      {u"", false, L"Lee", Ending::kCloseBox, u"NoName", u""},
      {u"Kim", true, L"", Ending::kEnter, u"NoName", u"NoName"},
  };
  for (const Case& c : cases) {
    // TearDown comes first because SetUp overwrites the owner handle, and the earlier window would
    // then never be destroyed.
    TearDown();
    SetUp();
    memory->SetLastName(c.remembered);
    Script s;
    s.clearField = c.clearField;
    s.typed = c.typed;
    s.ending = c.ending;
    Offer(s);
    EXPECT_EQ(leaderboards[1].byTime[0].name, c.recorded);
    EXPECT_EQ(leaderboards[1].byPoints[0].name, c.recorded);
    EXPECT_EQ(memory->LastName(), c.rememberedAfter);
  }
}

}  // namespace
