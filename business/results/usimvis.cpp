#include "business/results/usimvis.h"

#include <QTabBar>

#include "base/numdate.h"
#include "business/apprint.h"
#include "business/core/virkflag.h"
#include "business/core/virksim.h"
#include "business/printouts/viudsim.h"
#include "business/results/usimvalg.h"
#include "business/shell/sdimain.h"

namespace {

const TVirkVisningOpsaetning kOpsaetning{TVirkIndtastArt::SimVis, 5, "fSimVis", "Simulering", "Simulering på ",
                                         640, 500, 0, true, &TMainForm::SimVisForm};

}  // namespace

long SimulationHelpContext(int kind) {
  switch (kind) {
    case 12: return 1700;
    case 15: return 2000;
    case 17: return 1900;
    case 18: return 1750;
    case 19: return 1800;
    case 20: return 1850;
    case 22: return 1860;
    default: return 0;
  }
}

TfSimVis::TfSimVis(TMainForm& main, int variant, int person, const SimulationTable& table, int kind)
    : TfVirkVisning(main, kOpsaetning), Kind(kind), Person(person), Variant(variant), Table(table) {}

void TfSimVis::SetHelpContextOfKind() {
  if (const long h = SimulationHelpContext(Kind)) HelpContext = h;
}

void TfSimVis::FormCreate() {
  SetHelpContextOfKind();
  TfVirkVisning::FormCreate();
  Grid.ColWidths[0] = 150;
}

std::vector<RowDef> TfSimVis::RowList() const {
  std::vector<RowDef> r;
  if (Variant == 1) r.assign(3, RowDef{0, cVirkRowHeading, 0});
  r.insert(r.end(), cSimPoints, RowDef{0, cVirkRowInfo, 0});
  return r;
}

void TfSimVis::InitHeader() {
  const TSimulationColumnTexts t = GetSimulationColumnTexts(Kind);
  NoteBook->setTabText(0, QString::fromStdString(GetSectionTitle(Kind)));
  HeaderTexts[0] = GetPersonNavn(Virk(), Person).substr(0, cVirkRowTextMax);
  HeaderTexts[1] = t.Value;
  for (int k = 0; k < 4; ++k) HeaderTexts[static_cast<std::size_t>(k + 2)] = t.Amounts[static_cast<std::size_t>(k)];
}

void TfSimVis::BuildRows() {
  // No text of the screen-text file: the rates and the point numbers.
  for (int r = 1; r <= RowCount(); ++r) SetRowKind(RowDefs[r].Kind, RowStates[r]);
  int row = 1;
  if (Variant == 1) {
    RowTexts[1] = "Udskudt zedi/AM:";
    RowTexts[2] = UdskudtSats(Virk().UdskudtZediPct);
    RowTexts[3] = UdskudtSats(Virk().UdskudtAMPct);
    row = 4;
  }
  for (int k = 1; k <= cSimPoints; ++k, ++row) RowTexts[row] = FormatAmount(2, 0, false, k);
  LoadValues(1);
}

void TfSimVis::LoadValues(int) {
  double kolonne[5][cSimPoints];
  for (int k = 0; k < cSimPoints; ++k) {
    const SimulationPoint& p = Table[static_cast<std::size_t>(k)];
    kolonne[0][k] = p.Value;
    kolonne[1][k] = p.Amount1;
    kolonne[2][k] = p.Amount2;
    kolonne[3][k] = p.Amount3;
    kolonne[4][k] = p.Amount4;
  }
  for (int c = 1; c <= 5; ++c) LoadColumn(c, kolonne[c - 1], cSimPoints);
}

void TfSimVis::Print(TPrtPrinter& printer) {
  TfPrnForm f(printer, Virk(), Main.KundeFilNavn, 3);
  f.Form.SettingsFolder = Main.PrintHeaderFooterFolder() + "/";  // the user's header and footer
  f.Printout = [this](TVirkBlockWriter& w) { PrintSimulationTable(w, Kind, Person, Table); };
  f.PrintPrintBtnClick();
}
