#include "business/printouts/viudpsl.h"

#include "business/core/virkrec.h"
#include "business/core/virksession.h"
#include "business/printouts/virkafsnit.h"

namespace {

constexpr const char* cSidsteAar = "2008";

}  // namespace

void AddPSLTaxableProfitSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = d.Session.Person(person);
  LinSkrivType buf;
  MakeLin(1, "ÅRETS SKATTEPLIGTIGE OVERSKUD", AddLin(lines));
  SetLinSkriv("Skattemæssigt resultat", buf, p.PSLSkattemaessigtResultat);
  if (IsNonZeroAmount(p.OverfoertMedarbejdendeAegtefaelle)) {
    FlushLinSkriv(3, buf, lines);
    SetLinSkriv("Overført til medarbejdende ægtefælle", buf, -p.OverfoertMedarbejdendeAegtefaelle);
  }
  FlushLinSkriv(4, buf, lines);
  MakeLin1Tal(6, "Årets skattepligtige overskud", AddLin(lines), p.PSLAaretsSkattepligtigeOverskud);
}

void AddPSLRecognisedLastYearSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const double total = SumBeloeb5(d.Session.Person(person).KonjHenlPrimo);
  if (!IsNonZeroAmount(total)) return;
  MakeLin(1, "INDTÆGTSFØRT KONJUNKTURUDLIGNINGSHENLÆGGELSE TIL BESKATNING SIDSTE ÅR", AddLin(lines));
  MakeLin1Tal(6, std::string("Indtægtsført konjunkturudligningshenlæggelse til beskatning ") + cSidsteAar,
              AddLin(lines), total);
}

void PrintPSLProfitDisposal(TVirkBlockWriter& w, int, int person) {
  uint8_t start = 1;
  TLinPrintLinjer lines;
  for (auto section : {AddSpouseTransferLines, AddPSLTaxableProfitSection, AddPersonalIncomeSection,
                       AddCapitalIncomeSection, AddDeductionSection, AddTaxableIncomeSection, AddBusinessTaxSection,
                       AddPSLRecognisedLastYearSection}) {
    section(w.Data, person, lines);
    w.PrintLinBlock(1, 0, person, start, lines, 5);
  }
}
