// A module's help file opened through the desktop: only files of the program's own help folder.
#pragma once

#include <string>

// The file (looked up without regard to case) when it lies in HelpFolder; otherwise the error
// "Hjælpefilen NAME findes ikke.".
void OpenHelpFile(const std::string& helpFile, const std::string& helpFolder);
