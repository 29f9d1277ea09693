// The command line between the tax module and the modules it starts on the open customer: how
// the tax module builds it, and the start check each started module runs on it. The line is an
// argument list, so long folders and quotes in paths arrive whole.
#pragma once

#include <string>
#include <vector>

#include "base/progpaths.h"
#include "platform/fileident.h"

// What a launch needs besides the program: the data folder (with or without "/"), the customer
// file's name, the operator's initials, the firm name, the accepted version range of the module
// and the tax module's own version text.
struct TModulKommandoData {
  std::string DataFolder;
  std::string KundeFil;
  std::string Operator;
  std::string FirmaNavn;
  std::string MinVersion;
  std::string MaxVersion;
  std::string EgenVersion;
};

// Blanks of the customer file's name travel as "|" (BlanksToBars, base/tpstring.h); back to blanks.
std::string DecodeKundeFilSwitch(const std::string& value);
// The firm name cut at its first NUL, blanks as "_".
std::string EncodeFirmaNavnSwitch(const std::string& name);

// The program, "/0", "/O=", "/K=" with the folder and the encoded name, "/I", "/W=4", "/T=",
// "/M=", "/X=" and "/V=".
std::vector<std::string> BuildModuleCommandLine(const std::string& exePath, const TModulKommandoData& d);
// The switches without the program, with every blank and "=" taken out, as the start errors
// show them.
std::string CompactSwitches(const std::vector<std::string>& args);

// Each text reduced to its digits as a number (100, 90 and 110 when a text has none); true when
// Min <= Own <= Max, compared as 16-bit numbers.
bool VersionInRange(const std::string& own, const std::string& min, const std::string& max);

// The started modules and how each refuses a start.
enum class TStartetModul { Regnskab, Virksomhed };
inline constexpr const char* cModulEgenVersion = "2.02";

struct TModulStartUdfald {
  int ExitCode = 0;       // 0: the module may run
  std::string Besked;     // shown before the module ends
  bool Informer = false;  // the message is an information (else a warning)
  bool MeldTilSkattemodul = false;  // the accounts module tells a running tax module of the refusal
};
// Run right after parsing: decodes the customer file's name in Params, takes the operator's
// initials into Operator when given, and checks the caller's role and the version range; a start
// without both version bounds is refused as one from outside the tax module.
TModulStartUdfald ModulStartCheck(TStartetModul modul, const std::string& modulTitel, RTParamRec& params,
                                  const TRunValues& values, std::string& operatorInitialer,
                                  const std::string& egenVersion = cModulEgenVersion);

// The file in which a started module reports the customer file it leaves, named to it in this
// environment variable by the tax module: a file another program puts at the customer's name while
// the module runs is never taken for the customer.
inline constexpr const char* cModulRapportEnv = "KV_MODULRAPPORT";
// The module's report: the file its saves last wrote (or it opened), replacing any report before.
// Nothing without the variable; a report that cannot be written leaves the file unreported.
void RapporterKundeFil(const TFileIdentity& fil);
// The report in Path; Exists false when there is none or it cannot be read.
TFileIdentity LaesKundeFilRapport(const std::string& path);
