#include "i18n/language_hooks.h"

namespace {

void Nothing() {}
int32_t NoStoredLanguage() { return -1; }
void NoStore(int32_t) {}
void NoModalUi(bool) {}

LanguageHooks current = {Nothing, Nothing, NoStoredLanguage, NoStore, NoModalUi};

}  // namespace

const LanguageHooks& Language() { return current; }

void InstallLanguageHooks(const LanguageHooks& hooks) {
  current.rebuildMenuBar = hooks.rebuildMenuBar ? hooks.rebuildMenuBar : Nothing;
  current.refreshStatusText = hooks.refreshStatusText ? hooks.refreshStatusText : Nothing;
  current.storedLanguage = hooks.storedLanguage ? hooks.storedLanguage : NoStoredLanguage;
  current.storeLanguage = hooks.storeLanguage ? hooks.storeLanguage : NoStore;
  current.setModalUiActive = hooks.setModalUiActive ? hooks.setModalUiActive : NoModalUi;
}
