// The batch test modes' output over the main window's session.
#include "taxmodule/testkoersel.h"

#include <filesystem>

#include "base/clock.h"
#include "taxcalc/referencetal.h"
#include "taxcalc/testberegning.h"
#include "taxmodule/sdimain.h"
#include "taxmodule/vinduer.h"

void RegisterTestberegning() {
  TVinduesFabrikker& f = VinduesFabrikker();
  if (f.Testberegning) return;
  f.Testberegning = [](TMainForm& form, uint8_t mode, const std::array<TBoZediResultat, 2>& bo) {
    TResultatRecords& res = AllocResultatRecords(form.Session);
    TTestRecord rec{};
    FillTestRecord(rec, res.FoerPeriode, bo, form.Beregning.Fremfoert, res.BResult);
    const std::string kunde = form.ChosenKundeFil();
    const std::string reference = form.DataFolder() + ReferenceFilNavn(kunde);
    if (mode == 31) return WriteTestReference(rec, reference);
    TTestRapport r;
    r.ReportFile = form.DataFolder() + "KVSKAT2009.PRN";
    r.ReferenceFile = reference;
    r.KundeNr = kunde.substr(0, 11);
    const TBerParamRec& bp = form.Session.BerParam();
    r.Personer = (bp.Gift || bp.Samboende) ? 2 : 1;
    r.Tidspunkt = Now();
    // The printouts of mode 32 are not there yet: it compares as 30 does.
    return RunTestCompare(rec, r, mode == 34);
  };
}
