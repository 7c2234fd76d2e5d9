/*
 * Subclasses the table window to answer accessibility requests and to notice changes after
 * painting. A WM_GETOBJECT for the client area creates a TableAccessible, which reads the piles
 * and the keyboard cursor from the live table when queried and stores no copy. Child ids are
 * shared by queries and events: 0 is the table and pile index i is child i + 1. After a paint,
 * AnnounceChangedPiles compares the pile names with spokenNames and raises a name event for each
 * difference. Because spokenNames is a single list, the code serves one table window at a time.
 */
#include "shell/accessibility/table_accessible_win.h"

#include <commctrl.h>
#include <oleacc.h>

#include <string>
#include <vector>

#include "cards/card_table.h"
#include "cards/keyboard/keyboard_cursor.h"
#include "cards/table_mouse.h"
#include "i18n/text_lookup.h"
#include "platform/win32/wide_text_win.h"
#include "shell/accessibility/pile_names.h"

namespace {

constexpr UINT_PTR kSubclassId = 0x4131;

// oleacc is looked up when a client first asks, so the program imports nothing more.
using LresultFromObjectFn = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
using CreateStdAccessibleObjectFn = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
struct Oleacc {
  LresultFromObjectFn lresultFromObject = nullptr;
  CreateStdAccessibleObjectFn createStdAccessibleObject = nullptr;
};

// The lookup runs once, on the first call, and the library stays loaded because the pointers are
// kept. A missing library or function leaves its pointer null, which callers test.
const Oleacc& OleaccFunctions() {
  static Oleacc functions = [] {
    Oleacc found;
    if (HMODULE module = LoadLibraryW(L"oleacc.dll")) {
      found.lresultFromObject =
          reinterpret_cast<LresultFromObjectFn>(reinterpret_cast<void*>(GetProcAddress(module, "LresultFromObject")));
      found.createStdAccessibleObject = reinterpret_cast<CreateStdAccessibleObjectFn>(
          reinterpret_cast<void*>(GetProcAddress(module, "CreateStdAccessibleObject")));
    }
    return found;
  }();
  return functions;
}

std::vector<std::u16string> spokenNames;  // the pile names clients last heard of, by index

int PileCount() { return static_cast<int>(TheTable().regions.size()); }

// 1 .. pile count for a pile, 0 for the table itself, -1 for anything else.
int ChildOf(const VARIANT& child) {
  // Other variant types hold no child id; accepting only VT_I4 and checking the range here lets
  // callers index regions with id - 1. With 13 piles, 13 is accepted and 14 gives -1.
  if (child.vt != VT_I4) return -1;
  return child.lVal >= CHILDID_SELF && child.lVal <= PileCount() ? child.lVal : -1;
}

// The string is allocated for the client, which frees it with SysFreeString; a failed allocation
// is reported instead of a null name passed off as success.
HRESULT ReturnText(const std::u16string& text, BSTR* out) {
  *out = SysAllocString(reinterpret_cast<const OLECHAR*>(text.c_str()));
  return *out ? S_OK : E_OUTOFMEMORY;
}

class TableAccessible final : public IAccessible {
 public:
  // If the system object cannot be made, standard_ stays null and only the parent query loses its
  // answer.
  explicit TableAccessible(HWND window) : window_(window) {
    if (auto create = OleaccFunctions().createStdAccessibleObject)
      create(window, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&standard_));
  }
  ~TableAccessible() {
    if (standard_) standard_->Release();
  }

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
      *out = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&refs_); }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is copied to a local because refs_ no longer exists once the object has deleted
    // itself.
    const LONG left = InterlockedDecrement(&refs_);
    if (left == 0) delete this;
    return left;
  }

  // IDispatch: clients of this object call its methods directly.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    *parent = nullptr;
    return standard_ ? standard_->get_accParent(parent) : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    *count = PileCount();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
    *out = nullptr;
    // S_FALSE with a null object tells the client to ask this object about the pile by its child
    // id; the table itself and unknown ids are not valid here.
    return ChildOf(child) > 0 ? S_FALSE : E_INVALIDARG;  // piles are simple elements
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    *name = nullptr;
    const int id = ChildOf(child);
    if (id < 0) return E_INVALIDARG;
    return ReturnText(id == 0 ? TextOf(kTextCardTable) : PileName(*TheTable().regions[id - 1]), name);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override { return NoText(child, value); }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override { return NoText(child, text); }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    const int id = ChildOf(child);
    if (id < 0) return E_INVALIDARG;
    role->vt = VT_I4;
    role->lVal = id == 0 ? ROLE_SYSTEM_CLIENT : ROLE_SYSTEM_LISTITEM;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    const int id = ChildOf(child);
    if (id < 0) return E_INVALIDARG;
    state->vt = VT_I4;
    state->lVal = STATE_SYSTEM_FOCUSABLE;
    // The cursor counts piles from 0 and children count from 1, so pile 4 matches child 5.
    if (id > 0 && id - 1 == TheKeyboardCursor().pile) state->lVal |= STATE_SYSTEM_FOCUSED;
    if (!IsWindowVisible(window_)) state->lVal |= STATE_SYSTEM_INVISIBLE;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* text) override { return NoText(child, text); }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
    *file = nullptr;
    *topic = 0;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* text) override { return NoText(child, text); }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    // The keyboard cursor's pile, shown or not, is where keys act.
    if (PileCount() == 0) {
      focus->vt = VT_I4;
      focus->lVal = CHILDID_SELF;
      return S_OK;
    }
    focus->vt = VT_I4;
    focus->lVal = TheKeyboardCursor().pile + 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    selection->vt = VT_EMPTY;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* text) override { return NoText(child, text); }
  HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
    const int id = ChildOf(child);
    if (id < 0) return E_INVALIDARG;
    RECT r;
    if (id == 0) {
      GetClientRect(window_, &r);
    } else {
      const CardRegion& region = *TheTable().regions[id - 1];
      r = {region.Left(), region.Top(), region.Left() + region.width, region.Top() + region.height};
    }
    // Both branches leave client coordinates. Only the corner needs converting, as width and
    // height are the same on the screen.
    POINT corner = {r.left, r.top};
    ClientToScreen(window_, &corner);
    *left = corner.x;
    *top = corner.y;
    *width = r.right - r.left;
    *height = r.bottom - r.top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    end->vt = VT_EMPTY;
    const int id = ChildOf(start), count = PileCount();
    if (id < 0) return E_INVALIDARG;
    int to = 0;
    // Target 0 means there is nowhere to go. With 13 piles, next from 4 gives 5, next from 13
    // gives 0, previous from 1 gives 0, and the table's first and last children are 1 and 13.
    switch (direction) {
      case NAVDIR_FIRSTCHILD: to = id == 0 && count > 0 ? 1 : 0; break;
      case NAVDIR_LASTCHILD: to = id == 0 && count > 0 ? count : 0; break;
      case NAVDIR_NEXT: to = id > 0 && id < count ? id + 1 : 0; break;
      case NAVDIR_PREVIOUS: to = id > 1 ? id - 1 : 0; break;
      default: return S_FALSE;
    }
    if (to == 0) return S_FALSE;
    end->vt = VT_I4;
    end->lVal = to;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
    child->vt = VT_EMPTY;
    POINT p = {x, y};
    ScreenToClient(window_, &p);
    RECT client;
    GetClientRect(window_, &client);
    if (!PtInRect(&client, p)) return S_FALSE;
    child->vt = VT_I4;
    child->lVal = CHILDID_SELF;
    const CardTable& table = TheTable();
    // The table is the answer until a pile is found; the hit region's address is then matched to
    // its index, so index 2 becomes child 3.
    if (CardRegion* region = HitRegion(table, p.x, p.y))
      for (int i = 0; i < PileCount(); ++i)
        if (table.regions[i].get() == region) child->lVal = i + 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  static HRESULT NoText(const VARIANT& child, BSTR* text) {
    *text = nullptr;
    return ChildOf(child) < 0 ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
  }

  // Starts at 1 for the creator, who must release it; see WM_GETOBJECT below.
  LONG refs_ = 1;
  HWND window_;
  IAccessible* standard_ = nullptr;  // the system's object for the client area, for the parent
};

// After a paint the piles are as the player sees them: tell clients which names changed.
void AnnounceChangedPiles(HWND window) {
  const CardTable& table = TheTable();
  // A size difference means nothing comparable is stored, as on the first paint, so the names are
  // recorded without events. Otherwise a full table of piles would be announced at once.
  const bool first = spokenNames.size() != table.regions.size();
  spokenNames.resize(table.regions.size());
  for (size_t i = 0; i < table.regions.size(); ++i) {
    std::u16string name = PileName(*table.regions[i]);
    if (name == spokenNames[i]) continue;
    spokenNames[i] = std::move(name);
    if (!first) NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, static_cast<LONG>(i + 1));
  }
}

LRESULT CALLBACK AccessibleTableProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  switch (message) {
    case WM_GETOBJECT:
      // The object id is a signed 32-bit value, so lParam is narrowed before comparing;
      // OBJID_CLIENT is negative.
      if (static_cast<LONG>(lParam) == OBJID_CLIENT) {
        auto lresult = OleaccFunctions().lresultFromObject;
        if (!lresult) break;
        IAccessible* object = CreateTableAccessible(window);
        const LRESULT answer = lresult(__uuidof(IAccessible), wParam, object);
        // LresultFromObject holds its own reference, so this one from creation is dropped; keeping
        // it would leak an object per request.
        object->Release();
        return answer;
      }
      break;
    case WM_PAINT: {
      // The table paints first, and its result is returned untouched once the names are compared.
      const LRESULT painted = DefSubclassProc(window, message, wParam, lParam);
      AnnounceChangedPiles(window);
      return painted;
    }
    case WM_NCDESTROY:
      // A subclass must be removed before its window is gone. Clearing the names makes a later
      // table window start silently.
      RemoveWindowSubclass(window, AccessibleTableProc, kSubclassId);
      spokenNames.clear();
      break;
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

IAccessible* CreateTableAccessible(HWND tableWindow) { return new TableAccessible(tableWindow); }

bool InstallTableAccessibility(HWND tableWindow) {
  // Installing again with the same procedure and id does not add a second subclass. A null window
  // gives false.
  return tableWindow && SetWindowSubclass(tableWindow, AccessibleTableProc, kSubclassId, 0);
}

void NotifyCursorFocus(int pile) {
  if (HWND table = static_cast<HWND>(TheTable().window))
    NotifyWinEvent(EVENT_OBJECT_FOCUS, table, OBJID_CLIENT, static_cast<LONG>(pile + 1));
}
