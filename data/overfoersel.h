// Carrying a customer's amounts over from last year's file through the conversion library:
// finding the source file, calling the library and remembering the file used.
#pragma once

#include <string>
#include <vector>

#include "data/konvdll.h"

// What the transfers need from the shell that has the customer open.
class IOverfoerselShell {
public:
  virtual ~IOverfoerselShell() = default;
  virtual std::string OperatorInitialer() = 0;
  // Whether the data area is kept in year folders under the customer list.
  virtual bool UseKundeliste() = 0;
  virtual bool IsDataChanged() = 0;
  virtual void SetDataChanged() = 0;
  virtual std::string DataSti() = 0;     // data root
  virtual std::string DataAarSti() = 0;  // the income year's data folder
  virtual std::string KundeFileName() = 0;  // bare name of the open customer file, e.g. 1234.9D1
  // Reads the open customer again from its file.
  virtual void ReloadKunde() = 0;
  // The user's choice among Serials for Year and Kind; 0 when none is chosen.
  virtual int VaelgLoebenr(const std::vector<int>& serials, int year, const std::string& kind) = 0;
  // The open dialog for customer files of the year before, starting in StartFolder; empty
  // when cancelled.
  virtual std::string VaelgSidsteAarsFil(const std::string& startFolder) = 0;
};

// A guess at last year's file of File: the extension's first '9' made '8', beside File or in
// the sibling folder "2008" of a folder ending in "2009". Empty when neither exists.
std::string FindLastYearFile(const std::string& file);

class TOverfoersel {
public:
  // Loads the library when it is not loaded yet; it stays loaded afterwards.
  TOverfoersel(TKonvDLL& dll, IOverfoerselShell& shell);

  bool TransferABL45A();
  // Kind 0 the unused losses, 1 the source-type-limited losses.
  bool TransferLosses(int kind);
  bool TransferSourceLimitedLosses();
  bool TransferProperty(int sourceYear, const std::string& sourceFile, const std::string& targetFile);
  // The batch carry-over of last year's data and properties of the same serial number; the
  // library's results are not looked at. False only when the library's version does not fit.
  bool TransferSingleData();

private:
  std::string CurrentFile();
  std::string KundeNr();
  std::string LastYearListFile(const std::string& serial);
  std::string FindSourceFile();
  bool UnsavedData();
  void Remember(const std::string& source, bool lastYear, bool previousYear);

  TKonvDLL& Dll;
  IOverfoerselShell& Shell;
};
