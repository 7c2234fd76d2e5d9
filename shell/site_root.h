// The product's web site and the pages the Info menu opens.
#pragma once

#include <string>

#include "platform/product_name.h"
#include "shell/shell_window_actions.h"

constexpr size_t kDonationAddressLimit = 255;

// German (language slot 0) gets the .de site; elsewhere the time zone picks
// the regional site for the Americas, Europe and Africa, else the .com one.
std::u16string SiteRootFor(int languageSlot, TimeZoneReading zone);
// SiteRootFor the current language and the system's time zone.
std::u16string SiteRoot();

std::u16string LicencePageAddress();  // German: ".../Lizenz", else ".../Eula"
std::u16string HistoryPageAddress();
std::u16string FaqPageAddress();
std::u16string FreewarePageAddress();
std::u16string DonationPageAddress();  // at most kDonationAddressLimit characters
