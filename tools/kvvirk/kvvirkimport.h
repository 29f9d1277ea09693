// The tool's "import": the comma-file import of the business module without its dialog, the
// entries' choices and the questions' answers given on the command line.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

class TVirkSession;

// Runs the import over the session's businesses; Args are the options after "import". Adds
// import.Udfald (and import.Slettet) to Lines. True when the business data are to be saved,
// after which SletFiler are deleted.
bool RunKvvirkImport(TVirkSession& s, const std::string& kundeFil, const std::vector<std::string>& args,
                     std::map<std::string, std::string>& lines, std::vector<std::string>& sletFiler, std::ostream& err);
