#pragma once

// Writes the help page of the current language to the temporary folder and
// opens it in the browser.
void ShowHelpPage();
