// The log lines of the conversion library and of the business module's import: "<date> <time>:
// <message>" in a file of the log folder.
#pragma once

#include <string>

// The Windows folder when LogFolder is empty; Rewrite starts the file anew. Raises EInOutError
// when the file cannot be written.
void SkrivKonvLog(const std::string& logFolder, const std::string& fileName, const std::string& message,
                  bool rewrite);
