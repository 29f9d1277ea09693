#include "accounts/printouts/udgrontark.h"

#include <algorithm>
#include <array>

#include "accounts/core/statements/formueopg.h"
#include "accounts/core/statements/kapitalforklaring.h"
#include "accounts/core/opgoerelsesstoette.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/statements/rootnode.h"
#include "accounts/printouts/msexcel.h"
#include "accounts/core/prdokumenter.h"
#include "base/cp1252.h"
#include "base/tpstring.h"
#include "base/floattekst.h"
#include "base/prompt.h"

namespace {

constexpr int cKolonner = 9;

// The persons' income statements feed the one capital account, which then reads the balance
// sheet's equity.
void BuildStatements(TPRKundeSession& s, const TSkPrRecord& r) {
  TRootNodeObj rod;
  BuildKapitalIndkomster(s, 0, 0, r, rod);
  BuildFormueOpgoerelse(s, 0, r, rod, nullptr);
  BuildKapitalForklaring(s, 0, r, rod, nullptr);
}

double Afstem(const double (&b)[7]) { return b[0] + b[1] + b[2] + b[3] + b[4] - b[5]; }

void SkrivRaekke(TMSExcel& excel, int row, const std::array<std::string, cKolonner>& cells) {
  for (int c = 0; c < cKolonner; ++c) excel.SetCellValue(row, c + 1, cells[static_cast<size_t>(c)]);
}

void SkrivLinie(TMSExcel& excel, int row, const GrontArkLinieType& l) {
  std::array<std::string, cKolonner> cells;
  cells[0] = l.Tekst;
  for (int i = 0; i < 7; ++i) cells[static_cast<size_t>(i + 1)] = FloatToStr(l.Beloeb[i]);
  cells[8] = l.Kommentar;
  SkrivRaekke(excel, row, cells);
}

}  // namespace

void CollectGreenSheet(TPRKundeSession& s, const TSkPrRecord& resultat) {
  s.GrontArk.Nulstil();
  s.GrontArk.Antal = 0;
  s.GrontArk.Samler = true;
  struct TStop {
    TGrontArk& A;
    ~TStop() { A.Samler = false; }
  } stop{s.GrontArk};
  BuildStatements(s, resultat);
}

bool ExportGreenSheet(TPRKundeSession& s, const std::string& title, const std::string& fileName, TMSExcel& excel) {
  TGrontArk& ark = s.GrontArk;
  if (excel.FileName.empty()) {
    const std::string folder = PRDocumentsFolder();
    if (folder.empty()) {
      ShowError("Grønt ark kunne ikke dannes: der er ingen mappe til dokumenterne");
      return false;
    }
    excel.FileName = folder + "/Grønt ark " + StripAfterLastDot(JustFilename(fileName)) + ".xlsx";
  }
  excel.Connect();
  if (excel.LastResult != rt_MSExcel_OK) {
    ShowError("Grønt ark kunne ikke dannes: " + excel.LastMessage);
    return false;
  }
  excel.MergeCells(1, 1, 6, 1);
  excel.MergeCells(2, 1, 6, 2);
  // The text column takes the longest text, so none is cut; never narrower than 25.
  size_t longest = 0;
  for (int i = 0; i < ark.Antal; ++i)
    longest = std::max(longest, Utf8ToCp1252(ark.Linier[static_cast<size_t>(i)].Tekst).size());
  excel.SetColumnWidth(1, static_cast<double>(std::clamp<size_t>(longest + 1, 25, 100)));
  for (int c = 2; c <= 8; ++c) excel.SetColumnWidth(c, 10);
  excel.SetColumnWidth(9, 15);

  // The total stands apart from the table, which may be full.
  GrontArkLinieType total;
  total.Tekst = "I alt";
  for (int i = 0; i < ark.Antal; ++i) {
    GrontArkLinieType& l = ark.Linier[static_cast<size_t>(i)];
    for (int k = 0; k < 6; ++k) total.Beloeb[k] += l.Beloeb[k];
    l.Beloeb[6] = Afstem(l.Beloeb);
  }
  total.Beloeb[6] = Afstem(total.Beloeb);

  SkrivRaekke(excel, 1, {title});
  SkrivRaekke(excel, 2, {JustFilename(fileName)});
  SkrivRaekke(excel, 3,
              {"Tekst", "Formue", "Indkomst1", "Indkomst2", "Privat", "Formue", "Formue", "Afstem", "Kommentar"});
  SkrivRaekke(excel, 4,
              {"", "primo", GetPersonensNavn(s, 1), GetPersonensNavn(s, 2), "forbrug", "regulering", "ultimo", "", ""});
  int row = 5;
  for (int i = 0; i < ark.Antal; ++i) SkrivLinie(excel, row++, ark.Linier[static_cast<size_t>(i)]);
  SkrivLinie(excel, row, total);
  excel.SetVisible(true);
  if (excel.LastResult != rt_MSExcel_OK) {
    ShowError("Grønt ark kunne ikke vises: " + excel.LastMessage);
    return false;
  }
  return true;
}

bool ExportGreenSheet(TPRKundeSession& s, const std::string& title, const std::string& fileName) {
  TMSExcel excel;
  return ExportGreenSheet(s, title, fileName, excel);
}
