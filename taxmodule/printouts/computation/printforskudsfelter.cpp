// The preliminary assessment's twelve field sections: the income, deduction and business
// amounts of the person's return with their totals.
#include <initializer_list>

#include "data/kunderec.h"
#include "taxmodule/printouts/computation/printforskudsopgoerelse.h"

namespace {

constexpr const char* cFoOpg = "FoOpg";
constexpr int32_t cEgen = 20003;
const std::vector<std::string> cStregK1 = {"", "", " "};
const std::vector<std::string> cStregMidt = {"", " ", ""};

}  // namespace

void TPrintForskudsOpgoerelse::AddFeltAfsnit1() {
  auto f = [&](const char* nr, int32_t tekst = 0, bool negate = false) {
    return TLinje{tekst ? tekst : std::stoi(nr), F(nr, negate), 2, 1, 2};
  };
  auto fn = [&](const char* nr) { return f(nr, 0, true); };
  const std::vector<TLinje> linjer = {
      f("5201"), f("5207"), f("5210"), f("5311"), f("7243"), f("7260"), f("7256"), f("0302"), f("0303"),
      f("6204"), f("7204"), f("1025"), f("2304", 304), f("0305"), f("0306"), f("0309"), f("0212"), f("0315"),
      f("0216"), f("0317"), {223, V(239, false), 2, 1, 2}, {225, V(240, false), 2, 1, 2}, f("0228"), f("0229"),
      f("0250"), f("0253"), f("0355"), f("0356"), f("0530"), f("0533"), f("0215"), f("0235"), f("5473"),
      fn("0416"), fn("0433"), fn("0477"), fn("0425"), fn("0426"), {10052, V(95, true, true), 2, 1, 2},
      {10053, V(96, true, true), 2, 1, 2}, fn("0835"), fn("0422"), f("1208", 208), {18915, H(62, cEgen), 2, 1, 2},
      f("5281"), f("0283"), f("5287"), f("0290"), f("5294"), f("0293"), f("5299"), f("0295"), f("0267"),
      f("5272"), f("0274"), f("5271"), f("5282"), f("5286"), f("5288"),
  };
  HiPrint->StartBlockProtect();
  HiPrint->AddSection(sk_Body, "OverskriftCenterGraa", {GetKontoTekst(cFoOpg, Sprog, 105), ""});
  AddLuft();
  AddLinjer(linjer);
  AddLinjerMedTotal(linjer, cStregK1, 13052, R(13052));
  HiPrint->StopBlockProtect();
}

void TPrintForskudsOpgoerelse::AddFeltAfsnit2() {
  auto f = [&](const char* nr, bool negate = false) { return TLinje{std::stoi(nr), F(nr, negate), 2, 1, 2}; };
  const std::vector<TLinje> linjer = {
      f("0233"), f("0239"), f("0218"), f("0247"), f("0249"), f("0217"), f("0214"), f("0254"),
      f("0483", true), f("0481", true), f("0489", true), f("0485", true), f("0835"), {18916, H(63), 2, 1, 2},
      f("0285"), f("0298"), {13061, R(13061, true), 2, 1, 2}, {12078, P(PersonSummer.Felt12078), 2, 1, 2},
  };
  HiPrint->StartBlockProtect();
  AddLuft();
  AddLinjer(linjer);
  // Item 74 as it stands: the total need not be the sum of lines under the couple rule.
  AddLinjerMedTotal(linjer, cStregMidt, 18927, FormatBelob(false, HelaarTal1[74].V[Person - 1], 12, 0));
  HiPrint->StopBlockProtect();
}

void TPrintForskudsOpgoerelse::AddFeltAfsnit3() {
  const bool begr = Stamdata().FBegrSkpl != 0;
  auto f = [&](const char* nr, int32_t tekst = 0) { return TLinje{tekst ? tekst : std::stoi(nr), F(nr, true), 2, 1, 2}; };
  const std::vector<TLinje> linjer = {
      f("0417"), {10109, V(128, false, true), 2, 1, 2}, f("0439"), f("0419"), f("0449"), f("0411"),
      f("0412", begr ? 2412 : 412), f("0472"), f("0438"), f("0414"), f("0413"), f("0495"), f("0496"), f("0493"),
      f("0427"), f("0450"), f("0453"), f("0595"), {2490, V(144, false, true), 2, 1, 2},
      {490, V(145, false, true), 2, 1, 2},
  };
  HiPrint->StartBlockProtect();
  AddLuft();
  AddLinjer(linjer);
  AddLinjerMedTotal(linjer, cStregMidt, 13054, R(13054, true));
  AddStreg("LineBelobTopstregK2", cStregMidt);
  HiPrint->StopBlockProtect();
}

void TPrintForskudsOpgoerelse::AddFeltAfsnit4() {
  HiPrint->StartBlockProtect();
  AddLuft();
  AddLinjer({{18919, H(66, cEgen), 1, 2, 1},
             {13058, R(13058, true), 1, 2, 1},
             {13112, R(13112), 2, 2, 2},
             {454, F("0454", true), 1, 2, 1},
             {10070, V(107, true), 2, 2, 2}});
  AddStreg("LineBelobTopstregK2", cStregK1);
  AddLinjer({{13097, R(13097), 1, 2, 1}, {13231, R(13231), 2, 2, 2}, {13111, R(13111), 1, 2, 1}});
  AddStreg("LineBelobTopstregK2", cStregK1);
  AddLinjer({{18959, H(106), 1, 2, 1}});
  AddLuft();
  HiPrint->StopBlockProtect();
}

void TPrintForskudsOpgoerelse::AddFeltAfsnit5() {
  // Field 0344 is computed into the return; no field object holds it.
  const std::vector<TLinje> linjer = {{344, F("0344"), 2, 2, 2}};
  if (!Forbered(linjer)) return;
  HiPrint->StartBlockProtect();
  AddLinjer(linjer);
  HiPrint->StopBlockProtect();
}

void TPrintForskudsOpgoerelse::AddAktieAfsnit(const TAktieGruppe& gruppe) {
  std::vector<TLinje> linjer;
  for (const TAktieLinje& l : gruppe.Linjer)
    linjer.push_back({l.Tekst, l.Felt ? F(l.Felt, l.Negate) : V(l.Blok, true, l.Negate), 2, 1, 2});
  if (!Forbered(linjer)) return;
  HiPrint->StartBlockProtect();
  AddLuft();
  AddLinjer(linjer);
  AddStreg("LineBelobTopstregK1", cStregK1);
  AddTotal(gruppe.Total, V(gruppe.TotalBlok, true));
  HiPrint->StopBlockProtect();
}

void TPrintForskudsOpgoerelse::AddFeltAfsnit6() { AddAktieAfsnit(AktieGruppe1()); }

void TPrintForskudsOpgoerelse::AddFeltAfsnit7() { AddAktieAfsnit(AktieGruppe2()); }

void TPrintForskudsOpgoerelse::AddFeltAfsnit8() {
  HiPrint->StartBlockProtect();
  AddLuft();
  AddLinjer({{12077, P(PersonSummer.Felt12077, true), 2, 2, 2}});
  AddStreg("LineBelobTopstregK2", cStregK1);
  AddTotal(10234, P(PersonSummer.Felt10234));
  AddDobbeltstreg();
  HiPrint->StopBlockProtect();
}

void TPrintForskudsOpgoerelse::AddFeltAfsnit9() {
  const std::vector<TLinje> linjer = {{559, F("0559"), 2, 2, 2}};
  if (!Forbered(linjer)) return;
  HiPrint->StartBlockProtect();
  AddLuft();
  AddLinjer(linjer);
  HiPrint->StopBlockProtect();
}

void TPrintForskudsOpgoerelse::AddFeltAfsnit10() {
  const std::vector<TLinje> linjer = {{18935, H(82), 2, 2, 2}};
  if (!Forbered(linjer)) return;
  HiPrint->StartBlockProtect();
  AddLuft();
  AddLinjer(linjer);
  AddLuft();
  HiPrint->StopBlockProtect();
}

void TPrintForskudsOpgoerelse::AddFeltAfsnit11() {
  const std::vector<TLinje> linjer = {{18926, H(73), 2, 2, 2}, {18928, H(75), 2, 2, 2}};
  if (!Forbered(linjer)) return;
  HiPrint->StartBlockProtect();
  AddLuft();
  AddAfsnitOverskriftVenstre(GetKontoTekst(cFoOpg, Sprog, 106) + ":");
  AddLinjer(linjer);
  HiPrint->StopBlockProtect();
}

void TPrintForskudsOpgoerelse::AddFeltAfsnit12() {
  std::vector<TLinje> linjer;
  for (const char* nr : {"0360", "0353", "0361", "0342", "1341", "0365", "2003"})
    linjer.push_back({std::stoi(nr), F(nr), 2, 2, 2});
  if (!Forbered(linjer)) return;
  HiPrint->StartBlockProtect();
  AddAfsnitOverskrift(GetKontoTekst(cFoOpg, Sprog, 107) + ":");
  AddLinjer(linjer);
  HiPrint->StopBlockProtect();
}
