/*
 * Drives the screenshot, mail and help commands through a real main window and checks what they
 * leave behind: files in a temporary folder, the clipboard and the recorded shell requests. The
 * Sharing fixture points TMP at its own folder, installs the command hooks, shows the window and
 * waits in Settle until the screen matches the table, because some tests compare pixels. Grab,
 * ReadPng and Crop bring window, screen and saved file into one pixel form. ClipboardHolder and
 * DriveBusyBox bring about and answer the error box for a clipboard held by another thread.
 */
#include <gtest/gtest.h>
#include <windows.h>
// after windows.h
#include <objidl.h>
// objidl.h first: the GDI+ headers need its types.
#include <gdiplus.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "cards/card_table.h"
#include "game/klondike_game.h"
#include "i18n/localization_win.h"
#include "i18n/text_lookup.h"
#include "platform/win32/gdiplus_canvas_win.h"
#include "platform/win32/window_system_win.h"
#include "sharing/help_page.h"
#include "sharing/screenshot_win.h"
#include "shell/command_hooks.h"
#include "shell/command_ids.h"
#include "shell/main_window_win.h"
#include "shell/program_wiring_win.h"
#include "shell/shell_state.h"
#include "tests/leaderboard/modal_driver_win.h"
#include "tests/shell/main_window_fixture_win.h"
#include "tests/support/file_bytes_win.h"
#include "tests/support/recording_shell_opener.h"
#include "tests/support/temp_folder_win.h"

namespace {

namespace gp = Gdiplus::DllExports;

using Pixels = std::vector<uint32_t>;  // 0xRRGGBB, rows top down

// What a device context shows in the rectangle at (x, y), read through a DIB section.
Pixels Grab(HDC source, int x, int y, int width, int height) {
  BITMAPINFO info = {};
  // The negative height asks for rows from the top down, the order ReadPng also delivers.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
  void* bits = nullptr;
  HBITMAP section = CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC memory = CreateCompatibleDC(source);
  HGDIOBJ previous = SelectObject(memory, section);
  BitBlt(memory, 0, 0, width, height, source, x, y, SRCCOPY);
  // GDI may still hold the copy in its batch; it must be finished before the bits are read
  // directly.
  GdiFlush();
  Pixels pixels(static_cast<const uint32_t*>(bits), static_cast<const uint32_t*>(bits) + width * height);
  // The top byte carries no colour and may differ between sources, so it is cleared before pixels
  // are compared.
  for (uint32_t& p : pixels) p &= 0xFFFFFF;
  // A bitmap cannot be deleted while it is selected into a device context.
  SelectObject(memory, previous);
  DeleteDC(memory);
  DeleteObject(section);
  return pixels;
}

// Stays at size 0 with no pixels when the file cannot be read.
struct PngPicture {
  int width = 0, height = 0;
  Pixels pixels;
};

PngPicture ReadPng(const std::u16string& path) {
  PngPicture picture;
  Gdiplus::GpBitmap* image = nullptr;
  if (gp::GdipCreateBitmapFromFile(reinterpret_cast<const wchar_t*>(path.c_str()), &image) != Gdiplus::Ok)
    return picture;
  UINT width = 0, height = 0;
  gp::GdipGetImageWidth(image, &width);
  gp::GdipGetImageHeight(image, &height);
  Gdiplus::GpRect all(0, 0, static_cast<INT>(width), static_cast<INT>(height));
  Gdiplus::BitmapData data = {};
  // GDI+ converts to 32 bits per pixel whatever the file holds, so each pixel below can be read as
  // one uint32_t.
  if (gp::GdipBitmapLockBits(image, &all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) == Gdiplus::Ok) {
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    for (UINT row = 0; row < height; ++row) {
      // Rows lie Stride bytes apart, which need not equal four times the width.
      const auto* line = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(data.Scan0) + row * data.Stride);
      for (UINT column = 0; column < width; ++column) picture.pixels.push_back(line[column] & 0xFFFFFF);
    }
    gp::GdipBitmapUnlockBits(image, &data);
  }
  // GDI+ keeps the file open as long as the image exists, so this also lets the file be deleted
  // later.
  gp::GdipDisposeImage(image);
  return picture;
}

// The part of a picture `width` pixels wide at (x, y), `w` by `h`.
Pixels Crop(const Pixels& pixels, int width, int x, int y, int w, int h) {
  // The rectangle must lie wholly inside the picture; nothing here clips it.
  Pixels part;
  for (int row = y; row < y + h; ++row)
    part.insert(part.end(), pixels.begin() + row * width + x, pixels.begin() + row * width + x + w);
  return part;
}

// Gives bare names, without the folder and without subfolders. A folder that cannot be searched
// gives an empty list.
std::vector<std::wstring> FilesIn(const std::wstring& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
  while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

SIZE BitmapSize(HBITMAP bitmap) {
  BITMAP info = {};
  GetObjectW(bitmap, sizeof info, &info);
  return {info.bmWidth, info.bmHeight};
}

void EmptyTheClipboard() {
  if (OpenClipboard(nullptr)) {
    EmptyClipboard();
    CloseClipboard();
  }
}

// Holds the clipboard open from a window of another thread while it lives.
class ClipboardHolder {
 public:
  // Returns once the thread has tried to open the clipboard, or after ten seconds. Callers must
  // check `holding` to learn whether it succeeded.
  ClipboardHolder() {
    opened_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    release_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    thread_ = CreateThread(nullptr, 0, Hold, this, 0, nullptr);
    WaitForSingleObject(opened_, 10000);
  }
  ~ClipboardHolder() {
    // The thread is told to finish and waited for first, because it still uses the events closed
    // below.
    SetEvent(release_);
    WaitForSingleObject(thread_, 10000);
    CloseHandle(thread_);
    CloseHandle(release_);
    CloseHandle(opened_);
  }
  bool holding = false;

 private:
  static DWORD WINAPI Hold(void* self) {
    auto* holder = static_cast<ClipboardHolder*>(self);
    // The window belongs to this thread, and only this thread can destroy it or close the
    // clipboard it opened, so both happen here and not in the destructor.
    HWND window = CreateWindowExW(0, L"STATIC", L"holder", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    // Set before opened_ is signalled, so the constructor's caller reads the final value.
    holder->holding = OpenClipboard(window);
    SetEvent(holder->opened_);
    // The limit lets the thread end and free the clipboard even if no release comes.
    WaitForSingleObject(holder->release_, 60000);
    if (holder->holding) CloseClipboard();
    DestroyWindow(window);
    return 0;
  }
  HANDLE opened_, release_, thread_;
};

class Sharing : public MainWindowFixture {
 protected:
  // The graphics back end, texts, temporary folder and hooks are in place before the base fixture
  // sets up the window, so the window's first commands and painting already find them.
  void SetUp() override {
    ASSERT_TRUE(InstallGdiplusBackend());
    ASSERT_TRUE(LoadLanguageArchive());
    currentLanguage = kEnglishSlot;
    UseTemporaryFolder(folder.path + L"\\");
    InstallCommandHooks(ProgramCommandHooks());
    MainWindowFixture::SetUp();
    // A failed assertion in the base SetUp only leaves that function, so this one has to stop by
    // itself.
    if (HasFatalFailure()) return;
    // Pictures are compared with the screen, so the window has to be visible and on top.
    SetWindowPos(window, HWND_TOP, 40, 30, 900, 640, SWP_SHOWWINDOW);
    SetForegroundWindow(window);
    ASSERT_TRUE(Settle());
  }
  void TearDown() override {
    // The base fixture comes down first, while the hooks and language texts are still installed.
    MainWindowFixture::TearDown();
    ResetCommandHooks();
    ResetLanguageState();
    // A null value removes the variable, which restores a system that had none.
    SetEnvironmentVariableW(L"TMP", hadTmp ? previousTmp.c_str() : nullptr);
  }
  // The temporary folder the system names, for this process.
  void UseTemporaryFolder(const std::wstring& path) {
    // Only the first call saves the old value. The test with the long folder calls this again, and
    // saving then would put the fixture's own folder in its place.
    if (!savedTmp) {
      wchar_t tmp[MAX_PATH] = L"";
      hadTmp = GetEnvironmentVariableW(L"TMP", tmp, MAX_PATH) > 0;
      previousTmp = tmp;
      savedTmp = true;
    }
    // Windows looks at TMP before the other variables that can name the temporary folder.
    SetEnvironmentVariableW(L"TMP", path.c_str());
  }
  // The table's client area on the screen.
  RECT TableOnScreen() const {
    HWND table = static_cast<HWND>(TheTable().window);
    RECT area;
    GetClientRect(table, &area);
    // The two points are the rectangle's corners, moved from client to screen coordinates in one
    // call.
    MapWindowPoints(table, nullptr, reinterpret_cast<POINT*>(&area), 2);
    return area;
  }
  // The table as its own window holds it.
  Pixels TablePixels() const {
    HWND table = static_cast<HWND>(TheTable().window);
    const RECT area = TableOnScreen();
    HDC dc = GetDC(table);
    const Pixels pixels = Grab(dc, 0, 0, area.right - area.left, area.bottom - area.top);
    ReleaseDC(table, dc);
    return pixels;
  }
  // Reads the screen itself, so a window lying over the area would show up in the result.
  static Pixels ScreenPixels(const RECT& area) {
    HDC screen = GetDC(nullptr);
    const Pixels pixels = Grab(screen, area.left, area.top, area.right - area.left, area.bottom - area.top);
    ReleaseDC(nullptr, screen);
    return pixels;
  }
  // Until the screen shows the painted table: the window manager maps and
  // places the window in its own time, slowly on a busy machine.
  bool Settle() {
    // The signed difference in the loop condition stays right when the tick count wraps: a
    // deadline of 100 seen from 0xFFFFFFF0 still leaves 116 milliseconds.
    const DWORD deadline = GetTickCount() + 30000;
    do {
      // Painting and waiting messages are handled before each comparison; without that the table
      // might not get drawn while this loop runs.
      UpdateWindow(window);
      MSG message;
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
      if (ScreenPixels(TableOnScreen()) == TablePixels()) return true;
      Sleep(50);
    } while (static_cast<LONG>(deadline - GetTickCount()) > 0);
    return false;
  }
  // Size of the whole window with title bar and borders, which the saved and copied pictures must
  // have.
  SIZE Frame() const {
    RECT frame;
    GetWindowRect(window, &frame);  // Wine draws no invisible borders
    return {frame.right - frame.left, frame.bottom - frame.top};
  }
  std::u16string InFolder(const wchar_t* name) const { return folder.File(name); }

  TempFolder folder;
  bool savedTmp = false, hadTmp = false;
  std::wstring previousTmp;
  ShellOpenRecorder shell;
};

TEST_F(Sharing, SaveWritesAPngOfTheFrameAsTheScreenShowsItAndOpensItQuoted) {
  // SendMessageW returns after the command has run, so the file and the shell request can be
  // checked at once.
  SendMessageW(window, WM_COMMAND, kCmdSaveScreenshot, 0);
  const RECT table = TableOnScreen();
  const Pixels tableOnScreen = ScreenPixels(table), tablePixels = TablePixels();

  const std::vector<std::wstring> files = FilesIn(folder.path);
  ASSERT_EQ(files.size(), 1u);
  // Date and time take 19 characters ("2026-03-03 09 05 07") and the fixed tail 22, together 41.
  EXPECT_EQ(files[0].size(), 41u);
  EXPECT_EQ(files[0].substr(19), L"________FILE______.png");
  const std::u16string path = InFolder(files[0].c_str());
  ASSERT_EQ(shell.Calls().size(), 1u);
  EXPECT_EQ(shell.Calls()[0].target, u"explorer.exe");
  // The file name contains spaces, so without quotes the path would fall apart into several
  // arguments.
  EXPECT_EQ(shell.Calls()[0].parameters, u"\"" + path + u"\"");

  const std::vector<uint8_t> bytes = FileBytes(path);
  ASSERT_GE(bytes.size(), 8u);
  // The signature every PNG file starts with.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8),
            (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
  const PngPicture picture = ReadPng(path);
  const SIZE size = Frame();
  // Must stop the test on a mismatch, because Crop relies on this size.
  ASSERT_EQ(picture.width, size.cx);
  ASSERT_EQ(picture.height, size.cy);

  // The table's part of the picture: as the table window holds it, and as the screen shows it.
  RECT frame;
  GetWindowRect(window, &frame);
  const int w = table.right - table.left, h = table.bottom - table.top;
  // Guards against comparing two empty or tiny areas, which would prove nothing.
  ASSERT_GT(w, 100);
  // Taking off the frame's corner turns screen into picture coordinates: with the frame at 40, a
  // table at 48 would start in column 8.
  const Pixels saved = Crop(picture.pixels, picture.width, table.left - frame.left, table.top - frame.top, w, h);
  EXPECT_TRUE(saved == tablePixels);
  EXPECT_TRUE(saved == tableOnScreen);
}

TEST_F(Sharing, CopyLeavesABitmapOfTheFrameOnTheClipboard) {
  // Emptied first so that a bitmap found later must come from the command.
  EmptyTheClipboard();
  SendMessageW(window, WM_COMMAND, kCmdCopyScreenshot, 0);
  ASSERT_TRUE(OpenClipboard(nullptr));
  HBITMAP bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  // Measured while the clipboard is open, since the handle belongs to it. The assertions wait
  // until it is closed, so a failure cannot leave it locked.
  const SIZE size = bitmap ? BitmapSize(bitmap) : SIZE{};
  CloseClipboard();
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(size.cx, Frame().cx);
  EXPECT_EQ(size.cy, Frame().cy);
  EXPECT_TRUE(shell.Calls().empty());
}

TEST_F(Sharing, MailCopiesThePictureAndOpensAnEncodedMailtoAddress) {
  EmptyTheClipboard();
  SendMessageW(window, WM_COMMAND, kCmdMailScreenshot, 0);
  // A mailto address carries only text, so the picture has to be on the clipboard for the user to
  // paste.
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
  ASSERT_EQ(shell.Calls().size(), 1u);
  EXPECT_EQ(shell.Calls()[0].target,
            u"mailto:?subject=Screenshot%20created%20and%20placed%20in%20the%20clipboard."
            u"&body=Screenshot%0A%0AScreenshot%0A%0AScreenshot%20created%20and%20placed%20in%20the%20clipboard.");
  EXPECT_EQ(shell.Calls()[0].parameters, u"");
}

// The fixed box of a busy clipboard, read and closed by the driver.
struct BusyBox {
  std::wstring text, caption;
  int modalWhileShown = 0;
  ModalDrive drive;
};

// Runs a command that is expected to show a message box, notes what the box says while it is open,
// and closes it with OK. Without a box, `drive.shown` tells and the texts stay empty.
BusyBox DriveBusyBox(const std::function<void()>& command) {
  BusyBox box;
  box.drive = DriveModal(command, [&box](HWND dialog) {
    wchar_t buffer[128] = L"";
    // The message of a standard message box is the control with this ID.
    GetDlgItemTextW(dialog, 0xFFFF, buffer, 128);
    box.text = buffer;
    GetWindowTextW(dialog, buffer, 128);
    box.caption = buffer;
    // Read while the box is open; once the command returns, the count should be back at 0.
    box.modalWhileShown = modalUiActive;
    // Posted, not sent, so the box closes after this callback has returned.
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  });
  return box;
}

TEST_F(Sharing, BusyClipboardGivesTheErrorBoxAndFreesTheBitmap) {
  EmptyTheClipboard();
  ClipboardHolder holder;
  ASSERT_TRUE(holder.holding);
  // The holder has the clipboard open in another thread, so the program's own attempt to open it
  // fails.
  const BusyBox box = DriveBusyBox([this] { SendMessageW(window, WM_COMMAND, kCmdCopyScreenshot, 0); });
  EXPECT_TRUE(box.drive.shown);
  EXPECT_TRUE(box.drive.closed);
  EXPECT_EQ(box.text, L"Cannot open clipboard");
  EXPECT_EQ(box.caption, L"Error");
  EXPECT_EQ(box.modalWhileShown, 1);
  EXPECT_EQ(modalUiActive, 0);

  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 16);
  ReleaseDC(nullptr, screen);
  // Shows that the handle is a live bitmap now, so that the 0 below can only mean it was freed by
  // the call.
  ASSERT_EQ(GetObjectType(bitmap), static_cast<DWORD>(OBJ_BITMAP));
  // Starts as true so that the expected false has to come from the call.
  bool taken = true;
  EXPECT_TRUE(DriveBusyBox([&] { taken = PutBitmapOnClipboard(bitmap); }).drive.shown);
  EXPECT_FALSE(taken);
  EXPECT_EQ(GetObjectType(bitmap), 0u);  // freed, not left to leak
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
}

TEST_F(Sharing, F1WritesTheHelpPageOfTheCurrentLanguageAfreshAndOpensIt) {
  // Takes the key through the accelerator table in the resources, which tests the link from F1 to
  // the command as well.
  HACCEL accelerators = LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(103));
  ASSERT_NE(accelerators, nullptr);
  const std::u16string path = InFolder(L"tmp_htm__dok_hlp.html");
  // German first: its page is the longer one, so the English page must replace it whole.
  std::vector<std::vector<uint8_t>> pages;
  for (int language : {0, kEnglishSlot}) {
    currentLanguage = language;
    MSG f1 = {window, WM_KEYDOWN, VK_F1, 0x003B0001};
    // Returns only after the window has handled the resulting command, so the page can be read
    // right away.
    ASSERT_TRUE(TranslateAcceleratorW(window, accelerators, &f1));
    pages.push_back(FileBytes(path));
    // Built here with the same current language, so each file is compared with its own language's
    // page.
    EXPECT_EQ(pages.back(), HelpPageFileBytes(HelpPage(CurrentHelpTexts())));
  }
  // Without a shorter second page, leftover bytes of the first could not be noticed.
  ASSERT_GT(pages[0].size(), pages[1].size());
  // Skips the two-byte mark and counts in 16-bit units: 1002 bytes would give 500 characters.
  const std::u16string english(reinterpret_cast<const char16_t*>(pages[1].data() + 2), (pages[1].size() - 2) / 2);
  EXPECT_NE(english.find(u"<h3># <b>Quenlore</b> \u2013 Klondike patience</h3>"), std::u16string::npos);
  ASSERT_EQ(shell.Calls().size(), 2u);
  for (const ShellCall& call : shell.Calls()) {
    // The page is opened directly, without the explorer.exe and quoted parameter that the
    // screenshot uses.
    EXPECT_EQ(call.target, path);
    EXPECT_EQ(call.parameters, u"");
  }
}

TEST_F(Sharing, HelpIsOpenedEvenWhenThePageCannotBeWritten) {
  const std::u16string path = InFolder(L"tmp_htm__dok_hlp.html");
  // A folder with the page's name makes creating the file fail.
  ASSERT_TRUE(CreateDirectoryW(reinterpret_cast<const wchar_t*>(path.c_str()), nullptr));
  SendMessageW(window, WM_COMMAND, kCmdHelp, 0);
  // Removed before the assertions, so it is gone even if they fail.
  RemoveDirectoryW(reinterpret_cast<const wchar_t*>(path.c_str()));
  ASSERT_EQ(shell.Calls().size(), 1u);
  EXPECT_EQ(shell.Calls()[0].target, path);
}

TEST_F(Sharing, TooLongATemporaryFolderSavesAndOpensNothing) {
  // Nested folders up to 240 characters: each file's whole path would pass 259.
  std::wstring deep = folder.path;
  while (deep.size() < 232) {
    // From a folder of 100 characters the lengths are 161, 222 and then, with 16 letters, 239; the
    // closing backslash makes 240. The 21 characters of the help page's name would then give 261.
    // Parts are added one by one because each folder must exist before the next.
    deep += L"\\" + std::wstring(std::min<size_t>(60, 238 - deep.size()), L'd');
    ASSERT_TRUE(CreateDirectoryW(deep.c_str(), nullptr));
  }
  UseTemporaryFolder(deep + L"\\");
  SendMessageW(window, WM_COMMAND, kCmdSaveScreenshot, 0);
  SendMessageW(window, WM_COMMAND, kCmdHelp, 0);
  EXPECT_TRUE(shell.Calls().empty());
  EXPECT_TRUE(FilesIn(deep).empty());
  // Finds nothing when the test passes; after a failure it clears the files, since only empty
  // folders can be removed.
  for (const std::wstring& name : FilesIn(deep)) DeleteFileW((deep + L"\\" + name).c_str());
  // Goes from the innermost folder outwards, cutting at the last backslash, and stops at the
  // fixture's own folder.
  for (std::wstring d = deep; d.size() > folder.path.size(); d = d.substr(0, d.rfind(L'\\')))
    RemoveDirectoryW(d.c_str());
}

}  // namespace
