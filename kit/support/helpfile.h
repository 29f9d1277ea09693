// A module's help file opened through the desktop: only files of the program's own help folder.
#pragma once

#include <string>

// What a help request says where the program's help is not installed (its files are not made
// with this system): plain words, naming the topic asked for when there is one.
std::string HelpNotInstalledText(long context = 0);
// The file (looked up without regard to case) when it lies in HelpFolder; otherwise the
// information HelpNotInstalledText of Context.
void OpenHelpFile(const std::string& helpFile, const std::string& helpFolder, long context = 0);
