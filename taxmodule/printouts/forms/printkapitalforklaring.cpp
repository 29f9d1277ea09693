// The capital explanation printout.
#include "taxmodule/printouts/forms/printkapitalforklaring.h"

#include "data/kunderec.h"
#include "taxmodule/printouts/stamdatatekster.h"

namespace {

constexpr const char* cFil = "04037";
constexpr int32_t cFeltKolonne1 = 20075, cFeltKolonne2 = 20077;

// The text number of a field's line: 21000 + its four-digit code.
int32_t LinjeNr(const char* felt) { return 21000 + std::stoi(felt); }

}  // namespace

std::string TPrintKapitalForklaring::GetTekst(int32_t textNo) {
  return textNo <= 70 ? GetBasisTekst(Sprog, textNo) : GetKontoTekst(cFil, Sprog, textNo);
}

const TFeltCelle& TPrintKapitalForklaring::Felt(const char* nr) { return S.Kunde().RecInd.Belob(nr); }

std::string TPrintKapitalForklaring::Kolonne(const char* nr, uint8_t kolonne) {
  return FormatMatrixBelob(kolonne == 1 ? cFeltKolonne1 : cFeltKolonne2, Felt(nr), Person, kolonne, 12, 0, false);
}

void TPrintKapitalForklaring::PersonBlok() {
  const TStamdataRec& st = Stamdata();
  AddMiniLuft();
  HiPrint->StartBlockProtect();
  HiPrint->AddSection(sk_Body, "LineBoxK2", {"", GetTekst(2) + ":", GetPersonCprNr(st, Person)});
  if (st.CivilSt == 1) HiPrint->AddSection(sk_Body, "LineBoxK2", {"", GetTekst(20) + ":", GetPersonCprNr(st, 3 - Person)});
  HiPrint->AddSection(sk_Body, "LineBoxBundstreg", {" "});
  HiPrint->StopBlockProtect();
  HiPrint->AddSection(sk_Body, "LineTekst", {GetPersonNavn(st, Person)});
}

void TPrintKapitalForklaring::Print(uint8_t language) {
  Sprog = language;
  if (AddHeaderFooterSections) AddHeaderFooterSections(*HiPrint, language);
  DefineSideOverskrift();
  DefineSektioner();
  AddSideOverskrift(cFil, 100);
  PersonBlok();

  struct TLinje {
    const char* Felt;
    std::string A1, A2;
    uint8_t Regel;
    bool Fed;
  };
  // One section: its heading cells and lines; with Betinget it is added only when one of its
  // amounts passes its rule.
  auto afsnit = [&](std::vector<std::string> overskrift, const std::vector<TLinje>& linjer, bool betinget) {
    if (betinget) {
      bool print = false;
      for (const TLinje& l : linjer)
        for (const std::string* a : {&l.A1, &l.A2})
          if (!a->empty()) CheckPrintRule(*a, print, l.Regel);
      if (!print) return;
    }
    AddMiniLuft();
    HiPrint->StartBlockProtect();
    AddLuft();
    HiPrint->AddSection(sk_Body, "cAfsnitOvr2TalKolonner", overskrift);
    for (const TLinje& l : linjer) Add2TalLinie(cFil, Sprog, LinjeNr(l.Felt), l.A1, l.A2, l.Regel, l.Fed);
    HiPrint->AddSection(sk_Body, "LineAfsnitsBundstreg", {" "});
    HiPrint->StopBlockProtect();
  };
  auto begge = [&](const char* f, uint8_t regel, bool fed = false) {
    return TLinje{f, Kolonne(f, 1), Kolonne(f, 2), regel, fed};
  };
  auto kun1 = [&](const char* f) { return TLinje{f, Kolonne(f, 1), "", 0, false}; };
  auto kun2 = [&](const char* f) { return TLinje{f, "", Kolonne(f, 2), 0, false}; };

  HiPrint->StartBlockProtect();
  AddLuft();
  HiPrint->AddSection(sk_Body, "OverskriftCenterGraa", {GetTekst(101), ""});
  std::vector<TLinje> formue;
  for (const char* f : {"0101", "0102", "0103", "0104", "0105", "0106", "0107", "0108"}) formue.push_back(begge(f, 0));
  formue.push_back(begge("0121", 1, true));
  afsnit({" ", GetTekst(150), GetTekst(151)}, formue, false);
  HiPrint->StopBlockProtect();

  HiPrint->StartBlockProtect();
  AddLuft();
  HiPrint->AddSection(sk_Body, "OverskriftCenterGraa", {GetTekst(102), ""});
  // Opening net wealth: a positive amount in column 1 stands first, else column 2 second.
  const bool primo1 = Felt("0001").GetBel(Person, 1) > 0;
  afsnit({"", GetTekst(152), GetTekst(153)},
         {TLinje{"0001", primo1 ? Kolonne("0001", 1) : "", primo1 ? "" : Kolonne("0001", 2), 1, true}}, false);
  afsnit({GetTekst(162) + ":", "", GetTekst(155)}, {kun2("0011"), kun2("0012"), kun2("0013")}, true);
  afsnit({GetTekst(163) + ":", GetTekst(154), ""}, {kun1("0021"), kun1("0024"), kun1("0022"), kun1("0023")}, true);
  afsnit({GetTekst(164) + ":", GetTekst(154), GetTekst(155)}, {begge("0031", 0), begge("0032", 0), begge("0033", 0)},
         true);
  afsnit({GetTekst(165) + ":", GetTekst(154), ""}, {kun1("0041"), kun1("0042"), kun1("0043")}, true);
  const bool ultimo2 = Felt("0051").GetBel(Person, 2) > 0;
  afsnit({"", GetTekst(153), GetTekst(152)},
         {TLinje{"0051", ultimo2 ? "" : Kolonne("0051", 1), ultimo2 ? Kolonne("0051", 2) : "", 1, true}}, false);
  afsnit({"", GetTekst(156), GetTekst(157)}, {TLinje{"0071", Kolonne("0071", 1), Kolonne("0071", 1), 1, true}}, false);
  HiPrint->StopBlockProtect();

  HiPrint->StartBlockProtect();
  AddLuft();
  HiPrint->StopBlockProtect();
  EndPrintout();
}
