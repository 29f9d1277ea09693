// The import of a customer's tax data from a comma file: lines of a key, a separator and a value
// that set master data, computation choices, voluntary payments and the amounts of tax-return
// fields by number, and the test whether a business comma file holds a customer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/gemkunde.h"
#include "data/kundesession.h"

struct TKommaImportValg {
  // True: each line error in a message box, and the user may stop; false: in the log.
  bool Interaktiv = true;
  // No closing information box.
  bool Stille = false;
  // The open customer file: its folder and its name without folder. A successful run saves it.
  std::string DataFolder;
  std::string KundeFilNavn;
  bool SletEfterImport = false;
  // "Nulstil data før import".
  bool NulstilData = false;
  // One character.
  std::string Separator = ",";
  // The customer's amounts depend on the securities program.
  bool VPapirLaas = false;
  // Full path of "Import.log" (logged mode) and of the comma file.
  std::string LogFil;
  std::string KommaFil;
  // The log's first line; empty: the program's title and version.
  std::string LogTitel;
  TShellKontekst Shell;
  // The error window over the log and the comma file after a failed logged run.
  std::function<void(const std::string& logFil, const std::string& kommaFil)> ShowImportFejl;
};

// One run over the open customer. A failed run leaves every record and block of the customer,
// and its file, as they were. AfhVirksomhedsmodul is the tax customer's business-module flag;
// a line may clear it, and the caller writes it back.
bool RunKommaImport(TKundeSession& s, const TKommaImportValg& valg, bool& imported, bool& afhVirksomhedsmodul);

// "Importfejl i linje 5: ".
std::string ImportFejlPrefix(int32_t linje);
// The key of a field line rewritten to its field number's text ("0202" gives "1201").
void NormaliserFeltNr(std::string& key);

// Whether the business comma file holds a line of account 1010 whose quoted value is the
// customer number (without regard to case).
bool FindKundeIVirkFil(const std::string& kundeNr, const std::string& fil, const std::string& separator,
                       const std::string& kvalifikator);
bool IsKundeLinje(const std::string& linje, const std::string& separator, const std::string& kvalifikator,
                  const std::string& kundeNr);
