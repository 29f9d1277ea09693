// The export of a computed customer for other programs: the master data and each person's
// computed taxes, one "name, value" line each, in a separator file beside the customer file.
#pragma once

#include <cstdint>
#include <string>

class TKundeSession;

// One instance serves one export of the open customer in Session, which must be computed.
class eksportDataClass {
public:
  // Folder: the folder of the open customer file; KundeFilNavn: its name. The flags are the tax
  // customer's: it depends on the business module; the accounts module owns its amounts.
  eksportDataClass(TKundeSession& session, const std::string& folder, const std::string& kundeFilNavn,
                   bool afhVirksomhedsmodul, bool afhRegnskabsmodul);

  // Writes the file when the export is switched on; while the accounts module owns the amounts
  // it tells so and writes nothing. A file that cannot be written raises EInOutError and leaves
  // any earlier export file as it was.
  void Eksporter();

  // KV.INI, section "AutoExport", key "ExportZedi"; false when unset.
  static bool IsAutoExportOn();
  // The first character of KV.INI "AutoExport"/"SeparatorTegn"; "," when unset or empty.
  static std::string GetEksportSeparator();
  // "12345678.9D1" in Folder gives Folder/"12345678.9r1".
  static std::string GetEksportFilNavn(const std::string& folder, const std::string& kundeFilNavn);

  const std::string& EksportFilNavn() const { return FilNavn; }

private:
  void WriteEksportFil();
  void WriteStamdata();
  void WritePerson(int n);
  void WritePersonStamdata(int n);
  void WritePersonZedi(int n);

  void WriteLinje(const std::string& navn, const std::string& vaerdi);
  void WriteBool(const std::string& navn, bool vaerdi);
  void WriteInteger(const std::string& navn, int64_t vaerdi);
  void WriteDato(const std::string& navn, uint32_t datoNr);
  void WriteBeloeb(const std::string& navn, double beloeb);
  void WritePct(const std::string& navn, double pct);

  TKundeSession& Session;
  std::string FilNavn;
  std::string Tekst;  // the file as it is built, UTF-8
  std::string Separator;
  bool AfhVirksomhedsmodul;  // kept with the customer's flags; the export does not use it
  bool AfhRegnskabsmodul;
};

// "true" or "false".
std::string BoolToTrueFalse(bool value);
// Whole kroner, half away from zero, plain digits with an optional minus.
std::string EksportBeloebTekst(double beloeb);
// Two decimals with "." ("24.58").
std::string EksportPctTekst(double pct);
