// Widths and heights of texts as the desktop draws them.
#pragma once

#include <string>

// Pixels that Text (UTF-8) takes in the desktop's window-title font; 0 when there is no GUI
// application to ask for the font.
int GetTextPixelWidth(const std::string& Text);
// Width a window needs for the desktop to show Title whole: window managers draw it bold and
// larger than the title font, with the caption buttons beside it. 0 without a GUI application.
int WindowWidthForTitle(const std::string& Title);
// Height in pixels of Text (UTF-8) drawn word-wrapped, tabs expanded, within Width pixels in
// the application's font (bold when asked); 0 when there is no GUI application.
int GetWrappedTextHeight(const std::string& Text, int Width, bool Bold);
