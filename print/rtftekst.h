// An RTF text as sections of a printout: one body section per paragraph under a one-cell
// definition with the paragraph's font, bold, italic and underline written as the print
// engine's inline codes ("#B"/"#b", "#I"/"#i", "#U"/"#u").
#pragma once

#include <memory>
#include <string>

class THiPrintNT;

// The printout of Rtf (the file's bytes). Groups keep their styles to themselves, hidden and
// other non-text groups print nothing, and text after the last paragraph mark is a paragraph
// too. Never raises for bad input: what cannot be read prints nothing.
std::unique_ptr<THiPrintNT> PrintRTFText(const std::string& rtf);
