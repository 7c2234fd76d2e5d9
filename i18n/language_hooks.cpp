/*
 * Keeps the single table of functions that a language switch calls in other subsystems. It starts
 * out filled with no-ops, so callers need no null checks even before anything is installed.
 */
#include "i18n/language_hooks.h"

#include "platform/hook_slot.h"

namespace {

void Nothing() {}
// -1 equals no slot number, so without a settings store every slot counts as changed.
int32_t NoStoredLanguage() { return -1; }
void NoStore(int32_t) {}
void NoModalUi(bool) {}

LanguageHooks current = {.rebuildMenuBar = Nothing,
                         .refreshStatusText = Nothing,
                         .storedLanguage = NoStoredLanguage,
                         .storeLanguage = NoStore,
                         .setModalUiActive = NoModalUi};

}  // namespace

const LanguageHooks& Language() { return current; }

void InstallLanguageHooks(const LanguageHooks& hooks) {
  KeepOr(current.rebuildMenuBar, hooks.rebuildMenuBar, Nothing);
  KeepOr(current.refreshStatusText, hooks.refreshStatusText, Nothing);
  KeepOr(current.storedLanguage, hooks.storedLanguage, NoStoredLanguage);
  KeepOr(current.storeLanguage, hooks.storeLanguage, NoStore);
  KeepOr(current.setModalUiActive, hooks.setModalUiActive, NoModalUi);
}
