/*
 * Builds the addresses of the web pages the program opens. Language and time zone choose one of
 * three site roots, to which each page adds its query. The root is worked out anew at every call,
 * so a language change takes effect at once.
 */
#include "shell/site_root.h"

#include "i18n/language_archive.h"
#include "i18n/text_lookup.h"

namespace {

constexpr char16_t kGermanSite[] = u"https://www.quenlore.de";
constexpr char16_t kWorldSite[] = u"https://www.quenlore.com";
constexpr char16_t kRegionalSite[] = u"https://www.quenlore.org";
// The bias is UTC minus local time in minutes, so zones east of Greenwich are negative.
constexpr int32_t kRegionalBiasLow = -240;  // UTC+4
constexpr int32_t kRegionalBiasHigh = 300;  // UTC-5

std::u16string FreewarePath() { return SiteRoot() + u"?seite=Freeware/" + kProductName16; }

}  // namespace

std::u16string SiteRootFor(int languageSlot, TimeZoneReading zone) {
  if (languageSlot == kGermanSlot) return kGermanSite;
  // A bias of -60 with a nonzero result passes all three tests and gets the regional site; -480 is
  // below -240 and gets the world site.
  if (zone.result == 0 || zone.bias < kRegionalBiasLow || zone.bias > kRegionalBiasHigh) return kWorldSite;
  return kRegionalSite;
}

std::u16string SiteRoot() { return SiteRootFor(currentLanguage, WindowActions().readTimeZone()); }

std::u16string LicencePageAddress() {
  return FreewarePath() + (currentLanguage == kGermanSlot ? u"/Lizenz" : u"/Eula");
}

std::u16string HistoryPageAddress() { return FreewarePath() + u"/History"; }

std::u16string FaqPageAddress() { return SiteRoot() + u"?seite=faq-" + kProductName16; }

std::u16string FreewarePageAddress() { return FreewarePath(); }

std::u16string DonationPageAddress() {
  std::u16string address =
      SiteRoot() + u"?spende" + u"&item_name=Freeware Kestrelin " + kProductName16 + u"&Program=" + kProductName16;
  // The cut falls at the end, so an address that is too long loses its Program value first.
  if (address.size() > kDonationAddressLimit) address.resize(kDonationAddressLimit);
  return address;
}
