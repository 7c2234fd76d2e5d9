// The user's short date and time pictures and the names they use, from the locale.
#pragma once

// Fills dateFormats from the user's locale on the first call of the run.
void LoadUserDateFormatsOnce();
