// The preliminary-income schedule: the opening sections, the groups and their checks.
#include "taxmodule/printouts/computation/printforskudsskema.h"

#include "base/numdate.h"
#include "data/kunderec.h"
#include "data/sbemobj.h"
#include "data/zedikunde.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxmodule/printouts/stamdatatekster.h"

namespace {

constexpr const char* cAar = "2009";

}  // namespace

void TPrintForskudsSkema::AddAfsnitLinie(const std::string& overskrift, int, int32_t kolonne) {
  HiPrint->AddSection(sk_Body, "AfsnitBelobFelt", {overskrift, GetSkemaTekst(4), GetSkemaTekst(kolonne)});
}

void TPrintForskudsSkema::AddAfsnitLinie3(int32_t a, int32_t b, int32_t c) {
  auto t = [&](int32_t n, bool kolon) { return n <= 0 ? std::string(" ") : GetSkemaTekst(n) + (kolon ? ":" : ""); };
  HiPrint->AddSection(sk_Body, "AfsnitBelobFelt", {t(a, true), t(b, false), t(c, false)});
}

std::string TPrintForskudsSkema::FeltBelob(const TFeltCelle& c, bool negate) {
  return FormatMatrixBelob(20001, c, Person, 1, 12, 0, negate);
}

std::string TPrintForskudsSkema::Felt(const char* nr, bool negate) { return FeltBelob(S.Kunde().RecInd.Belob(nr), negate); }

std::string TPrintForskudsSkema::Post(int nr) { return FormatParBelob(20001, HelaarTal1[nr].V, Person, 1, 12, 0, false); }

TPrintForskudsSkema::TBoks TPrintForskudsSkema::Boks(const char* nr, uint8_t regel) {
  const std::string felt = std::string(4 - std::char_traits<char>::length(nr), '0') + nr;
  return {nr, std::stoi(nr), Felt(felt.c_str()), regel};
}

TPrintForskudsSkema::TBoks TPrintForskudsSkema::Boks(const char* rubrik, int32_t tekst, const TFeltCelle& kilde,
                                                     uint8_t regel, bool negate) {
  return {rubrik, tekst, FeltBelob(kilde, negate), regel};
}

void TPrintForskudsSkema::Afsnit(bool kontrol, bool& indhold, int32_t overskrift, const std::vector<TBoks>& bokse,
                                 const std::function<void()>& mellem) {
  bool flag = false;
  for (const TBoks& b : bokse) {
    if (b.Altid) flag = true;
    else CheckPrintRule(b.Belob, flag, b.Regel);
  }
  indhold = indhold || flag;
  if (kontrol || !flag) return;
  AddMiniLuft();
  HiPrint->StartBlockProtect();
  AddLuft();
  if (overskrift > 0) AddAfsnitLinie(GetSkemaTekst(overskrift) + ":", 4, 5);
  if (mellem) mellem();
  for (const TBoks& b : bokse) {
    if (b.KunIndhold) continue;
    if (b.Skille) {
      HiPrint->AddSection(sk_Body, "LineAfsnitsBundstreg", {" "});
      AddLuft();
    }
    if (b.Altid) AddBelobFeltLinieAltid(Fil, Sprog, b.Tekst, b.Belob, b.Rubrik);
    else AddBelobFeltLinie(Fil, Sprog, b.Tekst, b.Belob, b.Rubrik, b.Regel);
  }
  HiPrint->AddSection(sk_Body, "LineAfsnitsBundstreg", {" "});
  HiPrint->StopBlockProtect();
}

bool TPrintForskudsSkema::HarNogen(const std::vector<TAfsnitFn>& afsnit) {
  bool har = false;
  for (TAfsnitFn a : afsnit) (this->*a)(true, har);
  return har;
}

void TPrintForskudsSkema::Gruppe(bool har, int32_t overskrift, const std::vector<TAfsnitFn>& afsnit) {
  HiPrint->StartBlockProtect();
  if (har) {
    AddLuft();
    HiPrint->AddSection(sk_Body, "OverskriftCenterGraa", {GetSkemaTekst(overskrift), ""});
    bool indhold = false;
    for (TAfsnitFn a : afsnit) (this->*a)(false, indhold);
  }
  HiPrint->StopBlockProtect();
}

std::vector<TPrintForskudsSkema::TAfsnitFn> TPrintForskudsSkema::GruppeAfsnit(int32_t gruppe) {
  using T = TPrintForskudsSkema;
  switch (gruppe) {
    case 111: {
      std::vector<TAfsnitFn> a = {&T::AddAfsnit112, &T::AddAfsnit113, &T::AddAfsnit114, &T::AddAfsnit115,
                                  &T::AddAfsnit116, &T::AddAfsnit117, &T::AddAfsnit118};
      if (Stamdata().FBegrSkpl) a.push_back(&T::AddAfsnit143);
      return a;
    }
    case 120: return {&T::AddAfsnit121, &T::AddAfsnit122, &T::AddAfsnit123, &T::AddAfsnit124, &T::AddAfsnit125};
    case 135: return {&T::AddAfsnit717, &T::AddAfsnit741, &T::AddAfsnit267, &T::AddAfsnit450};
    case 130: return {&T::AddAfsnit131, &T::AddAfsnit115B, &T::AddAfsnit117B, &T::AddAfsnit134, &T::AddAfsnit144};
    default: return {&T::AddAfsnit137, &T::AddAfsnit138, &T::AddAfsnit139, &T::AddAfsnit140};
  }
}

bool TPrintForskudsSkema::HarGruppe111() { return HarNogen(GruppeAfsnit(111)); }
bool TPrintForskudsSkema::HarGruppe120() { return HarNogen(GruppeAfsnit(120)); }
bool TPrintForskudsSkema::HarGruppe135() { return HarNogen(GruppeAfsnit(135)); }
bool TPrintForskudsSkema::HarGruppe130() { return HarNogen(GruppeAfsnit(130)); }
bool TPrintForskudsSkema::HarGruppe136() { return HarNogen(GruppeAfsnit(136)); }
bool TPrintForskudsSkema::HarAfsnit124() { return HarNogen({&TPrintForskudsSkema::AddAfsnit124}); }
bool TPrintForskudsSkema::HarAfsnit125() { return HarNogen({&TPrintForskudsSkema::AddAfsnit125}); }

void TPrintForskudsSkema::PrintForskudsSkema(uint8_t sprog) {
  using T = TPrintForskudsSkema;
  Begynd(sprog);
  if (Beregning) LoadResultater(*Beregning);
  HelaarTal1 = GetResultat(1, 1);
  AddPersonHoved();

  HiPrint->StartBlockProtect();
  AddUnderskriftMed4Kol(Fil, Sprog, "", 0);
  if (Stamdata().FBegrSkpl) AddBegrSkplAfsnit();
  AddAfsnit150();
  AddDelAarAfsnit();
  bool indhold = false;
  AddAfsnit101(false, indhold);
  AddArbejdsOplysninger();
  AddBemaerkninger();
  HiPrint->StopBlockProtect();

  Gruppe(HarGruppe111(), 111, GruppeAfsnit(111));
  // Sections 124 and 125 print only when they have content of their own.
  std::vector<TAfsnitFn> g2 = {&T::AddAfsnit121, &T::AddAfsnit122, &T::AddAfsnit123};
  if (HarAfsnit124()) g2.push_back(&T::AddAfsnit124);
  if (HarAfsnit125()) g2.push_back(&T::AddAfsnit125);
  Gruppe(HarGruppe120(), 120, g2);
  Gruppe(HarGruppe135(), 135, GruppeAfsnit(135));
  Gruppe(HarGruppe130(), 130, GruppeAfsnit(130));
  Gruppe(HarGruppe136(), 136, GruppeAfsnit(136));
  EndPrintout();
}

void TPrintForskudsSkema::AddPersonHoved() {
  const TStamdataRec& st = Stamdata();
  AddMiniLuft();
  HiPrint->StartBlockProtect();
  AddLuft();
  Kommunenavn = GetKommuneNavn(Person);
  HiPrint->AddSection(sk_Body, "LineKommune", {GetSkemaTekst(1) + ":", Kommunenavn});
  HiPrint->AddSection(sk_Body, "LineBoxK4", {"", GetSkemaTekst(2) + ":", GetPersonCprNr(st, Person), "911"});
  if (st.CivilSt == 1)
    HiPrint->AddSection(sk_Body, "LineBoxK4", {"", GetSkemaTekst(20) + ":", GetPersonCprNr(st, 3 - Person), "930"});
  HiPrint->AddSection(sk_Body, "LineBoxBundstregK4", {" "});
  HiPrint->StopBlockProtect();
  AddAdresse();
}

void TPrintForskudsSkema::AddBegrSkplAfsnit() {
  AddMiniLuft();
  HiPrint->StartBlockProtect();
  AddLuft();
  AddAfsnitLinie3(142, -1, -1);
  HiPrint->AddSection(sk_Body, "LineTekst", {GetSkemaTekst(149)});
  HiPrint->StopBlockProtect();
}

void TPrintForskudsSkema::AddAfsnit150() {
  TIndRec& rec = S.Kunde().RecInd;
  AddMiniLuft();
  HiPrint->StartBlockProtect();
  AddLuft();
  AddBelobFeltLinieAltid(Fil, Sprog, 150, GetSkemaTekst(27), "  ");
  AddBelobFeltLinieAltid(Fil, Sprog, 2106, GetJaNej(rec.Bytes("2106").Value[Person - 1] != 0), "");
  if (const uint8_t v = rec.Bytes("0340").Value[Person - 1]; v > 0)
    AddBelobFeltLinieAltid(Fil, Sprog, 340, v == 1 ? GetBasisTekst(Sprog, 70) : v == 2 ? GetBasisTekst(Sprog, 71) : "",
                           "");
  HiPrint->AddSection(sk_Body, "LineAfsnitsBundstreg", {" "});
  HiPrint->StopBlockProtect();
}

void TPrintForskudsSkema::AddDelAarAfsnit() {
  const TStamdataRec& st = Stamdata();
  const uint16_t start = st.SkplStart[Person - 1], slut = st.SkplSlut[Person - 1];
  const uint16_t d1 = StrToDateNum(std::string("31.12.") + cAar), d0 = StrToDateNum(std::string("01.01.") + cAar);
  if (slut >= d1 && start <= d0) return;
  const std::string sep(1, Formats.DateSeparator);
  HiPrint->StartBlockProtect();
  AddLuft();
  HiPrint->AddSection(sk_Body, "cAfsnitOvrTekstRbXxFelt", {GetSkemaTekst(141) + ":", GetSkemaTekst(7), GetSkemaTekst(5)});
  AddBelobFeltLinieAltid(Fil, Sprog, 20231, DateNumToStr(start, sep, true), "");
  AddBelobFeltLinieAltid(Fil, Sprog, 20232, DateNumToStr(slut, sep, true), "");
  HiPrint->AddSection(sk_Body, "LineAfsnitsBundstreg", {" "});
  HiPrint->StopBlockProtect();
}

std::string TPrintForskudsSkema::BemLinje(bool arbejde, int linje) {
  const TSKundeObj* kunde = S.ZediKunde().KundeObj.get();
  if (!kunde || !kunde->BemObj) return " ";
  const std::string t = (arbejde ? kunde->BemObj->GetArbg(Person, linje) : kunde->BemObj->GetBem(Person, linje)).GetValue();
  return t.empty() ? " " : t;
}

void TPrintForskudsSkema::AddArbejdsOplysninger() {
  AddMiniLuft();
  HiPrint->StartBlockProtect();
  AddLuft();
  AddAfsnitLinie3(102, -1, 5);
  HiPrint->AddSection(sk_Body, "cArbjedsOpl3KolTop", {" "});
  const char* felter[] = {"380", "381", "382", "   "};
  for (int i = 1; i <= 4; ++i)
    HiPrint->AddSection(sk_Body, "cArbjedsOpl3Kol", {GetSkemaTekst(102 + i), BemLinje(true, i), felter[i - 1]});
  HiPrint->AddSection(sk_Body, "LineAfsnitsBundstreg", {" "});
  HiPrint->StopBlockProtect();
}

void TPrintForskudsSkema::AddBemaerkninger() {
  AddMiniLuft();
  HiPrint->StartBlockProtect();
  AddLuft();
  AddAfsnitLinie3(110, -1, -1);
  HiPrint->AddSection(sk_Body, "BemaerkningerTop", {BemLinje(false, 1)});
  for (int i = 2; i <= 4; ++i) HiPrint->AddSection(sk_Body, "Bemaerkninger", {BemLinje(false, i)});
  HiPrint->AddSection(sk_Body, "LineAfsnitsBundstreg", {" "});
  HiPrint->StopBlockProtect();
}
