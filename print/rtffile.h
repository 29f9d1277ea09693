// The accounts' free texts as RTF files, for editing in an outside word processor: writing a
// stored text to a file, reading the file back and deleting it. Texts are the file's bytes.
#pragma once

#include <string>

// Writes Text into FileName, created or emptied; a leading "*...*" mark is left out and an empty
// text is written as "{\rtf1}". A file another user holds raises "CreateRTFFile: FileResult = 1";
// a short write raises with the counts.
void CreateRTFFile(const std::string& fileName, const std::string& text);
// The whole file into Text; false, with Text empty and nothing raised, when the file cannot be
// opened (missing or held).
bool ReadRTFFile(const std::string& fileName, std::string& text);
bool DeleteRTFFile(const std::string& fileName);
