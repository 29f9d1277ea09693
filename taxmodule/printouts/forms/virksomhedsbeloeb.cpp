// The business figures block.
#include "taxmodule/printouts/forms/virksomhedsbeloeb.h"

#include <vector>

#include "base/satstekst.h"
#include "data/kunderec.h"
#include "data/virklink.h"
#include "taxcalc/driver/datatest.h"
#include "taxmodule/printouts/stamdatatekster.h"

namespace {

constexpr const char* cBrgn = "brgn";
constexpr int32_t cEgenPerson = 20003;

// One row of a scheme's table: a line, or a rule or gap between lines.
enum TRaekkeArt : uint8_t { rAltid, rIkkeNul, rAltidVendt, rStreg, rDobbeltstreg, rLuft };
struct TVirkRaekke {
  TRaekkeArt Art;
  int32_t Tekst = 0;
  int Post = 0;
};

// The business tax scheme.
const std::vector<TVirkRaekke>& VariantA() {
  static const std::vector<TVirkRaekke> t = {
      {rAltid, 18101, 0},    {rIkkeNul, 18003, 6},  {rIkkeNul, 18004, 7},     {rIkkeNul, 18005, 8},
      {rIkkeNul, 18007, 9},  {rIkkeNul, 18008, 10}, {rIkkeNul, 18108, 11},    {rIkkeNul, 18208, 12},
      {rStreg},              {rAltid, 18910, 58},   {rLuft},                  {rAltid, 18010, 14},
      {rIkkeNul, 18110, 15}, {rIkkeNul, 18111, 16}, {rIkkeNul, 18211, 17},    {rIkkeNul, 18311, 18},
      {rIkkeNul, 18012, 20}, {rIkkeNul, 18978, 120}, {rIkkeNul, 18713, 21},   {rIkkeNul, 18613, 22},
      {rIkkeNul, 18513, 23}, {rIkkeNul, 18413, 24}, {rIkkeNul, 18013, 25},    {rIkkeNul, 18313, 26},
      {rIkkeNul, 18213, 27}, {rIkkeNul, 18415, 37}, {rIkkeNul, 18315, 36},    {rIkkeNul, 18215, 35},
      {rIkkeNul, 18115, 34}, {rIkkeNul, 18015, 33}, {rIkkeNul, 18217, 41},    {rIkkeNul, 18117, 40},
      {rIkkeNul, 18017, 39}, {rIkkeNul, 18414, 29}, {rIkkeNul, 18514, 30},    {rIkkeNul, 18614, 31},
      {rIkkeNul, 18714, 32}, {rIkkeNul, 18314, 28}, {rIkkeNul, 18016, 38},    {rStreg},
      {rAltid, 18911, 59},   {rAltidVendt, 18201, 1}, {rAltidVendt, 18203, 3}, {rStreg},
      {rAltid, 18019, 42},   {rDobbeltstreg},       {rLuft},                  {rAltid, 18020, 48},
      {rIkkeNul, 18320, 51}, {rIkkeNul, 18120, 49}, {rIkkeNul, 18220, 50},    {rIkkeNul, 18021, 52},
      {rIkkeNul, 18902, 44}, {rIkkeNul, 18321, 54}, {rIkkeNul, 18421, 55},    {rIkkeNul, 18221, 53},
      {rIkkeNul, 18022, 56}, {rStreg},              {rAltid, 18023, 57},      {rDobbeltstreg},
      {rLuft},
  };
  return t;
}

// The capital return scheme and the personal tax law rules.
const std::vector<TVirkRaekke>& VariantB() {
  static const std::vector<TVirkRaekke> t = {
      {rAltid, 18101, 0},    {rIkkeNul, 18003, 6},  {rIkkeNul, 18010, 14},    {rIkkeNul, 18110, 15},
      {rIkkeNul, 18414, 29}, {rIkkeNul, 18514, 30}, {rIkkeNul, 18111, 16},    {rIkkeNul, 18211, 17},
      {rIkkeNul, 18311, 18}, {rIkkeNul, 18614, 31}, {rIkkeNul, 18714, 32},    {rIkkeNul, 18108, 11},
      {rIkkeNul, 18713, 21}, {rIkkeNul, 18613, 22}, {rIkkeNul, 18513, 23},    {rIkkeNul, 18413, 24},
      {rIkkeNul, 18013, 25}, {rIkkeNul, 18313, 26}, {rIkkeNul, 18213, 27},    {rIkkeNul, 18415, 37},
      {rIkkeNul, 18315, 36}, {rIkkeNul, 18215, 35}, {rIkkeNul, 18115, 34},    {rIkkeNul, 18015, 33},
      {rIkkeNul, 18217, 41}, {rIkkeNul, 18117, 40}, {rIkkeNul, 18017, 39},    {rIkkeNul, 18016, 38},
      {rStreg},              {rAltid, 18911, 59},   {rAltidVendt, 18201, 1},  {rAltidVendt, 18203, 3},
      {rStreg},              {rAltid, 18912, 60},   {rDobbeltstreg},          {rLuft},
      {rAltid, 18901, 43},   {rIkkeNul, 18902, 44}, {rIkkeNul, 18903, 45},    {rIkkeNul, 18904, 46},
      {rIkkeNul, 18020, 48}, {rIkkeNul, 18320, 51}, {rIkkeNul, 18120, 49},    {rIkkeNul, 18220, 50},
      {rIkkeNul, 18321, 54}, {rIkkeNul, 18421, 55}, {rIkkeNul, 18905, 47},    {rIkkeNul, 18022, 56},
      {rStreg},              {rAltid, 18914, 61},   {rDobbeltstreg},          {rLuft},
  };
  return t;
}

}  // namespace

bool TVirksomhedsBeloeb::UskiftetBo() { return Stamdata().DodSkifte == 2; }

void TVirksomhedsBeloeb::AddVirkTopstreg() { HiPrint->AddSection(sk_Body, "LineBelobTopstregK2", {"", "", " "}); }

void TVirksomhedsBeloeb::AddDobbeltstreg() {
  HiPrint->AddSection(sk_Body, "LineBelobTopstregK2", {" "});
  AddLilleLuft();
  HiPrint->AddSection(sk_Body, "LineBelobTopstregK2", {" "});
}

void TVirksomhedsBeloeb::AddKommuneSatser() {
  const TStamdataRec& st = Stamdata();
  HiPrint->StartBlockProtect();
  AddLuft();
  KommuneTekst = GetKommuneNavn(Person);
  HiPrint->AddSection(sk_Body, "LineKommune", {GetBasisTekst(Sprog, 1) + ":", KommuneTekst});
  HiPrint->AddSection(sk_Body, "LineBoxK1", {"", GetBasisTekst(Sprog, 51)});
  auto sats = [&](int tekst, double pct) {
    SatsTekst = FormatSats(pct, 0, Formats.DecimalSeparator);
    HiPrint->AddSection(sk_Body, "LineBoxK2", {"", GetBasisTekst(Sprog, tekst), SatsTekst});
  };
  if (st.FBegrSkpl) {
    sats(55, GetPersonBegrPct(st, Person));
  } else {
    sats(53, GetPersonKommunePct(st, Person));
    sats(54, GetPersonKirkePct(st, Person));
  }
  HiPrint->AddSection(sk_Body, "LineBoxBundstreg", {" "});
  HiPrint->StopBlockProtect();
}

void TVirksomhedsBeloeb::AddVirkPersonOverskrift(uint8_t person, const std::string& text) {
  HiPrint->AddSection(sk_Body, "LineBelobK1",
                      {"#B" + text + "#b", GetBasisTekst(Sprog, 72) + (person == 1 ? " 1 " : " 2 ")});
  AddVirkTopstreg();
}

void TVirksomhedsBeloeb::AddVirkLinjer(uint8_t person, int ordning, uint8_t udskrift) {
  const Summer& r = GetResultat(1, 3);
  // The block is headed by the scheme the person uses.
  const int32_t overskrift = ordning == 1 ? 131 : ordning == 2 ? 164 : 165;
  HiPrint->StartBlockProtect();
  AddLuft();
  if (udskrift == uBeregning) {
    AddVirkPersonOverskrift(person, GetKontoTekst("SkBer", Sprog, overskrift) + ":");
  } else {
    HiPrint->AddSection(sk_Body, "OverskriftCenterGraa",
                        {GetKontoTekst(udskrift == uAarsopgoerelse ? "AaOpg" : "FoOpg", Sprog, 119), ""});
    AddLuft();
    if (UskiftetBo()) AddVirkPersonOverskrift(person, GetKontoTekst("SkBer", Sprog, overskrift) + ":");
  }
  for (const TVirkRaekke& l : ordning == 1 ? VariantA() : VariantB()) {
    switch (l.Art) {
      case rStreg: AddVirkTopstreg(); break;
      case rDobbeltstreg: AddDobbeltstreg(); break;
      case rLuft: AddLuft(); break;
      default: {
        const std::string belob = FormatParBelob(cEgenPerson, r[l.Post].V, person, 1, 12, 0, l.Art == rAltidVendt);
        AddBelobLinieK1(cBrgn, Sprog, l.Tekst, belob, l.Art == rIkkeNul ? 2 : 1, l.Art != rIkkeNul);
      }
    }
  }
  HiPrint->StopBlockProtect();
}

void TVirksomhedsBeloeb::AddVirksomhedsBeloeb(uint8_t hvem, uint8_t udskrift) {
  const uint8_t person = hvem == 0 ? Person : 3 - Person;
  HiPrint->StartBlockProtect();
  TIndRec& f = S.Kunde().RecInd;
  if (HasVirkBeloeb(S.Kunde(), person, 1)) {
    const int ordning = VirkOrdning(S, person);
    if (ordning >= 1 && ordning <= 3) AddVirkLinjer(person, ordning, udskrift);
    for (auto [tekst, valgt] : {std::pair{20214, ordning == 1}, std::pair{20215, ordning == 2}})
      HiPrint->AddSection(sk_Body, "LineBelobK1K2", {GetKontoTekst(cBrgn, Sprog, tekst), "", GetJaNej(valgt)});
    for (const char* felt : {"0874", "0531", "0593", "0598"})
      AddBelobLinieK1K2(cBrgn, Sprog, std::stoi(felt),
                        FormatMatrixBelob(cEgenPerson, f.Belob(felt), person, 1, 12, 0, false), 2, 2);
  }
  HiPrint->StopBlockProtect();
}
