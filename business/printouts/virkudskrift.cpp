#include "business/printouts/virkudskrift.h"

#include "business/core/virksession.h"
#include "business/printouts/viud569.h"
#include "business/printouts/viudhov.h"
#include "business/printouts/viudkao.h"
#include "business/printouts/viudpsl.h"
#include "business/printouts/viudstam.h"
#include "business/printouts/viudvso.h"

namespace {

bool Valgt(const TVirkSession& s, int person, int valg) { return s.VirkKunde().PrintValg[person - 1][valg] != 0; }

bool Markeret(const TVirkSession& s, int virk) { return s.VirkKunde().PrintVirk[virk - 1] == 1; }

void Kald(const TVirkPrintGroup& g, TVirkBlockWriter& w, int virk, int person) {
  if (g) g(w, virk, person);
}

}  // namespace

TVirkPrintGroups& VirkPrintGroups() {
  static TVirkPrintGroups groups = [] {
    TVirkPrintGroups g;
    // The schedule, VSO information, KAO and PSL printouts.
    g.BusinessSchedule = PrintBusinessSchedule;
    g.VSOInformation = PrintVSOInformation;
    g.KAOInformation = PrintKAOInformation;
    g.KAOProfitDisposal = PrintKAOProfitDisposal;
    g.PSLProfitDisposal = PrintPSLProfitDisposal;
    // The VSO profit disposal and the four VSO overviews.
    g.VSOProfitDisposal = PrintVSOProfitDisposal;
    g.CondensedSummary = PrintCondensedSummary;
    g.VSOResultSchedule = PrintVSOResultSchedule;
    g.VSODisposalScreen = PrintVSODisposalScreen;
    g.VSOOverview = PrintVSOOverview;
    return g;
  }();
  return groups;
}

bool IsPrintChoiceAvailable(int valg, uint8_t ordning) {
  const TVirkPrintGroups& g = VirkPrintGroups();
  if (valg == pvOverdisp && ordning == cOrdningVSO) return static_cast<bool>(g.VSOProfitDisposal);
  if (valg == pvOverdisp && ordning == cOrdningKAO) return static_cast<bool>(g.KAOProfitDisposal);
  if (valg == pvOverdisp && ordning == cOrdningPSL) return static_cast<bool>(g.PSLProfitDisposal);
  switch (valg) {
    case pvStam:
    case pvHoved: return true;
    case pvVSO: return static_cast<bool>(g.VSOInformation);
    case pvKAO: return static_cast<bool>(g.KAOInformation);
    case pvOverdisp: return g.VSOProfitDisposal && g.KAOProfitDisposal && g.PSLProfitDisposal;
    case pvS569: return static_cast<bool>(g.BusinessSchedule);
    case pvSumSkema: return static_cast<bool>(g.CondensedSummary);
    case pvVirkOrd: return static_cast<bool>(g.VSOResultSchedule);
    case pvOverdispScr: return static_cast<bool>(g.VSODisposalScreen);
    case pvOverblikVSO: return static_cast<bool>(g.VSOOverview);
    default: return false;
  }
}

bool IsVirkEligible(const TVirkSession& s, int virk) {
  const int antal = s.Data().AntalVirk;
  return Markeret(s, virk) || antal == 1 ||
         (antal == 2 && s.Person(1).HarVirksomhed && s.Person(2).HarVirksomhed);
}

void PrintMasterData(TVirkBlockWriter& w, int virk, int subtitleKind) {
  uint8_t start = 1;
  TLinPrintLinjer lines;
  const int person = w.Data.Session.Virk(virk).DriftPerson;
  AddMasterDataSection(w.Data, virk, person, lines);
  w.PrintLinBlock(4, virk, subtitleKind, start, lines, 1);
  AddNamesAndAddressesSection(w.Data, virk, person, lines);
  w.PrintLinBlock(3, virk, subtitleKind, start, lines, 1);
}

void PrintKeyFigures(TVirkBlockWriter& w, int virk, int subtitleKind) {
  uint8_t start = 1;
  TLinPrintLinjer lines;
  const int person = virk != 0 ? w.Data.Session.Virk(virk).DriftPerson : subtitleKind;
  for (auto section : {AddHovedtalResultSection, AddHovedtalExtraordinarySection, AddHovedtalBalanceSection}) {
    section(w.Data, virk, person, lines);
    w.PrintLinBlock(1, virk, subtitleKind, start, lines, 2);
  }
}

void PrintBusinessPrintouts(TVirkBlockWriter& w, int person, int kind) {
  const TVirkSession& s = w.Data.Session;
  const TVirkPersonRec& p = s.Person(person);
  for (int i = 1; i <= s.Data().AntalVirk; ++i) {
    if (s.Virk(i).DriftPerson != person) continue;
    if (IsVirkEligible(s, i)) {
      if (kind == 1 && Valgt(s, person, pvStam)) PrintMasterData(w, i, 0);
      if (kind == 6 && s.Virk(i).HovedtalKilde == 2) Kald(VirkPrintGroups().BusinessSchedule, w, i, person);
    }
    // The one- and two-business rules do not reach a business's own figures.
    if (kind == 1 && Markeret(s, i)) {
      if (Valgt(s, person, pvHoved) && p.AntalVirksomheder > 1) PrintKeyFigures(w, i, 0);
      if (Valgt(s, person, pvVSO) && p.Ordning == cOrdningVSO && p.AntalVirksomheder > 1 && p.VSOSpecificeret)
        Kald(VirkPrintGroups().VSOInformation, w, i, person);
    }
  }
}

void PrintChosenPrintouts(TVirkBlockWriter& w) {
  w.FirstSection = 1;
  const TVirkSession& s = w.Data.Session;
  const int first = s.Person(1).HarVirksomhed ? 1 : 2;
  const int last = s.Person(2).HarVirksomhed ? 2 : 1;
  const TVirkPrintGroups& g = VirkPrintGroups();
  for (int p = first; p <= last; ++p) {
    const uint8_t ordning = s.Person(p).Ordning;
    auto valgt = [&](int v) { return Valgt(s, p, v); };
    if (valgt(pvStam) || valgt(pvHoved) || valgt(pvVSO)) PrintBusinessPrintouts(w, p, 1);
    if (valgt(pvHoved)) PrintKeyFigures(w, 0, p);
    if (valgt(pvVSO) && ordning == cOrdningVSO) Kald(g.VSOInformation, w, 0, p);
    if (valgt(pvKAO) && ordning == cOrdningKAO) Kald(g.KAOInformation, w, 0, p);
    if (valgt(pvOverdisp)) {
      if (ordning == cOrdningVSO) Kald(g.VSOProfitDisposal, w, 0, p);
      else if (ordning == cOrdningKAO) Kald(g.KAOProfitDisposal, w, 0, p);
      else if (ordning == cOrdningPSL) Kald(g.PSLProfitDisposal, w, 0, p);
    }
    if (valgt(pvS569)) PrintBusinessPrintouts(w, p, 6);
    if (ordning == cOrdningVSO) {
      if (valgt(pvSumSkema)) Kald(g.CondensedSummary, w, 0, p);
      if (valgt(pvVirkOrd)) Kald(g.VSOResultSchedule, w, 0, p);
      if (valgt(pvOverdispScr)) Kald(g.VSODisposalScreen, w, 0, p);
      if (valgt(pvOverblikVSO)) Kald(g.VSOOverview, w, 0, p);
    }
  }
}
