// The imports of a customer's data from files beside the customer file when it is opened: the
// tax data from a comma file, and the business data through the conversion library when a
// business comma file holds the customer; and the settings they and the import dialog share.
#pragma once

#include <functional>
#include <string>

#include "data/gemkunde.h"
#include "data/kundesession.h"

// KV.INI, section "AutoImport".
bool IsAutoImportZedi();
bool IsAutoImportVirk();
// One character; "," when unset or empty.
std::string GetImportSeparator();
void SetImportSeparator(const std::string& separator);
bool IsNulstilData();
void SetNulstilData(bool on);
bool IsSletEfterImport();
// Started with "/Z=IMPORTERSTAMDATA".
bool IsImporterStamdataStart();

// "4711.9D1" gives "4711.9s1" and "4711.cs1".
std::string GetStamdataImportFilNavn(const std::string& kundeFilNavn);
std::string GetZediImportFilNavn(const std::string& kundeFilNavn);
// "Import.log" in the per-user folder.
std::string GetImportLogFilNavn();

// What the opening of a customer hands the automatic imports.
struct TAutoImportKontekst {
  TKundeSession* Session = nullptr;
  TShellKontekst Shell;
  std::string DataFolder;  // with trailing "/"
  std::string KundeFilNavn;
  // The accounts module owns the amounts; the customer depends on the securities program.
  bool AfhRegnskabsmodul = false;
  bool VPapirLaas = false;
  // The error window after a failed import.
  std::function<void(const std::string& logFil, const std::string& kommaFil)> ShowImportFejl;
  // The folder of the conversion library (empty: the program's).
  std::string KonvFolder;
};

// Imported tells whether the tax data changed; AfhVirksomhedsmodul may be cleared by the file.
// After an import of either file that ran, person 2's address becomes person 1's when the master
// data say both live at the same address and the import succeeded.
void AutoImportZedi(const TAutoImportKontekst& k, bool& afhVirksomhedsmodul, bool& imported);
// Imported tells whether the conversion library imported business data into the customer file.
void AutoImportVirk(const TAutoImportKontekst& k, bool afhVirksomhedsmodul, bool& imported);
