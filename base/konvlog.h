// The log lines of the conversion library and of the business module's import: "<date> <time>:
// <message>" in a file of the log folder.
#pragma once

#include <string>

// The Windows folder when LogFolder is empty; Rewrite starts the file anew. Raises EInOutError
// when the file cannot be written.
void SkrivKonvLog(const std::string& logFolder, const std::string& fileName, const std::string& message,
                  bool rewrite);

// The business module's log lines, in its per-user folder SettingsFolder: as SkrivKonvLog, but a
// line that cannot be written is lost without a word and the caller goes on.
void AppendLogLine(const std::string& settingsFolder, const std::string& fileName, const std::string& line,
                   bool rewrite);
