#pragma once

// Installs ShellExecuteW ("open") as the program's shell opener.
void InstallSystemShellOpener();
