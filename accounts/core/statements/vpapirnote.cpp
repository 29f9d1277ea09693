// The securities notes.
#include "accounts/core/statements/vpapirnote.h"

#include <algorithm>
#include <array>
#include <optional>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/vpapir.h"
#include "accounts/core/statements/opgnoder.h"
#include "accounts/core/statements/prhoved.h"
#include "accounts/core/statements/rootnode.h"
#include "accounts/core/summaries/sumvpapir.h"
#include "base/numdate.h"
#include "print/hiprntnt.h"

namespace {

enum : uint8_t {
  ltGroupHeader = 5,
  ltHoldingsHeader = 6,
  ltHoldingsLine = 7,
  ltHoldingsTotal = 8,
  ltReturnsHeader = 9,
  ltReturnsLine = 10,
  ltReturnsTotal = 11
};

const TSpecTableLayout cVPapirLayout{10, 4.0, 1.7, 0.6, 0.5, 2, 2, false, true, false};
const TSpecTableDef cVPapirTable{ltHoldingsHeader, ltHoldingsLine, ltHoldingsTotal, 0,
                                 "VPapirHeader2", "VPapirLine", "VPapirTotal", "", cVPapirLayout, true};

using TAmounts = std::vector<double>;

// What differs between the kinds. Record amounts are this year's unless said.
struct TKind {
  uint8_t SpecType;
  std::unique_ptr<TObjList> TRKundeObj::*List;
  uint8_t Leaf;  // of the balance sheet's assets
  bool Nominal;
  int PriceIndex;
  std::array<const char*, 8> ReturnsTexts;
  // The amounts the holdings filter adds to the common ones, and the returns filter's.
  TAmounts (*HoldingsZeroTest)(const TVPapirObj&);
  TAmounts (*ReturnsZeroTest)(const TVPapirObj&);
  // The returns line of record Row for the person, W splitting by the record's share.
  TAmounts (*Returns)(const TVPapirObj&, uint8_t p, int32_t row, const TPRKundeSession&);
};

double W(uint8_t p, const TVPapirObj& r, double x) { return FordelBeloeb(p, x, r.AndelPerson1); }

const TObligationObj& Obli(const TVPapirObj& r) { return static_cast<const TObligationObj&>(r); }
const TPanteBrevObj& Pant(const TVPapirObj& r) { return static_cast<const TPanteBrevObj&>(r); }
const TAktieObj& Aktie(const TVPapirObj& r) { return static_cast<const TAktieObj&>(r); }
const TInvesteringObj& Inv(const TVPapirObj& r) { return static_cast<const TInvesteringObj&>(r); }

TAmounts Adjustments(const TVPapirObj& r) { return {r.GetBeloeb10(1), r.GetBeloeb11(1)}; }

TAmounts Join(TAmounts a, const TAmounts& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TAmounts CertificateAmounts(const TInvesteringObj& i) {
  return {i.GetInvBeloeb1(1), i.GetInvBeloeb2(1), i.GetInvBeloeb3(1), i.GetInvBeloeb4(1), i.GetInvBeloeb5(1),
          i.GetInvBeloeb6(1), i.GetInvBeloeb7(1), i.GetInvBeloeb8(1), i.GetInvBeloeb9(1), i.GetInvBeloeb10(1)};
}

const std::array<TKind, 4> cKinds{{
    {6, &TRKundeObj::Obligationer, 3, true, 3,
     {"Renter", "Handels-_renter", "Kursava._kap.ind.", "Realiser._gev/tab", "Kursreg_afgang", "Kursreg_behold", "", ""},
     [](const TVPapirObj& r) -> TAmounts {
       return {r.GetBeloeb5(1), Obli(r).GetObliBeloeb3(1), Obli(r).GetObliBeloeb1(1), Obli(r).GetObliBeloeb2(1)};
     },
     [](const TVPapirObj& r) -> TAmounts {
       return Join({r.GetBeloeb5(1), Obli(r).GetObliBeloeb3(1), Obli(r).GetObliBeloeb1(1), Obli(r).GetObliBeloeb2(1)},
                   Adjustments(r));
     },
     [](const TVPapirObj& r, uint8_t p, int32_t, const TPRKundeSession&) -> TAmounts {
       return {W(p, r, Obli(r).GetObliBeloeb1(1)), W(p, r, Obli(r).GetObliBeloeb2(1)), W(p, r, Obli(r).GetObliBeloeb3(1)),
               W(p, r, r.GetBeloeb5(1)), W(p, r, r.GetBeloeb10(1)), W(p, r, r.GetBeloeb11(1)), 0, 0};
     }},
    {7, &TRKundeObj::Pantebreve, 4, true, 1,
     {"Renter", "Kursava._kap.ind.", "Realiser._gev/tab", "Kursreg_afgang", "Kursreg_behold", "", "", ""},
     [](const TVPapirObj& r) -> TAmounts {
       return {r.GetBeloeb5(1), Pant(r).GetPantBeloeb2(1), Pant(r).GetPantBeloeb1(1)};
     },
     [](const TVPapirObj& r) -> TAmounts {
       return Join({r.GetBeloeb5(1), Pant(r).GetPantBeloeb2(1), Pant(r).GetPantBeloeb1(1)}, Adjustments(r));
     },
     [](const TVPapirObj& r, uint8_t p, int32_t, const TPRKundeSession&) -> TAmounts {
       return {W(p, r, Pant(r).GetPantBeloeb1(1)), W(p, r, Pant(r).GetPantBeloeb2(1)), W(p, r, r.GetBeloeb5(1)),
               W(p, r, r.GetBeloeb10(1)), W(p, r, r.GetBeloeb11(1)), 0, 0, 0};
     }},
    {8, &TRKundeObj::Aktier, 5, false, 1,
     {"Dansk_udbytte", "Udbytte_u.u.zedi", "Kursava._akt.ind.", "Realiser._gev/tab", "Kursreg_afgang", "Kursreg_behold",
      "", ""},
     [](const TVPapirObj& r) -> TAmounts {
       const TAktieObj& a = Aktie(r);
       return {a.GetAktieBeloeb5(1), a.GetAktieBeloeb6(1), a.GetAktieBeloeb1(1), a.GetAktieBeloeb2(1), r.GetBeloeb5(1)};
     },
     [](const TVPapirObj& r) -> TAmounts {
       const TAktieObj& a = Aktie(r);
       return Join({a.GetAktieBeloeb5(1), a.GetAktieBeloeb6(1), a.GetAktieBeloeb1(1), a.GetAktieBeloeb2(1),
                    r.GetBeloeb5(1)},
                   Adjustments(r));
     },
     [](const TVPapirObj& r, uint8_t p, int32_t, const TPRKundeSession&) -> TAmounts {
       const TAktieObj& a = Aktie(r);
       return {W(p, r, a.GetAktieBeloeb5(1)), W(p, r, a.GetAktieBeloeb6(1)),
               W(p, r, a.GetAktieBeloeb1(1)) - W(p, r, a.GetAktieBeloeb2(1)), W(p, r, r.GetBeloeb5(1)),
               W(p, r, r.GetBeloeb10(1)), W(p, r, r.GetBeloeb11(1)), 0, 0};
     }},
    {9, &TRKundeObj::Investeringsbeviser, 6, false, 1,
     {"Udlodn._skattefri", "Udlodn._akt.ind.", "Udlodn._kap.ind.", "Kursava._akt.ind.", "Kursava._kap.ind.",
      "Realiser._gev/tab", "Kursreg_afgang", "Kursreg_behold"},
     [](const TVPapirObj& r) -> TAmounts { return Join(CertificateAmounts(Inv(r)), {r.GetBeloeb5(1)}); },
     [](const TVPapirObj& r) -> TAmounts {
       return Join(CertificateAmounts(Inv(r)), Join(Adjustments(r), {r.GetBeloeb5(1)}));
     },
     [](const TVPapirObj& r, uint8_t p, int32_t row, const TPRKundeSession& s) -> TAmounts {
       const TSumInvesteringObj& sum = *s.SumInvesteringer;
       return {sum.GetUdlodningSkattefriUdenZedi(p, row) + sum.GetUdlodningSkattefriMedZedi(p, row),
               sum.GetUdlodningAktieMedZedi(p, row) + sum.GetUdlodningAktieUdenZedi(p, row),
               sum.GetUdlodningKapitalMedZedi(p, row) + sum.GetUdlodningKapitalUdenZedi(p, row),
               sum.GetSelvangivelseAktieindkomst(p, row),
               sum.GetSelvangivelseKapitalIndk(p, row),
               W(p, r, r.GetBeloeb5(1)),
               W(p, r, r.GetBeloeb10(1)),
               W(p, r, r.GetBeloeb11(1))};
     }},
}};

bool AllZero(const TAmounts& amounts) {
  for (double a : amounts)
    if (a != 0) return false;
  return true;
}

TAmounts CommonZeroTest(const TVPapirObj& r) {
  return {r.GetBeloeb1(2), r.GetBeloeb3(2), r.GetBeloeb6(1), r.GetBeloeb8(1), r.GetBeloeb7(1),
          r.GetBeloeb9(1), r.GetBeloeb10(1), r.GetBeloeb11(1), r.GetBeloeb1(1), r.GetBeloeb3(1)};
}

const TVPapirObj* Record(const TObjList& list, int32_t i) { return FindSumPost<TVPapirObj>(list, i, 1); }

// The holdings and returns filters; without NoZero every record of the person passes both.
struct TFilter {
  const TKind& Kind;
  uint8_t Person;
  bool NoZero;

  bool Takes(const TVPapirObj* r) const { return r && !r->IsEmpty() && PersonHasShare(Person, r->AndelPerson1); }
  bool Holdings(const TVPapirObj* r, bool commonOnly = false) const {
    if (!Takes(r)) return false;
    if (!NoZero) return true;
    return !AllZero(commonOnly ? CommonZeroTest(*r) : Join(CommonZeroTest(*r), Kind.HoldingsZeroTest(*r)));
  }
  bool Returns(const TVPapirObj* r) const { return Takes(r) && (!NoZero || !AllZero(Kind.ReturnsZeroTest(*r))); }
};

TAmounts HoldingsLine(const TVPapirObj& r, uint8_t p, const TKind& kind) {
  const auto D = [&](double x) { return FordelBeloebDecimaler(p, 2, x, r.AndelPerson1); };
  return {D(r.GetBeloeb1(2)),
          W(p, r, r.GetBeloeb3(2)),
          D(r.GetBeloeb6(1)) - D(r.GetBeloeb8(1)),
          W(p, r, r.GetBeloeb7(1)) - W(p, r, r.GetBeloeb9(1)),
          W(p, r, r.GetBeloeb10(1)) + W(p, r, r.GetBeloeb11(1)),
          D(r.GetBeloeb1(1)),
          r.GetKurs(kind.PriceIndex),
          W(p, r, r.GetBeloeb3(1))};
}

}  // namespace

uint8_t SecuritiesSpecType(int kind) { return cKinds.at(kind).SpecType; }

// The tables show this year only, whatever the statement line has.
TVPapirSpecObj::TVPapirSpecObj(TPRKundeSession& s, uint8_t specType, bool twoColumns, TPRPrintContext* context)
    : TTableSpecObj(specType, twoColumns, context, cVPapirTable), S(s) {}

std::string TVPapirSpecObj::GetHeadingSectionName(uint8_t lineType) const {
  switch (lineType) {
    case ltGroupHeader: return "VPapirHeader1";
    case ltReturnsHeader: return "VAfkastHeader2";
    case ltReturnsLine: return "VAfkastLine";
    case ltReturnsTotal: return "VAfkastTotal";
    default: return TTableSpecObj::GetHeadingSectionName(lineType);
  }
}

bool TVPapirSpecObj::DefineHeadingSection(uint8_t lineType) {
  if (TBaseSpecObj::DefineHeadingSection(lineType)) return true;
  TSpecRole role;
  TSpecTableLayout layout = cVPapirLayout;
  switch (lineType) {
    case ltGroupHeader: layout.Cells = 6; [[fallthrough]];
    case ltHoldingsHeader:
    case ltReturnsHeader: role = TSpecRole::Header; break;
    case ltHoldingsLine:
    case ltReturnsLine: role = TSpecRole::Line; break;
    case ltHoldingsTotal:
    case ltReturnsTotal: role = TSpecRole::Total; break;
    default: return false;
  }
  const std::string name = GetHeadingSectionName(lineType);
  if (!DefineSpecSection(*this, name, layout, role, lineType)) return false;
  TSectionDef& def = *Document->FindSectionDef(name);
  if (lineType == ltGroupHeader) {
    // The group texts span the amount columns: two, two, one and three of them.
    const double widths[] = {3.4, 3.4, 1.7, 5.1};
    for (int k = 0; k < 4; ++k) def.Widths[k + 2] = widths[k];
    for (auto& j : def.CellJusts) j = 1;
    def.BotLines[4] = def.BotLines[1];
  } else if (role != TSpecRole::Header) {
    def.CellJusts[0] = 0;
  }
  return true;
}

void TVPapirSpecObj::AddTextLine(uint8_t lineType, const std::vector<std::string>& texts) {
  const auto text = [&](size_t i) { return i < texts.size() ? texts[i] : std::string(); };
  if (lineType == ltGroupHeader) {
    DefineHeadingSection(lineType);
    Document->AddSectionTo(ot_Both, sk_Body, GetHeadingSectionName(lineType),
                           {"", "", text(0), text(1), "", text(2)});
  } else if (lineType == ltReturnsHeader) {
    DefineHeadingSection(lineType);
    std::vector<std::string> cells{"", ""};
    for (size_t i = 0; i < 8; ++i) cells.push_back(text(i));
    Document->AddSectionTo(ot_Both, sk_Body, GetHeadingSectionName(lineType), cells);
  } else {
    TTableSpecObj::AddTextLine(lineType, texts);
  }
}

void TVPapirSpecObj::AddSecuritiesLine(uint8_t lineType, const std::string& text, const std::vector<double>& amounts) {
  DefineHeadingSection(lineType);
  std::vector<std::string> cells{"", text};
  const int decimals = PRIntSetting(GetContext(), "VPapirSpecDec", 4);
  for (size_t i = 0; i < amounts.size(); ++i) {
    if (i == 6 && lineType == ltHoldingsTotal) cells.push_back("");
    else if (i == 6 && lineType == ltHoldingsLine)
      cells.push_back(FormatAmount(0, static_cast<uint8_t>(std::max(0, decimals)), true, amounts[i]));
    else cells.push_back(SpecAmountText(amounts[i]));
  }
  Document->AddSectionTo(ot_Both, sk_Body, GetHeadingSectionName(lineType), cells);
}

void AddSecuritiesHeaders(bool nominalValue, TVPapirSpecObj& spec) {
  const char* q = nominalValue ? "Nominel_værdi" : "Antal";
  spec.AddTextLine(ltGroupHeader, {"Beholdning primo", "Til- og afgang", "Beholdning ultimo"});
  spec.AddTextLine(0, {" ", " "});
  spec.AddTextLine(ltHoldingsHeader,
                   {q, "Kurs-_værdi", q, "Købs- og_salgspris", "Kurs-_reguler.", q, "Kurs", "Kurs-_værdi"});
}

bool BuildSecuritiesSpec(TVPapirSpecObj& spec, int kindNr) {
  const TKind& kind = cKinds.at(kindNr);
  TPRKundeSession& s = spec.S;
  const uint8_t p = spec.Person;
  const TFilter filter{kind, p, PRBoolSetting(spec.GetContext(), "NoZero", true)};
  const TObjList& list = SumListe(s.Kunde().*kind.List);
  const int32_t n = SumAntal(list);
  bool returns = false, content = false;
  for (int32_t i = 1; i <= n; ++i) {
    returns = returns || filter.Returns(Record(list, i));
    content = content || filter.Holdings(Record(list, i), true);
  }
  if (!content && !returns) return false;

  auto* assets = dynamic_cast<TForAktivNodeObj*>(spec.Root->ForOpg->FindForOpgNode(0));
  if (!assets) throw EInvalidCast();
  TBaseNodeObj& leaf = *assets->FindLeaf(kind.Leaf);
  spec.AddTextLine(0, {std::to_string(spec.Variant), leaf.GetText(0)});
  if (n >= 1) {
    AddSecuritiesHeaders(kind.Nominal, spec);
    // The certificates' returns come from their summary, recomputed; one made here goes again.
    std::optional<TSumSlotGuard<TSumInvesteringObj>> certificates;
    if (kindNr == 3) {
      certificates.emplace(s.SumInvesteringer);
      BeregnInvesteringer(s, false);
    }
    const TPRPrintContext* context = spec.GetContext();
    const bool zazizezoz = context && context->Zazizezoz;
    TAmounts totals(8, 0.0);
    for (int32_t i = 1; i <= n; ++i) {
      const TVPapirObj* r = Record(list, i);
      if (!filter.Holdings(r)) continue;
      const TAmounts amounts = HoldingsLine(*r, p, kind);
      AddToTotals(totals, amounts);
      spec.AddSecuritiesLine(ltHoldingsLine, r->GetTekst(), amounts);
    }
    if (zazizezoz) spec.AddTextLine(0, {" ", " "});
    spec.AddSecuritiesLine(ltHoldingsTotal, leaf.GetText(1), totals);
    if (returns) {
      spec.AddTextLine(0, {" ", " "});
      spec.AddTextLine(ltReturnsHeader, {kind.ReturnsTexts.begin(), kind.ReturnsTexts.end()});
      TAmounts returnTotals(8, 0.0);
      for (int32_t i = 1; i <= n; ++i) {
        const TVPapirObj* r = Record(list, i);
        if (!filter.Returns(r)) continue;
        const TAmounts amounts = kind.Returns(*r, p, i, s);
        AddToTotals(returnTotals, amounts);
        spec.AddSecuritiesLine(ltReturnsLine, r->GetTekst(), amounts);
      }
      if (zazizezoz) spec.AddTextLine(0, {" ", " "});
      spec.AddSecuritiesLine(ltReturnsTotal, leaf.GetText(1), returnTotals);
    }
  }
  return spec.GetSectionCount() > 0;
}
