#include "taxmodule/printouts/forms/printbilag.h"

#include "base/tpstring.h"

void TPrintBilag::Bilag(uint8_t language, uint8_t fodTekst, int32_t kontrolFelt, const std::function<void()>& afsnit) {
  Begynd(language);
  AddPersonBoks();
  AddAdresse();
  afsnit();
  AddUnderskrift(Fil, Sprog, "", fodTekst);
  AddSumkontrol(Fil, Sprog, 9, kontrolFelt, 20091, "009", 1, -1, 12, 0);
  EndPrintout();
}

std::string TPrintBilag::Beloeb(const char* felt) const {
  return FormatMatrixBelob(20001, S.Kunde().RecInd.Belob(felt), Person, 1, 12, 0, false);
}

// ---- Losses carried forward ----

void TPrintTabUnder::Print(uint8_t language) {
  Bilag(language, 29, 20096, [this] {
    AddAfsnit101();
    AddAfsnit103();
    AddAfsnit102();
  });
}

void TPrintTabUnder::AddAfsnit101() {
  TKundeRec& k = S.Kunde();
  auto flag = [&](const char* felt, int person) { return k.RecInd.Belob(felt).GetBel(person, 1) != 0; };
  // A line shows its amount when the loss is the person's own, or the deceased spouse's in a
  // return that carries both; else it prints with an empty amount.
  auto linje = [&](int32_t tekst, const char* rubrik, const char* flagFelt, const std::string& a) {
    const bool vis = flag(flagFelt, Person) || (flag(flagFelt, 3 - Person) && BeregningOpsaetning.FaellesMedAfdoed);
    return TRubrik{tekst, rubrik, std::to_string(tekst), vis ? a : "", cIngen, vis ? 1 : 0};
  };
  const std::string a892 = Beloeb("0892"), a893 = Beloeb("0893");
  bool indhold = false;
  CheckPrintRule(a892, indhold, 0);
  CheckPrintRule(a893, indhold, 0);
  AddAfsnit(101, {linje(892, "84", "2892", a892), linje(893, "85", "2893", a893)}, indhold);
}

void TPrintTabUnder::AddAfsnit103() {
  static constexpr const char* kBeloeb[] = {"9000", "9010", "9020"};
  static constexpr const char* kNavn[] = {"9003", "9013", "9023"};
  std::string beloeb[3], navn[3];
  bool indhold = false;
  for (int i = 0; i < 3; ++i) {
    beloeb[i] = Beloeb(kBeloeb[i]);
    navn[i] = TrimBlanks(S.Kunde().RecInd.Tekst(kNavn[i]).Value[Person - 1].Get());
    if (navn[i].empty()) navn[i] = ".......................";
    CheckPrintRule(beloeb[i], indhold, 0);
  }
  if (!indhold) return;
  HiPrint->StartBlockProtect();
  AddLuft();
  AddAfsnitOverskrift(GetTekst(103) + ":");
  for (int i = 0; i < 3; ++i)
    HiPrint->AddSection(sk_Body, "LineRkBelobFelt",
                        {GetTekst(9000) + " " + navn[i] + GetTekst(9004), "90", beloeb[i], "   "});
  HiPrint->AddSection(sk_Body, "LineAfsnitsBundstreg", {" "});
  HiPrint->StopBlockProtect();
}

void TPrintTabUnder::AddAfsnit102() {
  AddAfsnit(102, {Linje(1017, "88", "884", Beloeb("1017"), 0)});
}

// ---- Artists' income equalisation ----

void TPrintUdlignOrdn::Print(uint8_t language) {
  Bilag(language, 13, 20090, [this] { AddAfsnit124(); });
}

void TPrintUdlignOrdn::AddAfsnit124() {
  // Lines 220 and 208 print the amounts of fields 1220 and 1208.
  struct TL {
    int32_t Tekst;
    const char* Rubrik;
    const char* Blok;
  };
  static constexpr TL kLinjer[] = {{424, "156", "0424"}, {220, "157", "1220"}, {422, "158", "0422"}, {208, "159", "1208"}};
  std::vector<TRubrik> linjer;
  for (const TL& l : kLinjer)
    linjer.push_back(Linje(l.Tekst, l.Rubrik, std::to_string(l.Tekst), Beloeb(l.Blok), 0));
  AddAfsnit(124, linjer);
}
