// The income specification of a person and the deceased spouse.
#include "taxmodule/printouts/forms/printhlpskema.h"

#include "taxmodule/printouts/resultatadapter.h"
#include "taxmodule/printouts/stamdatatekster.h"

namespace {

constexpr const char* cFil = "04018";
// Pseudo fields: the total of the return, the own amount, the spouse's amount.
constexpr int32_t cSamlet = 20001, cEgen = 20003, cAegtefaelle = 20004;

}  // namespace

const std::vector<TPrintHlpSkema::TAfsnit>& TPrintHlpSkema::Afsnit() {
  using K = TKilde;
  auto f = [](const char* rubrik, int32_t nr, const char* felt, uint8_t regel = 0) {
    return TLinje{rubrik, nr, nr, K::Felt, felt, 0, regel};
  };
  static const std::vector<TAfsnit> a = {
      {101,
       {f("11", 202, "0202"), TLinje{"  ", -1, 9202, K::Felt, "1202", 0, 2}, f("12", 210, "0210"),
        f("13", 260, "0260", 2), f("14", 243, "0243"), f("15", 207, "0207")}},
      {102,
       {f("16", 204, "5304"), f("17", 229, "0229"), f("18", 256, "0256"), f("19", 212, "0212"), f("20", 250, "0250"),
        f("  ", 253, "0253", 2)}},
      {103, {f("21", 416, "0416"), f("22", 433, "0433"), f("23", 477, "0477"), f("29", 425, "0425")}},
      {104,
       {f("31", 233, "0233"), f("33", 249, "0249"), f("34", 247, "0247"), f("35", 217, "0217"), f("36", 254, "0254"),
        f("37", 218, "0218"), f("38", 239, "0239"), f("39", 214, "0214")}},
      {105, {f("41", 483, "0483"), f("42", 481, "0481"), f("43", 489, "0489"), f("44", 485, "0485")}},
      {106,
       {f("51", 417, "0417"), f("52", 439, "0439"), f("53", 449, "0449"),
        TLinje{"54", 419, 419, K::VirkBlok, nullptr, 169, 0}, f("55", 412, "0412"), f("56", 411, "0411"),
        f("57", 472, "0472")}},
      {107,
       {f("61", 501, "0501"), f("62", 505, "0505"), TLinje{"63", 509, 509, K::VirkBlok, nullptr, 92, 0},
        f("64", 310, "0310"), f("65", 316, "0316")}},
      {108, {f("66", 502, "0502"), f("67", 312, "0312")}},
      {113,
       {TLinje{"111", 221, 221, K::Resultat, nullptr, 83, 0}, TLinje{"112", 435, 435, K::Resultat, nullptr, 84, 0},
        f("113", 473, "0473"), f("114", 237, "0237"), f("115", 246, "0246"), f("116", 213, "0213"),
        f("117", 488, "0488"), f("118", 438, "0438")}},
      {115, {f("142", 440, "0440"), f("143", 445, "0445"), f("144", 230, "1230")}},
      {116, {f("148", 432, "0432"), f("149", 434, "0434"), f("150", 280, "0280"), f("151", 275, "0275")}},
      {122,
       {f("  ", 717, "0717", 2), f("  ", 741, "0741", 2), f("  ", 743, "0743", 2), f("  ", 720, "0720", 2),
        f("  ", 450, "0450", 2), f("  ", 453, "0453", 2), f("  ", 519, "0519", 2)}},
  };
  return a;
}

std::string TPrintHlpSkema::GetTekst(int32_t textNo) {
  return textNo <= 70 ? GetBasisTekst(Sprog, textNo) : GetKontoTekst(cFil, Sprog, textNo);
}

void TPrintHlpSkema::AddAfsnitOverskrift(int32_t titelNo) {
  HiPrint->AddSection(sk_Body, "AfsnitOverskriftTekst",
                      {GetTekst(titelNo), GetTekst(3), GetTekst(24), GetTekst(25), GetTekst(26), GetTekst(5)});
}

void TPrintHlpSkema::AddLinie(const std::string& fileName, uint8_t language, int32_t textNo, const std::string& rubrik,
                              const std::string& aegtefaelle, const std::string& egen, const std::string& samlet,
                              int32_t feltNo, uint8_t rule) {
  bool print = false;
  CheckPrintRule(samlet, print, rule);
  if (!print) return;
  HiPrint->AddSection(sk_Body, "Line3BelobFelt",
                      {GetKontoTekst(fileName, language, textNo), rubrik, aegtefaelle, egen, samlet,
                       feltNo < 0 ? "" : std::to_string(feltNo)});
}

void TPrintHlpSkema::AddHoved() {
  const TStamdataRec& st = Stamdata();
  HiPrint->StartBlockProtect();
  AddLuft();
  HiPrint->AddSection(sk_Body, "LineTekst", {GetTekst(150)});
  AddLuft();
  KommuneTekst = GetKommuneNavn(Person);
  // A names line beyond the heading's CPR numbers: the specification is handed to the survivor
  // with the estate's papers, and every other printout's first page names whose it is; a CPR
  // number alone leaves the reader to look it up.
  HiPrint->AddSection(sk_Body, "LineTekst", {PersonNavne(true)});
  HiPrint->AddSection(sk_Body, "LineKommune", {GetTekst(1) + ":", KommuneTekst});
  HiPrint->AddSection(sk_Body, "LineBoxK2", {"", GetTekst(2) + ":", GetPersonCprNr(st, Person)});
  if (st.CivilSt == 1)
    HiPrint->AddSection(sk_Body, "LineBoxK2", {"", GetTekst(20) + ":", GetPersonCprNr(st, 3 - Person)});
  HiPrint->AddSection(sk_Body, "LineBoxBundstreg", {" "});
  HiPrint->StopBlockProtect();
}

std::string TPrintHlpSkema::Beloeb(const TLinje& l, int32_t pseudoFelt, uint8_t person) const {
  switch (l.Kilde) {
    case TKilde::Resultat:
      return FormatParBelob(pseudoFelt, Resultat[l.Nr].V, person, 1, 12, 0, false);
    case TKilde::VirkBlok:
      return FormatMatrixBelob(pseudoFelt, VirkBeloebBlok(S, l.Nr), person, 1, 12, 0, false);
    case TKilde::Felt:
    default:
      return FormatMatrixBelob(pseudoFelt, S.Kunde().RecInd.Belob(l.Felt), person, 1, 12, 0, false);
  }
}

void TPrintHlpSkema::AddAfsnit(const TAfsnit& afsnit) {
  struct TBeloeb {
    std::string Aegtefaelle, Egen, Samlet;
  };
  std::vector<TBeloeb> beloeb;
  bool noget = false;
  for (const TLinje& l : afsnit.Linjer) {
    TBeloeb b{Beloeb(l, cAegtefaelle, static_cast<uint8_t>(3 - Person)), Beloeb(l, cEgen, Person),
              Beloeb(l, cSamlet, Person)};
    for (const std::string* t : {&b.Aegtefaelle, &b.Egen, &b.Samlet}) CheckPrintRule(*t, noget, 2);
    beloeb.push_back(b);
  }
  if (!noget) return;
  HiPrint->StartBlockProtect();
  AddLuft();
  AddAfsnitOverskrift(afsnit.Titel);
  for (std::size_t i = 0; i < afsnit.Linjer.size(); ++i) {
    const TLinje& l = afsnit.Linjer[i];
    AddLinie(cFil, Sprog, l.TextNo, l.Rubrik, beloeb[i].Aegtefaelle, beloeb[i].Egen, beloeb[i].Samlet, l.FeltNo,
             l.Regel);
  }
  HiPrint->AddSection(sk_Body, "LineAfsnitsBundstreg", {" "});
  HiPrint->StopBlockProtect();
}

void TPrintHlpSkema::Print(uint8_t language) {
  Sprog = language;
  if (Beregning) LoadResultater(*Beregning);
  Resultat = GetResultat(1, 1);
  if (AddHeaderFooterSections) AddHeaderFooterSections(*HiPrint, language);
  DefineSideOverskrift();
  DefineSektioner();
  AddSideOverskrift(cFil, 100);
  AddHoved();
  for (const TAfsnit& a : Afsnit()) AddAfsnit(a);
  EndPrintout();
}
