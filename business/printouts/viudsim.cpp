#include "business/printouts/viudsim.h"

#include "base/numdate.h"
#include "business/core/virksession.h"
#include "business/core/virksim.h"

namespace {

constexpr int cTitelValg = 10;
const char* const cAar = "2008";

bool Par(const TVirkSession& s) { return s.ErGift || s.ErSamboende; }

}  // namespace

void AddDeferredRateLines(const TVirkSession& s, TLinPrintLinjer& lines) {
  // Plain text lines: a rate has no amount, and a 0 in every column would read as one.
  MakeLin(2, UdskudtSatsTekst("Udskudt skat:", s.UdskudtZediPct), AddLin(lines));
  MakeLin(2, UdskudtSatsTekst("Udskudt AM-bidrag:", s.UdskudtAMPct), AddLin(lines));
}

void AddSchemeSection(const SchemeComparison& c, const TSchemeCombination& k, int columns, TLinPrintLinjer& lines) {
  const bool blandet = k.S1 != k.S2;
  const std::string x = k.Name;
  if (k.S1 == cOrdningVSO && !blandet) {
    MakeLin(9, "", AddLin(lines));
    if (columns == 1) MakeLin(7, "", AddLin(lines));
  }
  const bool psl = !blandet && k.S1 == cOrdningPSL;
  MakeLin(1, blandet ? k.Heading : k.S1 == cOrdningVSO ? "VIRKSOMHEDSORDNINGEN" : psl ? "PERSONSKATTELOVEN" : "KAPITALAFKASTORDNINGEN",
          AddLin(lines));
  for (const TSchemeLine& l : SchemeLines(k)) {
    uint8_t type = 3;
    std::string tekst;
    switch (l.Item) {
      case TSchemeItem::T: tekst = "Zazi i år ved valg af " + x; break;
      case TSchemeItem::AM: tekst = "Arbejdsmarkedsbidrag mv. i år", type = psl ? 4 : 3; break;
      case TSchemeItem::DT: tekst = "Udskudt skat"; break;
      case TSchemeItem::DAM: tekst = "Udskudt arbejdsmarkedsbidrag mv.", type = 4; break;
      case TSchemeItem::Total: tekst = psl ? "Samlet skat i PSL" : "Samlet skat og udskudt skat i " + x, type = 6; break;
      case TSchemeItem::HT: tekst = "Heraf samlet skat i år"; break;
      case TSchemeItem::HD: tekst = "Heraf samlet udskudt skat "; break;
      case TSchemeItem::KR: tekst = std::string("Indtægtsført konjunkturudligningshenlæggelse til beskatning ") + cAar; break;
      case TSchemeItem::PI: tekst = std::string("Personlig indkomst til beskatning ") + cAar + ", omdannelse med totalophør"; break;
    }
    if (columns == 1) MakeLin1Tal(type, tekst, AddLin(lines), c.Get(1, l.Amount));
    else MakeLin3Tal(type, tekst, AddLin(lines), c.Get(1, l.Amount), c.Get(2, l.Amount), c.Get(3, l.Amount));
  }
}

void PrintSchemeComparison(TVirkBlockWriter& w, const SchemeComparison& c) {
  const TVirkSession& s = w.Data.Session;
  const bool par = Par(s);
  const uint8_t layout = par ? 8 : 1;
  const int undertitel = par ? 3 : 1, kolonner = par ? 3 : 1;
  w.FirstSection = 1;
  uint8_t start = 1;
  TLinPrintLinjer lines;
  AddDeferredRateLines(s, lines);
  w.PrintLinBlock(layout, 0, undertitel, start, lines, cTitelValg);
  const bool blandede = BothSpousesHaveBusiness(s);
  for (const TSchemeCombination& k : cSchemeCombinations) {
    if (k.S1 != k.S2 && !blandede) break;
    lines.clear();
    AddSchemeSection(c, k, kolonner, lines);
    w.PrintLinBlock(layout, 0, undertitel, start, lines, cTitelValg);
  }
}

void AddSimulationTableLines(const SimulationTable& t, TLinPrintLinjer& lines) {
  MakeLin(1, "", AddLin(lines));
  for (int n = 1; n <= cSimPoints; ++n) {
    const SimulationPoint& p = t[static_cast<std::size_t>(n - 1)];
    MakeLin5Tal(3, FormatAmount(2, 0, false, n) + ".", AddLin(lines), {p.Value, p.Amount1, p.Amount2, p.Amount3, p.Amount4});
  }
}

void PrintSimulationTable(TVirkBlockWriter& w, int kind, int personSelector, const SimulationTable& t) {
  w.FirstSection = 1;
  uint8_t start = 1;
  w.SimulationColumnTexts = [](int titel) {
    const TSimulationColumnTexts k = GetSimulationColumnTexts(titel);
    return std::array<std::string, 5>{k.Value, k.Amounts[0], k.Amounts[1], k.Amounts[2], k.Amounts[3]};
  };
  TLinPrintLinjer lines;
  AddSimulationTableLines(t, lines);
  w.PrintLinBlock(7, 0, personSelector, start, lines, kind);
}
