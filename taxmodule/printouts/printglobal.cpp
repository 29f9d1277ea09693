// The printout base: its document, fonts, report texts and standard blocks.
#include "taxmodule/printouts/printglobal.h"

#include "base/progpaths.h"
#include "base/regini.h"
#include "base/sysregi.h"
#include "data/berparamrec.h"
#include "data/stamdata.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/results/indtastedebeloeb.h"
#include "taxmodule/printouts/stamdatatekster.h"

TBeregningOpsaetning BeregningOpsaetningAf(TKundeSession& s) {
  const TBerParamRec& b = s.BerParam();
  TBeregningOpsaetning o;
  o.FaellesMedAfdoed = b.UskiftetBo != 0;
  o.Efterlevende = b.EfterlevendePerson;
  o.SummerPersoner = b.Sambeskattet != 0;
  o.BoPerioder = b.SkiftetBo != 0;
  o.Afdoed = b.AfdoedPerson;
  o.BegraensetPligt = b.BegrSkattepligt != 0;
  return o;
}

TFontDesc TimesNewRoman(int size, uint8_t style) {
  TFontDesc f;
  f.Name = "Times New Roman";
  f.SetSize(size);
  f.Style = style;
  return f;
}

TPrintGlobal::TPrintGlobal(TKundeSession& s, const TPrintFormats& formats, TProgPrint* progPrint)
    : HiPrint(std::make_unique<THiPrintNT>()),
      TekstMappe(ProgramFolder()),
      Formats(formats),
      BeregningOpsaetning(BeregningOpsaetningAf(s)),
      S(s) {
  Fonts = {TimesNewRoman(12, TFontDesc::fsBold | TFontDesc::fsUnderline), TimesNewRoman(10, TFontDesc::fsBold),
           TimesNewRoman(10, 0), TimesNewRoman(8, 0)};
  HiPrint->ProgPrint = progPrint;
  // The print selection writes the choice; the old settings file is the fallback.
  UdeladNul = ReadBoolSetting(0, "", 1, "Print", "Nulbelob", GetWinDir() + GetDefaultIniName(), "Print", "Nulbelob",
                              false, true);
  Kontrolsum = [this](int kode, int32_t vaelger, int person, int kolonne) {
    return IndtastetTotal(S, kode, vaelger, person, kolonne);
  };
}

TPrintGlobal::~TPrintGlobal() = default;

const TStamdataRec& TPrintGlobal::Stamdata() { return S.StamData().Rec; }

const TFontDesc& TPrintGlobal::GetFont(int index) const {
  if (index < 0 || index > 3) throw ERangeError("Skrifttype uden for 0..3: " + std::to_string(index));
  return Fonts[index];
}

void TPrintGlobal::LoadResultater(const TKundeBeregning& b) {
  for (int kolonne = 1; kolonne <= 2; ++kolonne)
    for (int r = 1; r <= 3; ++r) Resultater[kolonne - 1][r - 1] = b.GemtResultat(kolonne, r);
}

const Summer& TPrintGlobal::GetResultat(int kolonne, int record) const {
  if (kolonne < 1 || kolonne > 2 || record < 1 || record > 3)
    throw ERangeError("Resultat uden for kolonne 1..2 og post 1..3");
  return Resultater[kolonne - 1][record - 1];
}

void TPrintGlobal::OpenRapportTekstFil(const std::string& name, uint8_t language, TKtoTekstfil& textFile) {
  textFile.OpenRapport(RapportTekstFilNavn(TekstMappe, name, language));
}

std::string TPrintGlobal::GetKontoTekst(const std::string& fileName, uint8_t language, int32_t textNo) {
  OpenRapportTekstFil(fileName, language, KontoTekstFil);
  return KontoTekstFil.Tekst(textNo);
}

std::string TPrintGlobal::GetBasisTekst(uint8_t language, int32_t textNo) {
  OpenRapportTekstFil("basis", language, BasisTekstFil);
  return BasisTekstFil.Tekst(textNo);
}

std::string TPrintGlobal::GetLandeTekst(int32_t countryNo) {
  OpenRapportTekstFil("lande", Sprog, LandeTekstFil);
  // A number outside a byte names no country, never another one.
  if (countryNo < 0 || countryNo > 255) return KontoTekstFejlLinje(countryNo);
  return LandeTekstFil.Tekst(countryNo);
}

void TPrintGlobal::AddSideOverskrift(const std::string& fileName, int32_t textNo, bool begge) {
  AddSideOverskrift(fileName, textNo, PersonNavne(begge));
}

// The basis text that joins a couple's names.
constexpr int32_t cBasisOg = 96;

std::string TPrintGlobal::PersonNavne(bool begge) {
  const uint8_t p = Person == 2 ? 2 : 1;
  std::string navne = GetPersonNavn(Stamdata(), p);
  const uint8_t civil = Stamdata().CivilSt;
  if (begge && (civil == 1 || civil == 3))
    navne += " " + GetBasisTekst(Sprog, cBasisOg) + " " + GetPersonNavn(Stamdata(), 3 - p);
  return navne;
}

void TPrintGlobal::AddSideOverskrift(const std::string& fileName, int32_t textNo, const std::string& underTitel) {
  const std::string titel = GetKontoTekst(fileName, Sprog, textNo);
  HiPrint->AddBlankSection(sk_Body, 0.3);
  HiPrint->AddSection(sk_Body, "SideOverskrift", {titel, " "});
  HiPrint->AddBlankSection(sk_Body, 0.3);
  HiPrint->AddHeadingBlankSection(ot_Printer, 1, 0.3);
  HiPrint->AddHeadingSection(ot_Printer, 2, "SideOverskrift", {titel, " "});
  // A printout without the address style (the estate's own forms) keeps its title alone.
  if (!underTitel.empty() && HiPrint->FindSectionDef("LineAdresse"))
    HiPrint->AddHeadingSection(ot_Printer, 2, "LineAdresse", {underTitel});
  HiPrint->AddHeadingBlankSection(ot_Printer, 3, 0.3);
}

void TPrintGlobal::AddLuft() { HiPrint->AddBlankSection(sk_Body, 0.2); }
void TPrintGlobal::AddLilleLuft() { HiPrint->AddBlankSection(sk_Body, 0.02); }
void TPrintGlobal::AddMiniLuft() { HiPrint->AddBlankSection(sk_Body, 0.01); }

void TPrintGlobal::NySide() {
  HiPrint->AddBlankSection(sk_Body, 0);
  HiPrint->NewPage();
}

void TPrintGlobal::AddAfsnitOverskrift(const std::string& text) {
  HiPrint->AddSection(sk_Body, "cAfsnitOvrTekstRbXxFelt", {text});
}

void TPrintGlobal::AddAdresse() {
  const TStamdataRec& st = Stamdata();
  HiPrint->StartBlockProtect();
  HiPrint->AddSection(sk_Body, "LineAdresse", {GetPersonNavn(st, Person)});
  for (auto adresse : kPersonAdresser)
    if (std::string a = adresse(st, Person); !a.empty()) HiPrint->AddSection(sk_Body, "LineAdresse", {a});
  HiPrint->AddSection(sk_Body, "LineAdresse", {GetPersonPostNrBy(st, Person)});
  HiPrint->StopBlockProtect();
}

void TPrintGlobal::UnderskriftStart(const std::string& overskrift) {
  HiPrint->StartBlockProtect();
  AddLuft();
  if (!overskrift.empty()) AddAfsnitOverskrift(overskrift + ":");
}

void TPrintGlobal::AddUnderskrift(const std::string&, uint8_t language, const std::string& overskrift,
                                  uint8_t fodTekstNo) {
  UnderskriftStart(overskrift);
  HiPrint->AddSection(sk_Body, "UnderskriftSektionTop",
                      {GetBasisTekst(language, 7) + ":", GetBasisTekst(language, 10) + ":", GetBasisTekst(language, 11)});
  HiPrint->AddSection(sk_Body, "UnderskriftSektionMid", {" ", "", GetBasisTekst(language, 12)});
  HiPrint->AddSection(sk_Body, "cDatoUnderskriftTlf", {" ", "", GetPersonTelefon(Stamdata(), Person)});
  HiPrint->AddSection(sk_Body, "UnderskriftSektionBund", {" "});
  HiPrint->AddSection(sk_Body, "UnderskriftSektionFod", {GetBasisTekst(language, fodTekstNo)});
  HiPrint->StopBlockProtect();
}

void TPrintGlobal::AddUnderskriftMed4Kol(const std::string&, uint8_t language, const std::string& overskrift,
                                         uint8_t fodTekstNo) {
  UnderskriftStart(overskrift);
  HiPrint->AddSection(sk_Body, "UnderskriftSektionTopMed4Kol",
                      {GetBasisTekst(language, 7) + ":", GetBasisTekst(language, 10) + ":",
                       GetBasisTekst(language, 14) + ":", GetBasisTekst(language, 15) + ":"});
  HiPrint->AddSection(sk_Body, "DatoUnderskriftTlfogTlfArb", {" ", "", GetPersonTelefon(Stamdata(), Person), ""});
  HiPrint->AddSection(sk_Body, "UnderskriftSektionBund", {" "});
  if (fodTekstNo != 0)
    HiPrint->AddSection(sk_Body, "UnderskriftSektionFod", {GetBasisTekst(language, fodTekstNo)});
  else
    AddLuft();
  HiPrint->StopBlockProtect();
}

void TPrintGlobal::AddSumkontrol(const std::string& fileName, uint8_t language, int32_t textNo, int32_t fieldNo1,
                                 int32_t fieldNo2, const std::string& feltTekst, uint8_t kolonne, int32_t vaelger,
                                 uint8_t precision, uint8_t digits) {
  // The entered totals already count the other person of an undivided estate.
  auto beregnSpecialFelt = [&](int32_t felt) { return Kontrolsum(felt, vaelger, Person, kolonne); };
  const std::string sum1 = FormatBelob(false, beregnSpecialFelt(fieldNo1), precision, digits);
  const std::string sum2 = FormatBelob(false, beregnSpecialFelt(fieldNo2), precision, digits);
  HiPrint->StartBlockProtect();
  AddLuft();
  HiPrint->AddSection(sk_Body, "SumkontrolTop",
                      {" ", GetBasisTekst(language, 8), GetBasisTekst(language, 9), GetBasisTekst(language, 5)});
  HiPrint->AddSection(sk_Body, "Sumkontrol", {GetKontoTekst(fileName, language, textNo), sum1, sum2, feltTekst});
  HiPrint->StopBlockProtect();
}

void TPrintGlobal::EndPrintout() {
  HiPrint->StartBlockProtect();
  HiPrint->AddBlankSection(sk_Body, 0.01);
  HiPrint->StopBlockProtect();
  KontoTekstFil.Close();
  BasisTekstFil.Close();
  LandeTekstFil.Close();
}
