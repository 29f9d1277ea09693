// Width of a text as the desktop draws window captions.
#pragma once

#include <string>

// Pixels that Text (UTF-8) takes in the desktop's window-title font; 0 when there is no GUI
// application to ask for the font.
int GetTextPixelWidth(const std::string& Text);
