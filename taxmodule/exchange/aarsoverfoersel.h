// Carry-over from earlier years for the main window: the choice among an earlier year's serial
// numbers of the customer, the automatic carry-over of the properties from last year's file, the
// carry-over shell over the main window's open customer, and the carry-overs the main window
// starts, in the window registry.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/konvdll.h"
#include "data/overfoersel.h"

struct TEjendomRec;
class TPrvdOverfoerselObj;

class TMainForm;

// The dialog of VaelgLoebenr: the prompt and the lines "<serial>#<comment>"; the serial digit of
// the line chosen, or 0 when none was.
using TLoebenrDialog = std::function<char(const std::string& prompt, const std::vector<std::string>& lines)>;
// The serial-number list dialog of the program (help context 56301, width 420).
char VisLoebenrDialog(const std::string& prompt, const std::vector<std::string>& lines);

// Kind 0 data, 1 a property (a file without one is not offered), 2 losses limited by source.
// Each of Files lies in the year's folder under DataRoot. True with Chosen when the user chose a
// line; false when nothing was offered or chosen.
bool VaelgLoebenr(const std::vector<std::string>& files, char& chosen, int year, int kind, TKonvDLL& dll,
                  const std::string& initialer, const std::string& dataRoot,
                  const TLoebenrDialog& dialog = VisLoebenrDialog);

// The properties of SourceFile (of 2008 or 2007) carried into TargetFile when the setting asks
// for it; true when carried over (the caller then loads the customer again).
bool AutoOverfoerFraSidsteAar(TOverfoersel& overfoersel, int sourceYear, const std::string& targetFile,
                              const std::string& sourceFile);

// One property of the customer's 2008 or 2007 file carried into Ejendom for the property entry.
// TargetFile: the open customer's file in the data folder. With the customer list the source is
// the customer's file of SourceYear under DataRoot (the user chooses among several serials);
// without it SourceFile is the caller's choice and YearDigit ("8" or "7") names its year.
// Flag and EjendomNr go to the library as they are. On success the source is recorded in
// Overfoersel, which is then written to TargetFile.
bool OverfoerEjendomFraTidligereAar(const std::string& initialer, const std::string& targetFile,
                                    const std::string& sourceFile, TEjendomRec& ejendom,
                                    TPrvdOverfoerselObj& overfoersel, int32_t flag, int sourceYear,
                                    const std::string& yearDigit, uint16_t ejendomNr, TKonvDLL& dll,
                                    bool useKundeliste, const std::string& dataRoot,
                                    const TLoebenrDialog& dialog = VisLoebenrDialog);

// The shell the carry-over works through: the main window's open customer.
class TMainOverfoerselShell : public IOverfoerselShell {
public:
  TMainOverfoerselShell(TMainForm& form, TKonvDLL& dll) : Form(form), Dll(dll) {}
  std::string OperatorInitialer() override;
  bool UseKundeliste() override;
  bool IsDataChanged() override;
  void SetDataChanged() override;
  std::string DataSti() override;
  std::string DataAarSti() override;
  std::string KundeFileName() override;
  void ReloadKunde() override;
  int VaelgLoebenr(const std::vector<int>& serials, int year, const std::string& kind) override;
  std::string VaelgSidsteAarsFil(const std::string& startFolder) override;

private:
  TMainForm& Form;
  TKonvDLL& Dll;
};

// The batch mode's carry-over and the properties of a customer made from last year's file.
void RegisterAarsoverfoersel();
