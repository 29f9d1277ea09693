// The income, tax summary, further tax, taxes paid and residual tax sections of the tax
// computation printouts.
#include <optional>
#include <utility>

#include "base/unaligned.h"
#include "data/kunderec.h"
#include "taxcalc/estates/skiftetbo.h"
#include "taxmodule/printouts/computation/printdetaljeret.h"
#include "taxmodule/printouts/forms/printaarsopgoerelse.h"
#include "taxmodule/printouts/resultatadapter.h"

namespace {

constexpr const char* cSkBer = "SkBer";
constexpr const char* cBrgn = "brgn";

enum TArt : uint8_t { aLinje, aStreg, aDobbeltStreg, aLuft };


}  // namespace

struct TPrintDetaljeretSkatteberegning::TLinje {
  TLinje(uint8_t art) : Art(art) {}
  TLinje(uint8_t art, int32_t tekst, std::optional<TCeller> celler, uint8_t regel)
      : Art(art), Tekst(tekst), Celler(std::move(celler)), Regel(regel) {}
  uint8_t Art;
  int32_t Tekst = 0;
  std::optional<TCeller> Celler;
  uint8_t Regel = 1;
};

bool TPrintDetaljeretSkatteberegning::TagetAfBoet(uint8_t person) {
  const TStamdataRec& st = S.StamData().Rec;
  return IsSkiftetBoPerson(person, st.DodPerson, st.DodSkifte);
}

uint8_t TPrintDetaljeretSkatteberegning::UskiftetEfterlevende() {
  const TBerParamRec& bp = S.BerParam();
  const bool uskiftet = bp.Doedsfald && bp.UskiftetBo && (bp.AfdoedPerson == 1 || bp.AfdoedPerson == 2);
  return uskiftet ? bp.EfterlevendePerson : 0;
}

TPrintDetaljeretSkatteberegning::TCeller TPrintDetaljeretSkatteberegning::BlokPar(const TFeltCelle& c, bool negate,
                                                                                  bool& print, uint8_t rule) {
  const uint8_t efterlevende = UskiftetEfterlevende();
  if (!efterlevende) return FeltBeloebPar(c, c, 12, 0, negate, print, rule);
  // Not each spouse's own amount, as for others: the survivor's taxes are on both spouses' amounts,
  // and page 1 and the statement print one figure of each meaning.
  auto v = [&](uint8_t p) { return p == efterlevende ? c.GetBel(1, 1) + c.GetBel(2, 1) : 0.0; };
  return BeloebParV(12, 0, v(Egen()), v(Anden()), negate, print, rule);
}

double TPrintDetaljeretSkatteberegning::ResultatFelt(int record, uint8_t person, int32_t tekst) {
  return ResultatFelter()(ResultatPar(record), person, tekst);
}

void TPrintDetaljeretSkatteberegning::AddAfsnit(int32_t overskrift, bool print, const std::vector<TLinje>& linjer) {
  if (!print) return;
  HiPrint->StartBlockProtect();
  AddLuft();
  AddPersonOverskrift(GetKontoTekst(cSkBer, Sprog, overskrift) + ":");
  for (const TLinje& l : linjer) {
    switch (l.Art) {
      case aStreg: AddStreg(); break;
      case aDobbeltStreg: AddDobbeltStreg(); break;
      case aLuft: AddLuft(); break;
      default:
        if (l.Celler) AddKontoLinie(cBrgn, Sprog, l.Tekst, *l.Celler, l.Regel);
    }
  }
  AddLuft();
  HiPrint->AddSection(sk_Body, "LineAfsnitsBundstreg", {" "});
  HiPrint->StopBlockProtect();
}

// The cell makers of one section, gathering its print flag. The cells set the flag, so a section
// builds its lines in a statement of their own before it hands the flag on.
#define KV_CELLER                                                                                           \
  bool print = false;                                                                                       \
  [[maybe_unused]] auto r = [&](int rec, double PersonResultat::*m, bool neg, uint8_t regel) {              \
    return std::optional<TCeller>(BeloebParV(12, 0, MemberByCopy(R(rec, Egen()), m), MemberByCopy(R(rec, Anden()), m), neg, print, regel)); \
  };                                                                                                        \
  [[maybe_unused]] auto nr = [&](int rec, int32_t tekst, bool neg, uint8_t regel) -> std::optional<TCeller> {  \
    return BeloebParV(12, 0, ResultatFelt(rec, Egen(), tekst), ResultatFelt(rec, Anden(), tekst), neg, print, \
                      regel);                                                                               \
  };                                                                                                        \
  [[maybe_unused]] auto ht = [&](const Summer& s, int n, bool neg, uint8_t regel) {                          \
    return std::optional<TCeller>(BeloebPar(s[n], 12, 0, neg, print, regel));                               \
  };                                                                                                        \
  [[maybe_unused]] auto felt = [&](const char* f, bool neg, uint8_t regel) {                                 \
    const TFeltCelle& c = S.Kunde().RecInd.Belob(f);                                                        \
    return std::optional<TCeller>(FeltBeloebPar(c, c, 12, 0, neg, print, regel));                           \
  };                                                                                                        \
  [[maybe_unused]] auto blok = [&](int b, bool neg, uint8_t regel) {                                         \
    return std::optional<TCeller>(BlokPar(VirkBeloebBlok(S, b), neg, print, regel));                        \
  };                                                                                                        \
  /* A loss a divided estate takes from its deceased: the deceased's column has none of it. */              \
  [[maybe_unused]] auto boet = [&](const TFeltCelle& c, bool neg, uint8_t regel) {                           \
    auto v = [&](uint8_t p) { return TagetAfBoet(p) ? 0.0 : c.GetBel(p, 1); };                                \
    return std::optional<TCeller>(BeloebParV(12, 0, v(Egen()), v(Anden()), neg, print, regel));              \
  }

void TPrintDetaljeretSkatteberegning::AddSkattepligtigIndkomst() {
  using P = PersonResultat;
  KV_CELLER;
  // An undivided estate's survivor is taxed on both spouses' income: the income the taxes below
  // are on, as the statement prints it, with a line for the deceased's part of it. Otherwise each
  // person's own income before the estate merge.
  const TBerParamRec& bp = S.BerParam();
  const bool uskiftet = UskiftetEfterlevende() != 0;
  const int rec = uskiftet ? 1 : 3;
  const Summer& helaar = uskiftet ? HelaarTal1 : HelaarTal3;
  auto afdoedes = [&]() -> std::optional<TCeller> {
    if (!uskiftet) return std::nullopt;
    auto v = [&](uint8_t p) {
      return p == bp.EfterlevendePerson ? double{R(3, bp.AfdoedPerson).SkattepligtigIndkomst} : 0.0;
    };
    TCeller c = BeloebParV(12, 0, v(Egen()), v(Anden()), false, print, 1);
    if (Egen() != bp.EfterlevendePerson) c[0].clear();
    if (Anden() != bp.EfterlevendePerson) c[1].clear();
    return c;
  };
  const std::vector<TLinje> l = {
      {aLinje, 13052, r(rec, &P::PersonligIndkomst, false, 1), 1},
      {aLinje, 13053, r(rec, &P::Kapitalindkomst, false, 1), 1},
      {aLinje, 13054, r(rec, &P::LigningsFradrag, true, 1), 1},
      {aStreg},
      {aLinje, 18919, ht(helaar, 66, false, 1), 1},
      {aLinje, 13058, nr(rec, 13058, true, 1), 1},
      {aLinje, 13112, nr(rec, 13112, false, 2), 2},
      {aLinje, 454, boet(S.Kunde().RecInd.Belob("0454"), true, 2), 2},
      {aLinje, 10070, boet(VirkBeloebBlok(S, 107), false, 2), 2},
      {aStreg},
      {aLinje, 13097, nr(rec, 13097, false, 1), 1},
      {aLinje, 13113, afdoedes(), 9},
      {aLinje, 13231, nr(rec, 13231, false, 2), 2},
      {aLinje, 13111, nr(rec, 13111, false, 1), 1},
      {aLinje, 13436, nr(1, 13436, false, 1), 2},
      {aStreg},
      {aLinje, 18959, ht(helaar, 106, false, 1), 1},
      {aDobbeltStreg},
      {aLuft},
      {aLinje, 10058, blok(100, false, 2), 2},
      {aLinje, 10059, blok(101, false, 2), 2},
      {aLinje, 10126, blok(146, false, 2), 2},
      {aLinje, 10127, blok(147, false, 2), 2},
      {aLuft},
      {aLinje, 4, blok(128, false, 2), 2},
      {aLinje, 2, blok(145, false, 2), 2},
      {aLinje, 3, blok(144, false, 2), 2},
  };
  AddAfsnit(103, print, l);
}

void TPrintDetaljeretSkatteberegning::AddForskerAfsnit() {
  KV_CELLER;
  std::vector<TLinje> l = {
      {aLinje, 5334, felt("5334", false, 2), 2},
      {aLinje, 335, felt("0335", false, 2), 2},
      {aLinje, 7336, felt("7336", false, 2), 2},
      {aStreg},
      {aLinje, 18979, ht(HelaarTal1, 121, false, 1), 1},
      {aDobbeltStreg},
  };
  // Only the persons under the researcher scheme show amounts.
  const TStamdataRec& st = Stamdata();
  for (uint8_t p = 1; p <= 2; ++p) {
    if (st.Pgf48E[p - 1]) continue;
    for (TLinje& x : l)
      if (x.Celler) (*x.Celler)[p == Egen() ? 0 : 1].clear();
  }
  AddAfsnit(163, print, l);
}

void TPrintDetaljeretSkatteberegning::AddVirkIndkomst() {
  if (!HarVirkBeloeb(Egen()) && !HarVirkBeloeb(Anden())) return;
  AddVirkAfsnit155();
  AddVirkAfsnit157();
  AddVirkAfsnit156();
  AddVirkAfsnit158();
  KV_CELLER;
  AddAfsnit(104, true,
            {{aLinje, 10230, blok(211, false, 1), 1},
             {aLinje, 10231, blok(212, false, 1), 1},
             {aStreg},
             {aLinje, 10234, blok(215, false, 1), 1},
             {aDobbeltStreg}});
}

void TPrintDetaljeretSkatteberegning::AddVirkAfsnit155() {
  KV_CELLER;
  bool x = false, y = false;
  const TCeller c10145 = BlokPar(VirkBeloebBlok(S, 172), false, x, 2);
  const TCeller c10146 = BlokPar(VirkBeloebBlok(S, 173), false, y, 2);
  std::vector<TLinje> l = {{aLinje, 10145, c10145, 2}, {aLinje, 10146, c10146, 2}};
  const TLinje l10147 = {aLinje, 10147, blok(174, false, 2), 2};
  const std::vector<TLinje> midt = {
      {aLinje, 10160, blok(182, false, 2), 2}, {aLinje, 10161, blok(183, true, 2), 2},
      {aLinje, 10163, blok(185, false, 2), 2}, {aLinje, 10180, blok(188, true, 2), 2},
      {aLinje, 10182, blok(190, false, 2), 2}, {aLinje, 10183, blok(192, true, 2), 2},
      {aLinje, 10188, blok(196, false, 2), 2}, {aLinje, 10235, blok(216, false, 2), 2},
  };
  const bool e = print;
  const TLinje total = {aLinje, 10230, blok(211, false, 1), 1};
  if (x && y) l.insert(l.end(), {{aStreg}, l10147, {aLuft}});
  l.insert(l.end(), midt.begin(), midt.end());
  if (e) l.push_back({aStreg});
  l.push_back(total);
  l.push_back({aDobbeltStreg});
  AddAfsnit(155, print, l);
}

void TPrintDetaljeretSkatteberegning::AddVirkAfsnit156() {
  KV_CELLER;
  bool x = false, y = false;
  const TCeller c10148 = BlokPar(VirkBeloebBlok(S, 175), false, x, 2);
  const TCeller c10149 = BlokPar(VirkBeloebBlok(S, 176), false, y, 2);
  std::vector<TLinje> l = {{aLinje, 10148, c10148, 2}, {aLinje, 10149, c10149, 2}};
  const TLinje l10150 = {aLinje, 10150, blok(177, false, 2), 2};
  const std::vector<TLinje> midt = {
      {aLinje, 10161, blok(183, false, 2), 2}, {aLinje, 10162, blok(184, false, 2), 2},
      {aLinje, 10164, blok(186, false, 2), 2}, {aLinje, 10183, blok(191, true, 2), 2},
      {aLinje, 10186, blok(194, false, 2), 2},
  };
  const bool e = print;
  const TLinje total = {aLinje, 10231, blok(212, false, 1), 1};
  if (x && y) l.insert(l.end(), {{aStreg}, l10150, {aLuft}});
  l.insert(l.end(), midt.begin(), midt.end());
  if (e) l.push_back({aStreg});
  l.push_back(total);
  l.push_back({aDobbeltStreg});
  AddAfsnit(156, print, l);
}

void TPrintDetaljeretSkatteberegning::AddVirkAfsnit157() {
  KV_CELLER;
  const TLinje l10235 = {aLinje, 10235, blok(216, false, 2), 2};
  print = false;
  const std::vector<TLinje> l = {
      {aLinje, 849, felt("0849", false, 2), 1},
      {aLinje, 10180, blok(188, true, 2), 2},
      {aLinje, 10181, blok(189, true, 2), 2},
      l10235,
      {aStreg},
      {aLinje, 10232, blok(213, false, 2), 1},
      {aDobbeltStreg}};
  AddAfsnit(157, print, l);
}

void TPrintDetaljeretSkatteberegning::AddVirkAfsnit158() {
  KV_CELLER;
  const std::vector<TLinje> fradrag = {
      {aLinje, 10183, blok(191, true, 2), 2}, {aLinje, 10184, blok(192, true, 2), 2},
      {aLinje, 10185, blok(193, true, 2), 2}, {aLinje, 10187, blok(195, true, 2), 2}};
  print = false;
  std::vector<TLinje> l = {{aLinje, 890, felt("0890", false, 2), 1}};
  const TLinje total = {aLinje, 10233, blok(214, false, 2), 1};
  l.insert(l.end(), fradrag.begin(), fradrag.end());
  l.insert(l.end(), {{aStreg}, total, {aDobbeltStreg}});
  AddAfsnit(158, print, l);
}

void TPrintDetaljeretSkatteberegning::AddZediFoerPF() {
  using P = PersonResultat;
  KV_CELLER;
  // The taxes before the allowance, the values and the reduction to the period as every
  // printout of them shows them.
  const TSkatterFoerPF e = SkatterFoerPF(Beregning, R(1, Egen()), R(2, Egen()), Egen()),
                       a = SkatterFoerPF(Beregning, R(1, Anden()), R(2, Anden()), Anden());
  auto v = [&](double TSkatterFoerPF::*m, bool neg, uint8_t regel) {
    return std::optional<TCeller>(BeloebParV(12, 0, e.*m, a.*m, neg, print, regel));
  };
  auto foer = [&](int k) { return std::optional<TCeller>(BeloebParV(12, 0, e.Foer[k], a.Foer[k], false, print, 1)); };
  auto pf = [&](int k) {
    return std::optional<TCeller>(BeloebParV(12, 0, e.Vaerdi[k], a.Vaerdi[k], true, print, 2));
  };
  auto afdoed = [&](int g) {
    return std::optional<TCeller>(BeloebParV(12, 0, e.Afdoed[g], a.Afdoed[g], true, print, 2));
  };
  AddAfsnit(105, true,
            {{aLinje, 13322, foer(0), 1},
             {aLinje, 13323, foer(1), 1},
             {aLinje, 13324, foer(2), 1},
             {aLinje, 13450, foer(3), 1},
             {aLinje, 13325, foer(4), 1},
             {aLinje, 13327, foer(5), 1},
             {aLinje, 13026, v(&TSkatterFoerPF::UdbHoej, false, 2), 2},
             {aLinje, 13019, nr(1, 13019, false, 2), 2},
             {aLinje, 13145, r(1, &P::UdbZediModrUdl, false, 2), 2},
             {aLinje, 13191, r(1, &P::EjenZedi, false, 2), 2},
             {aLinje, 13160, r(1, &P::CFCZedi, false, 2), 2},
             {aLinje, 13424, r(1, &P::VsoZedi, false, 2), 2},
             {aLinje, 13425, r(1, &P::KAOZedi, false, 2), 2},
             {aLinje, 13426, r(1, &P::IndkUdlZediE, false, 2), 2},
             {aLinje, 13427, r(1, &P::IndkUdlZediH, false, 2), 2},
             {aLinje, 576, boet(S.Kunde().RecInd.Belob("0576"), true, 2), 2},
             {aLinje, 10096, boet(VirkBeloebBlok(S, 110), false, 2), 2},
             {aLinje, 13234, nr(1, 13234, false, 2), 2},
             {aLinje, 13130, nr(1, 13130, false, 2), 2},
             {aLinje, 18967, ht(HelaarTal1, 110, false, 2), 2},
             {aLinje, 13015, r(1, &P::UdlLempInd, true, 2), 2},
             {aLinje, 13017, r(1, &P::EndeligZediUdbytte, false, 2), 2},
             {aLinje, 13273, v(&TSkatterFoerPF::Skraa, false, 2), 2},
             {aLinje, 13470, r(1, &P::Forskerskat1, false, 2), 2},
             {aLinje, 13471, r(1, &P::Forskerskat2, false, 2), 2},
             {aLinje, 13275, pf(0), 2},
             {aLinje, 13455, pf(1), 2},
             {aLinje, 13276, pf(2), 2},
             {aLinje, 13277, pf(3), 2},
             {aLinje, 13456, pf(4), 2},
             {aLinje, 13278, pf(5), 2},
             {aLinje, cAfdoedesPFTekst[0], afdoed(0), 2},
             {aLinje, cAfdoedesPFTekst[1], afdoed(1), 2},
             {aLinje, cAfdoedesPFTekst[2], afdoed(2), 2},
             {aLinje, 13263, nr(1, 13263, true, 2), 2},
             {aLinje, 15, v(&TSkatterFoerPF::Nedsaettelse, true, 2), 2},
             {aStreg},
             {aLinje, 18929, ht(HelaarTal1, 76, false, 1), 1},
             {aDobbeltStreg}});
}

void TPrintDetaljeretSkatteberegning::AddZediEfterPF() {
  using P = PersonResultat;
  KV_CELLER;
  // The final tax of each kind: the last stage of its section.
  auto slut = [&](int k) {
    const PersonResultat &e = R(1, Egen()), &a = R(1, Anden());
    return std::optional<TCeller>(BeloebParV(12, 0, k < 0 ? e.SundskatTrin5 : e.ZediTrin5[k],
                                             k < 0 ? a.SundskatTrin5 : a.ZediTrin5[k], false, print, 1));
  };
  AddAfsnit(106, true,
            {{aLinje, 13322, slut(0), 1},
             {aLinje, 13323, slut(1), 1},
             {aLinje, 13324, slut(2), 1},
             {aLinje, 13450, slut(-1), 1},
             {aLinje, 13325, slut(3), 1},
             {aLinje, 13327, slut(4), 1},
             {aLinje, 13424, r(1, &P::VsoZedi, false, 2), 2},
             {aLinje, 13425, r(1, &P::KAOZedi, false, 2), 2},
             {aLinje, 13426, r(1, &P::IndkUdlZediE, false, 2), 2},
             {aLinje, 13427, r(1, &P::IndkUdlZediH, false, 2), 2},
             {aLinje, 13470, r(1, &P::Forskerskat1, false, 2), 2},
             {aLinje, 13471, r(1, &P::Forskerskat2, false, 2), 2},
             {aLinje, 576, boet(S.Kunde().RecInd.Belob("0576"), true, 2), 2},
             {aLinje, 10096, boet(VirkBeloebBlok(S, 110), false, 2), 2},
             {aLinje, 13234, nr(1, 13234, false, 2), 2},
             {aLinje, 13026, r(1, &P::UdbZediHighIAlt, false, 2), 2},
             {aLinje, 13019, r(1, &P::UdbZediLowIAlt, false, 2), 2},
             {aLinje, 13130, nr(1, 13130, false, 2), 2},
             {aLinje, 18967, ht(HelaarTal1, 110, false, 2), 2},
             {aLinje, 13017, r(1, &P::EndeligZediUdbytte, false, 2), 2},
             {aLinje, 13160, r(1, &P::CFCZedi, false, 2), 2},
             {aStreg},
             {aLinje, 18921, ht(HelaarTal1, 68, false, 1), 1},
             {aDobbeltStreg}});
}

void TPrintDetaljeretSkatteberegning::AddABL45ASaldo() {
  KV_CELLER;
  print = HarVirkBeloeb(Egen()) || HarVirkBeloeb(Anden());
  const std::vector<TLinje> l = {
      {aLinje, 1017, felt("1017", false, 2), 1},
      {aLinje, 10255, blok(234, true, 2), 2},
      {aLinje, 10256, blok(235, true, 2), 2},
      {aStreg},
      {aLinje, 1018, felt("1018", false, 2), 1},
      {aDobbeltStreg}};
  AddAfsnit(162, print, l);
}

void TPrintDetaljeretSkatteberegning::AddCFCZedi() {
  using P = PersonResultat;
  if (!HarVirkBeloeb(Egen()) && !HarVirkBeloeb(Anden())) return;
  KV_CELLER;
  const std::vector<TLinje> l = {
      {aLinje, 13158, r(1, &P::CFCZediBeregnet, false, 1), 1},
      {aLinje, 13159, r(1, &P::CFCLempelse, false, 1), 1},
      {aStreg},
      {aLinje, 13160, r(1, &P::CFCZedi, false, 1), 1},
      {aDobbeltStreg}};
  AddAfsnit(122, print, l);
}

void TPrintDetaljeretSkatteberegning::AddEjendomsvaerdiskat() {
  KV_CELLER;
  const std::vector<TLinje> l = {
      {aLinje, 6, r(1, &PersonResultat::EjenZedi, false, 2), 1}, {aDobbeltStreg}};
  AddAfsnit(123, print, l);
}

void TPrintDetaljeretSkatteberegning::AddAfsnit124() {
  KV_CELLER;
  const std::vector<TLinje> l = {
      {aLinje, 13148, nr(1, 13148, false, 2), 2},
      {aLinje, 13123, nr(1, 13123, false, 1), 1},
      {aLinje, 13127, nr(1, 13127, false, 2), 2},
      {aLinje, 13206, nr(1, 13206, false, 2), 2},
      {aLinje, 13205, nr(1, 13205, false, 2), 2},
      {aLinje, 13207, nr(1, 13207, false, 2), 2},
      {aLinje, 13468, nr(1, 13468, false, 2), 2},
      {aLinje, 13118, nr(1, 13118, true, 1), 2},
      {aStreg},
      {aLinje, 13119, nr(1, 13119, false, 1), 1},
      {aDobbeltStreg}};
  AddAfsnit(124, print, l);
}

void TPrintDetaljeretSkatteberegning::AddAfsnit125() {
  KV_CELLER;
  const std::vector<TLinje> l = {
      {aLinje, 13223, nr(1, 13223, false, 2), 2},
      {aLinje, 13211, nr(1, 13211, false, 1), 1},
      {aLinje, 13212, nr(1, 13212, false, 2), 2},
      {aLinje, 13216, nr(1, 13216, false, 2), 2},
      {aLinje, 13221, nr(1, 13221, false, 2), 2},
      {aLinje, 13230, nr(1, 13230, false, 2), 2},
      {aLinje, 13469, nr(1, 13469, false, 2), 2},
      {aStreg},
      {aLinje, 13208, nr(1, 13208, false, 1), 1},
      {aLuft},
      {aLinje, 18929, ht(HelaarTal1, 76, false, 1), 1},
      {aStreg},
      {aLinje, 18930, ht(HelaarTal1, 77, false, 1), 1},
      {aDobbeltStreg}};
  AddAfsnit(125, print, l);
}

namespace {
// The computation type of person 1: 1 final tax, 2 preliminary tax.
uint8_t Beregningstype(TKundeSession& s) { return s.Kunde().RecInd.Bytes("2901").Value[0]; }
}  // namespace

void TPrintDetaljeretSkatteberegning::AddBetaltZediForskud() {
  if (Beregningstype(S) != 2) return;
  KV_CELLER;
  const std::vector<TLinje> l = {
      {aLinje, 361, felt("0361", false, 1), 1},
      {aLinje, 342, felt("0342", false, 2), 2},
      {aLinje, 1003, felt("1003", false, 2), 2},
      {aLinje, 1004, felt("1004", false, 2), 2},
      {aLinje, 365, felt("0365", false, 2), 2},
      {aLinje, 2003, felt("2003", false, 2), 2},
      {aLinje, 945, felt("0945", false, 2), 2},
      {aStreg},
      {aLinje, 13034, r(3, &PersonResultat::BetaltZedi, false, 1), 1},
      {aDobbeltStreg}};
  AddAfsnit(126, print, l);
}

void TPrintDetaljeretSkatteberegning::AddBetaltZediSlut() {
  if (Beregningstype(S) != 1) return;
  KV_CELLER;
  const std::vector<TLinje> l = {
      {aLinje, 361, felt("0361", false, 1), 1},
      {aLinje, 342, felt("0342", false, 2), 2},
      {aLinje, 1003, felt("1003", false, 2), 2},
      {aLinje, 1004, felt("1004", false, 2), 2},
      {aLinje, 10238, blok(217, false, 2), 2},
      {aLinje, 10239, blok(218, false, 2), 2},
      {aLinje, 232, felt("0232", false, 2), 2},
      {aLinje, 945, felt("0945", false, 2), 2},
      {aLinje, 1006, felt("1006", false, 2), 2},
      {aLinje, 364, felt("0364", true, 2), 2},
      {aLinje, 1009, felt("1009", true, 2), 2},
      {aLinje, 1016, felt("1016", false, 2), 2},
      {aLinje, 1019, felt("1019", false, 2), 2},
      {aLinje, 1014, felt("1014", true, 2), 2},
      {aStreg},
      {aLinje, 13034, r(3, &PersonResultat::BetaltZedi, false, 1), 1},
      {aDobbeltStreg}};
  AddAfsnit(127, print, l);
}

void TPrintDetaljeretSkatteberegning::AddRestskat() {
  using P = PersonResultat;
  if (Beregningstype(S) != 1) return;
  KV_CELLER;
  const std::vector<TLinje> l = {
      {aLinje, 13033, r(1, &P::Zazi, false, 1), 1},
      {aLinje, 13034, r(1, &P::BetaltZedi, true, 1), 1},
      {aLinje, 13464, nr(1, 13464, false, 2), 2},
      {aLinje, 13465, nr(1, 13465, false, 2), 2},
      {aLinje, 13466, nr(1, 13466, true, 2), 2},
      {aLinje, 13173, nr(1, 13173, true, 2), 2},
      {aStreg},
      {aLinje, 13035, r(1, &P::Rest, false, 1), 1},
      {aLinje, 13036, r(1, &P::PctTill, false, 1), 1},
      {aStreg},
      {aLinje, 13037, r(1, &P::Netto, false, 1), 1},
      {aLinje, 13174, nr(1, 13174, true, 2), 2},
      {aLinje, 13156, nr(1, 13156, false, 2), 2},
      {aStreg},
      {aLinje, 13247, nr(1, 13247, false, 1), 1},
      {aDobbeltStreg}};
  AddAfsnit(128, print, l);
}

void TPrintDetaljeretSkatteberegning::AddBruttoZedi() {
  using P = PersonResultat;
  if (Beregningstype(S) != 1) return;
  KV_CELLER;
  std::vector<TLinje> l = {
      {aLinje, 13226, r(1, &P::BruttoZediSm, false, 1), 1},
      {aLinje, 13149, nr(1, 13149, true, 2), 2},
      {aLinje, 13135, nr(1, 13135, true, 1), 1},
      {aLinje, 13136, nr(1, 13136, true, 2), 2},
      {aLinje, 13138, nr(1, 13138, true, 2), 2},
      {aLinje, 13224, nr(1, 13224, true, 2), 2},
      {aLinje, 13213, nr(1, 13213, true, 1), 1},
      {aLinje, 13214, nr(1, 13214, true, 2), 2},
      {aLinje, 13215, nr(1, 13215, true, 2), 2},
      {aStreg},
      {aLinje, 13228, r(1, &P::BruttoZediSmRest, false, 1), 1},
  };
  // The set-off block of a person who answered yes to field 2113 and has an amount to set off.
  const TBytePlads& ja = S.Kunde().RecInd.Bytes("2113");
  bool modregning = false;
  for (uint8_t p = 1; p <= 2; ++p)
    if (ja.Value[p - 1] && (ResultatFelt(1, p, 13155) > 0 || ResultatFelt(1, p, 13156) > 0)) modregning = true;
  if (modregning)
    l.insert(l.end(), {{aLinje, 13155, nr(1, 13155, false, 2), 2},
                       {aLinje, 13156, nr(1, 13156, true, 2), 2},
                       {aStreg},
                       {aLinje, 13157, nr(1, 13157, false, 2), 1}});
  l.push_back({aDobbeltStreg});
  AddAfsnit(129, print, l);
}
