#include "business/results/usimvalg.h"

#include "base/numdate.h"
#include "business/apprint.h"
#include "business/core/virkflag.h"
#include "business/core/virksim.h"
#include "business/printouts/viudsim.h"
#include "business/shell/sdimain.h"

namespace {

// Per combination the screen texts of its heading, its year's tax and its total.
constexpr int kTekster[9][3] = {{5050, 5051, 5055}, {5056, 5057, 5058}, {5059, 5060, 5061},
                                {5063, 5064, 5065}, {5066, 5067, 5068}, {5069, 5070, 5071},
                                {5072, 5073, 5074}, {5075, 5076, 5077}, {5078, 5079, 5080}};

int Tekst(const int (&k)[3], TSchemeItem item) {
  switch (item) {
    case TSchemeItem::T: return k[1];
    case TSchemeItem::AM: return 5052;
    case TSchemeItem::DT: return 5053;
    case TSchemeItem::DAM: return 5054;
    case TSchemeItem::Total: return k[2];
    case TSchemeItem::HT: return 5081;
    case TSchemeItem::HD: return 5082;
    case TSchemeItem::KR: return 5062;
    case TSchemeItem::PI: return 5083;
  }
  return 0;
}

const TVirkVisningOpsaetning kOpsaetning{TVirkIndtastArt::SimValg, 3, "fSimValg", "Simulering på valg af ordning",
                                         "Simulering på valg af ordning", 640, 500, 1600, true, &TMainForm::SimValgForm};

}  // namespace

TfSimValg::TfSimValg(TMainForm& main, int personCount, const SchemeComparison& comparison)
    : TfVirkVisning(main, kOpsaetning), PersonCount(personCount), Comparison(comparison) {}

void TfSimValg::FormCreate() {
  TfVirkVisning::FormCreate();
  Grid.SetColHidden(2, PersonCount < 2);
  Grid.SetColHidden(3, PersonCount < 2);
  Grid.ColWidths[0] = 342;
  // The combinations of two schemes apply only where both spouses run a business, as the
  // printout has them: otherwise their rows would stand empty.
  if (!BothSpousesHaveBusiness(Virk())) {
    int row = 4;  // after the header and the three rate rows
    for (const TSchemeCombination& k : cSchemeCombinations) {
      const int n = 1 + static_cast<int>(SchemeLines(k).size());
      if (k.S1 != k.S2)
        for (int i = 0; i < n; ++i) Grid.SetRowHidden(row + i, true);
      row += n;
    }
  }
}

std::vector<RowDef> TfSimValg::RowList() const {
  std::vector<RowDef> r(3, RowDef{0, cVirkRowHeading, 0});
  for (std::size_t i = 0; i < cSchemeCombinations.size(); ++i) {
    r.push_back({kTekster[i][0], cVirkRowHeading, 0});
    for (const TSchemeLine& l : SchemeLines(cSchemeCombinations[i]))
      r.push_back({Tekst(kTekster[i], l.Item), l.Item == TSchemeItem::Total ? cVirkRowComputed : cVirkRowInfo, 0});
  }
  return r;
}

void TfSimValg::InitHeader() {
  HeaderTexts = {};
  std::string navn = GetPersonNavn(Virk(), 1);
  if (Virk().ErGift || Virk().ErSamboende) navn += " og " + GetPersonNavn(Virk(), 2);
  HeaderTexts[0] = navn.substr(0, cVirkRowTextMax);
  HeaderTexts[1] = " Person 1";
  HeaderTexts[2] = " Person 2";
  HeaderTexts[3] = "  Begge  ";
}

void TfSimValg::BuildRows() {
  ReadRowTexts();
  RowTexts[1] = UdskudtSatsTekst("Udskudt skat:", Virk().UdskudtZediPct);
  RowTexts[2] = UdskudtSatsTekst("Udskudt AM-bidrag:", Virk().UdskudtAMPct);
  LoadValues(1);
}

void TfSimValg::LoadValues(int) {
  for (int c = 1; c <= PersonCount + 1 && c <= 3; ++c) {
    std::vector<double> v;
    for (const TSchemeCombination& k : cSchemeCombinations)
      for (const TSchemeLine& l : SchemeLines(k)) v.push_back(Comparison.Get(c, l.Amount));
    LoadColumn(c, v.data(), static_cast<int>(v.size()));
  }
}

void TfSimValg::Print(TPrtPrinter& printer) {
  TfPrnForm f(printer, Virk(), Main.KundeFilNavn, 2);
  f.Form.SettingsFolder = Main.PrintHeaderFooterFolder() + "/";  // the user's header and footer
  f.Printout = [this](TVirkBlockWriter& w) { PrintSchemeComparison(w, Comparison); };
  f.PrintPrintBtnClick();
}
