// "Indkomst- og beregningsoversigt": income, taxable income and the contribution bases, the
// final tax with the residual tax, or the preliminary tax and the tax card.

#include "base/floattekst.h"
#include "base/prompt.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxmodule/kundeservice.h"
#include "taxmodule/results/resvisninger.h"

namespace {

// Rows read from the result record by the account text they are shown under. Text 13111 is the
// spouse's deficit taken off the municipal base, 13436 the debt relief used in personal income.
constexpr TResLinje cLinjerIndkomst[] = {
    ResLinje(13052, KV_RES(PersonligIndkomst)),
    ResLinje(13053, KV_RES(Kapitalindkomst)),
    ResLinje(13054, KV_RES(LigningsFradrag), cResNeg),
};
// The whole-year deficit moved between the spouses (the figure that makes the page add up to the
// taxable income) stands as the printouts print it: the receiver's under 13058 "fra ægtefælle",
// the giver's under 13112 "til ægtefælle". One signed row 13058 would tell the giver that he
// received what he gave.
constexpr TResLinje cTilSkattepligtig[] = {
    TekstLinje(13058, cResSkjul | cResNeg),
    TekstLinje(13112, cResSkjul),
    FeltLinje(454, "0454", cResSkjul | cResNeg),
    Sum1Linje(10070, 107, cResSkjul),  // debt relief used against the earlier years' losses
    ResLinje(13097, KV_RES(SkattepligtigIndkomst), cResSum),
};
constexpr TResLinje cUnderskud[] = {
    ResLinje(13231, KV_RES(RstGldSanSkBrugt), cResSkjul),
    ResLinje(13111, KV_RES(UnderskudTilAegtefaelleSI), cResSkjul),
    SummerLinje(18958, 105, cResSkjul),
    ResLinje(13436, KV_RES(RstGldSanPiBrugt), cResSkjul),
    SummerLinje(18959, Summer::Felt959Nr, cResSum | cResSkjul),
};
// The contribution bases: field 537, then the sums record's copies of single fields, blocks 146
// to 165 in block order (fields 0424, 0422, the retained profit at 50 to 25 %, the capital
// return scheme at 34 to 25 %, the two income equalisations at 30 to 25 %).
constexpr TResLinje cGrundlag[] = {
    FeltLinje(537, "0537"),
    Sum1Linje(10058, 100, cResSkjul), Sum1Linje(10059, 101, cResSkjul), Sum1Linje(10126, 146, cResSkjul),
    Sum1Linje(10127, 147, cResSkjul), Sum1Linje(10128, 148, cResSkjul), Sum1Linje(10129, 149, cResSkjul),
    Sum1Linje(10130, 150, cResSkjul), Sum1Linje(10131, 151, cResSkjul), Sum1Linje(10132, 152, cResSkjul),
    Sum1Linje(10141, 153, cResSkjul), Sum1Linje(10169, 154, cResSkjul), Sum1Linje(10133, 155, cResSkjul),
    Sum1Linje(10134, 156, cResSkjul), Sum1Linje(10135, 157, cResSkjul), Sum1Linje(10136, 158, cResSkjul),
    Sum1Linje(10137, 159, cResSkjul), Sum1Linje(10142, 160, cResSkjul), Sum1Linje(10143, 161, cResSkjul),
    Sum1Linje(10144, 162, cResSkjul), Sum1Linje(10170, 163, cResSkjul), Sum1Linje(10171, 164, cResSkjul),
    Sum1Linje(10172, 165, cResSkjul),
};

// The final tax: the residual tax, the surcharge, the set-off of overpaid contributions (text
// 13155 shows its three parts), and the contributions' own residual.
constexpr TResLinje cRest[] = {
    ResLinje(13033, KV_RES(Zazi)),
    ResLinje(13034, KV_RES(BetaltZedi), cResNeg),
    ResLinje(13155, KV_RES(ModrRestFoerTillaeg), cResNeg),
    ResLinje(13464, KV_RES(NegAktieZediRest), cResSkjul),
    ResLinje(13465, KV_RES(NegAktieZediTilAegtefaelle), cResSkjul),
    ResLinje(13466, KV_RES(NegAktieZediFraAegtefaelle), cResSkjul | cResNeg),
    ResLinje(13035, KV_RES(Rest), cResSum),
};
constexpr TResLinje cNetto[] = {
    ResLinje(13036, KV_RES(PctTill)),
    ResLinje(13037, KV_RES(Netto), cResSum),
};
constexpr TResLinje cEfterModr[] = {
    ResLinje(13155, KV_RES(ModrRestMedTillaeg), cResNeg),
    ResLinje(13156, KV_RES(ModrOverskud)),
    ResLinje(13247, KV_RES(NettoEfterModr), cResSum),
};
constexpr TResLinje cBidrag[] = {
    ResLinje(13119, KV_RES(AMBidragIAlt)),
    ResLinje(13208, KV_RES(SaerBidragIAlt)),
    ResLinje(13139, KV_RES(AMIndeholdtIAlt), cResNeg),
    ResLinje(13217, KV_RES(SaerIndeholdtIAlt), cResNeg),
    ResLinje(13156, KV_RES(ModrOverskud), cResNeg),
    ResLinje(13155, KV_RES(ModrRestIAlt)),
    ResLinje(13144, KV_RES(BruttoZediSmEfterModr), cResSum),
};

// The tax card: deductions per pay period, the free card and the rest of the year's
// deduction, and the instalments of B tax and of the contribution on business income.
constexpr TResLinje cFradrag[] = {
    ResLinje(13085, KV_RES(MdlFradr)),
    ResLinje(13087, KV_RES(FjortenDagFradr)),
    ResLinje(13086, KV_RES(UgeFradr)),
    ResLinje(13088, KV_RES(DagFradr)),
};
constexpr TResLinje cFrikort[] = {
    ResLinje(13089, KV_RES(FriKort)),
    ResLinje(13090, KV_RES(RestFradr)),
};
constexpr TResLinje cRater[] = {
    ResLinje(13124, KV_RES(BZediRate)),
    ResLinje(13125, KV_RES(BZediRater)),
    ResLinje(13092, KV_RES(VirkBZediRate)),
    ResLinje(13093, KV_RES(VirkBZediRater)),
};

template <std::size_t N>
void Add(TResultatSider& s, int side, const TResFyld& f, const TResLinje (&l)[N]) {
  TfResultatVisning::AddLinjer(s, side, f, l);
}

// A percentage as the general number format writes it, with the Danish decimal comma.
std::string Procent(double v) {
  return FloatToStr(v) + " %";
}

}  // namespace

TfIndkBeregnRes::TfIndkBeregnRes(QWidget* owner, TKundeSession& session)
    : TfResultatVisning(owner, session, "fIndkBeregnRes", "Indkomst- og beregningsoversigt",
                        {{"&Indkomst oversigt"}, {"Indk. oversigt - &helår"}, {"&Slutskat"}, {"&Forskudsskat"},
                         {"S&kattekort"}},
                        24, 2600, false) {}

bool TfIndkBeregnRes::SideMulig(int side) {
  const bool forskud = IsForskudsskat(Session.Kunde());
  switch (side) {
    case cIndkomst: return true;
    case cHelaar: return HasDelaarsPerson(Session.BerParam(), Session.StamData().Rec);
    case cSlutskat: return !forskud;
    default: return forskud;
  }
}

void TfIndkBeregnRes::FillAllPages(TResultatSider& s, TZediBeregning& b) {
  // The period's result is the one before the estate merge; the whole-year result is the one
  // frozen before the period step.
  FillIndkomstPage(s, b, b.ResultatFoerBo, 1, cIndkomst);
  if (SideAktiv(cHelaar)) FillIndkomstPage(s, b, b.ResultatFoerPeriode, 2, cHelaar);
  if (SideAktiv(cSlutskat)) FillSlutskat(s, b);
  if (SideAktiv(cForskudsskat)) {
    FillForskudsskat(s, b);
    FillSkattekort(s, b);
  }
}

void TfIndkBeregnRes::FillIndkomstPage(TResultatSider& s, TZediBeregning& b, const TResultatPar& r,
                                       uint8_t kolonne, int side) {
  const TResFyld f(b, r, kolonne);
  s.StartSide(side);
  s.ResetSums();
  Add(s, side, f, cLinjerIndkomst);
  if (side == cHelaar) {
    s.AddAmountRow(side, 18919, Kilde(s.GetSum(1)), Kilde(s.GetSum(2)), false, StyleSum);
    return;
  }
  // The taxable income's sum line only where something stands between it and the income.
  bool mellem = false;
  for (const TResLinje& l : cTilSkattepligtig)
    for (int p = 1; p <= 2; ++p) mellem = mellem || (!(l.Flag & cResSum) && f.Figur(l, p) != 0);
  const TSummerPar& felt919 = f.S[66];
  if (mellem) s.AddAmountRow(side, 18919, Kilde(felt919[1]), Kilde(felt919[2]), false, StyleSum);
  s.SetSums(felt919[1], felt919[2]);
  Add(s, side, f, cTilSkattepligtig);
  const double si1 = f.Res(KV_RES(SkattepligtigIndkomst), 1), si2 = f.Res(KV_RES(SkattepligtigIndkomst), 2);
  s.SetSum1(si1 < 0 ? si1 : 0);
  s.SetSum2(si2 < 0 ? si2 : 0);
  Add(s, side, f, cUnderskud);
  s.ResetSums();
  Add(s, side, f, cGrundlag);
}

void TfIndkBeregnRes::FillSlutskat(TResultatSider& s, TZediBeregning& b) {
  const TResFyld f(b, b.BResult, 1);
  const int side = cSlutskat;
  s.StartSide(side);
  s.ResetSums();
  Add(s, side, f, cRest);
  s.SetSums(f.Res(KV_RES(Rest), 1), f.Res(KV_RES(Rest), 2));
  Add(s, side, f, cNetto);
  s.SetSums(f.Res(KV_RES(Netto), 1), f.Res(KV_RES(Netto), 2));
  Add(s, side, f, cEfterModr);
  s.AddBlankRow(side);
  s.ResetSums();
  Add(s, side, f, cBidrag);
  s.AddBlankRow(side);
  s.NextRowText = "Årets skat og bidrag ekskl. procenttillæg/godtgørelse";
  auto aaret = [&](int p) { return f.Res(KV_RES(Zazi), p) + f.Res(KV_RES(BruttoZediSm), p); };
  s.AddAmountRow(side, 0, Kilde(aaret(1)), Kilde(aaret(2)), false, StyleSum);
}

void TfIndkBeregnRes::FillForskudsskat(TResultatSider& s, TZediBeregning& b) {
  const TResFyld f(b, b.BResult, 1);
  const int side = cForskudsskat;
  s.StartSide(side);
  s.ResetSums();
  auto row = [&](const char* caption, const TResLinje& l) {
    s.NextRowText = caption;
    TfResultatVisning::AddLinje(s, side, f, l);
  };
  row("Zazi i alt", ResLinje(0, KV_RES(Zazi), cResSum));
  s.AddBlankRow(side);
  row("Zazi af udlodninger fra investeringsforeninger", FeltLinje(0, "1003", cResNeg));
  row("Aconto udbytteskat", FeltLinje(0, "1004", cResNeg));
  row("Restskat for 2007", FeltLinje(0, "0364"));
  row("Beregnet forskudsskat", SummerLinje(0, Summer::Felt925Nr, cResSum));
}

void TfIndkBeregnRes::FillSkattekort(TResultatSider& s, TZediBeregning& b) {
  const TResFyld f(b, b.BResult, 1);
  const int side = cSkattekort;
  s.StartSide(side);
  s.ResetSums();
  const TDatoPlads& dato = b.Kunde.Kunde().RecInd.Dato("0366");
  s.AddDateRow(side, 366, dato.Value[0], dato.Value[1], StyleNormal);
  s.AddTextRow(side, 13091, Procent(f.Res(KV_RES(TraekPct), 1)), Procent(f.Res(KV_RES(TraekPct), 2)), StyleNormal);
  s.AddTextRow(side, 13186, Procent(f.Res(KV_RES(TraekPctForhoejelse), 1)),
               Procent(f.Res(KV_RES(TraekPctForhoejelse), 2)), StyleNormal);
  s.AddBlankRow(side);
  Add(s, side, f, cFradrag);
  s.AddBlankRow(side);
  Add(s, side, f, cFrikort);
  s.AddBlankRow(side);
  Add(s, side, f, cRater);
}

std::string TfIndkBeregnRes::SkattekortAdvarsel() const {
  const TResultatRecords* r = Session.ResultatRecords();
  if (!r) return {};
  const int personer = PersonerAfCivilstand(Session.StamData().Rec.CivilSt);
  const bool mangler1 = !r->BResult[1].SkattekortBeregnet;
  const bool mangler2 = personer == 2 && !r->BResult[2].SkattekortBeregnet;
  if (!mangler1 && !mangler2) return {};
  const char* hvem = mangler1 && mangler2 ? "person 1 og 2" : mangler1 ? "person 1" : "person 2";
  return std::string("Programmet beregner ikke skattekort for: \r\n\r\n - skiftet og uskiftet bo\r\n\r\n"
                     "Skattekortberegning mangler derfor for ") +
         hvem + ".";
}

void TfIndkBeregnRes::SideSkiftet(int side) {
  if (side != cSkattekort) return;
  const std::string t = SkattekortAdvarsel();
  if (!t.empty()) ShowWarning(t);
}
