#include "business/printouts/viudpsl.h"

#include "business/core/virkrec.h"
#include "business/core/virksession.h"
#include "business/printouts/virkafsnit.h"

void AddPSLTaxableProfitSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = d.Session.Person(person);
  AddTaxableProfitLines(lines, p.PSLSkattemaessigtResultat, p.OverfoertMedarbejdendeAegtefaelle, 0,
                        p.PSLAaretsSkattepligtigeOverskud);
}

void AddPSLRecognisedLastYearSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const double total = SumBeloeb5(d.Session.Person(person).KonjHenlPrimo);
  if (!IsNonZeroAmount(total)) return;
  MakeLin(1, "INDTÆGTSFØRT KONJUNKTURUDLIGNINGSHENLÆGGELSE TIL BESKATNING SIDSTE ÅR", AddLin(lines));
  MakeLin1Tal(6, "Indtægtsført konjunkturudligningshenlæggelse til beskatning " + VirkYearText(-1),
              AddLin(lines), total);
}

void PrintPSLProfitDisposal(TVirkBlockWriter& w, int, int person) {
  w.PrintPersonSections(person, 5,
                        {AddSpouseTransferLines, AddPSLTaxableProfitSection, AddPersonalIncomeSection,
                         AddCapitalIncomeSection, AddDeductionSection, AddTaxableIncomeSection, AddBusinessTaxSection,
                         AddPSLRecognisedLastYearSection});
}
