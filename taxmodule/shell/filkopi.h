// The copy of a customer file that keeps its date, for units that also see the record-stream
// file's exceptions (base/strmdsk.h and base/fileutil.h both name an exception ECFOnWrite, so
// no unit can include both).
#pragma once

#include <string>

// False, with nothing changed, when the copy failed; Dest is replaced whole or not at all.
bool KopierKundeFil(const std::string& source, const std::string& dest);
