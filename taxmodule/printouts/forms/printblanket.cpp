// The common frame of the tax form printouts.
#include "taxmodule/printouts/forms/printblanket.h"

#include "data/helaar.h"
#include "taxmodule/printouts/stamdatatekster.h"

TPrintBlanket::TPrintBlanket(TKundeSession& s, const TPrintFormats& formats, std::string formFil,
                             TProgPrint* progPrint)
    : TPrintGlobal(s, formats, progPrint), Fil(std::move(formFil)) {}

std::string TPrintBlanket::GetTekst(int32_t nummer) {
  return nummer <= 70 ? GetBasisTekst(Sprog, nummer) : GetKontoTekst(Fil, Sprog, nummer);
}

void TPrintBlanket::Begynd(uint8_t sprog) {
  Sprog = sprog;
  if (AddHeaderFooterSections) AddHeaderFooterSections(*HiPrint, sprog);
  DefineSideOverskrift();
  DefineSektioner();
  AddSideOverskrift(Fil, 100);
}

void TPrintBlanket::AddAfsnitOverskrift(const std::string& overskrift) {
  HiPrint->AddSection(sk_Body, "cAfsnitOvrTekstRbXxFelt",
                      {overskrift, GetBasisTekst(Sprog, 3), GetBasisTekst(Sprog, 4), GetBasisTekst(Sprog, 5)});
}

void TPrintBlanket::AddPersonBoks() {
  const TStamdataRec& st = Stamdata();
  HiPrint->StartBlockProtect();
  AddLuft();
  Tekst = GetKommuneNavn(Person);
  HiPrint->AddSection(sk_Body, "LineKommune", {GetTekst(1) + ":", Tekst});
  HiPrint->AddSection(sk_Body, "LineBoxK2", {"", GetTekst(2) + ":", GetPersonCprNr(st, Person)});
  if (st.CivilSt == 1) HiPrint->AddSection(sk_Body, "LineBoxK2", {"", GetTekst(20) + ":", GetPersonCprNr(st, 3 - Person)});
  HiPrint->AddSection(sk_Body, "LineBoxBundstreg", {" "});
  HiPrint->StopBlockProtect();
}

void TPrintBlanket::AddLinje(const TRubrik& l) {
  const auto regel = static_cast<uint8_t>(l.Linjetest);
  if (l.Flet.empty()) {
    if (l.Linjetest == cIngen) AddRubrikTekstLinie(Fil, Sprog, l.Tekst, l.Rubrik, l.Vaerdi, l.Felt);
    else AddRubrikLinie(Fil, Sprog, l.Tekst, l.Rubrik, l.Vaerdi, l.Felt, regel);
  } else if (l.Linjetest == cIngen) {
    AddRubrikTekstLinieFlet(Fil, Sprog, l.Tekst, l.Rubrik, l.Vaerdi, l.Felt, l.Flet);
  } else {
    AddRubrikLinieFlet(Fil, Sprog, l.Tekst, l.Rubrik, l.Vaerdi, l.Felt, regel, l.Flet);
  }
}

void TPrintBlanket::AddAfsnit(int32_t nr, const std::vector<TRubrik>& linjer, bool indhold,
                              const std::vector<std::string>& hoved) {
  for (const TRubrik& l : linjer)
    if (l.Afsnitstest != cIngen) CheckPrintRule(l.Vaerdi, indhold, static_cast<uint8_t>(l.Afsnitstest));
  if (!indhold) return;
  HiPrint->StartBlockProtect();
  AddLuft();
  if (hoved.empty()) {
    if (nr != 0) AddAfsnitOverskrift(GetTekst(nr) + ":");
  } else {
    HiPrint->AddSection(sk_Body, "cAfsnitOvrTekstRbXxFelt", hoved);
  }
  for (const TRubrik& l : linjer) AddLinje(l);
  HiPrint->AddSection(sk_Body, "LineAfsnitsBundstreg", {" "});
  HiPrint->StopBlockProtect();
}

void TPrintBlanket::UdskrivEjendomme(uint8_t sprog, TEjendomRec& ejendom, const std::function<bool(int)>& medtag,
                                     const std::function<void()>& udskriv) {
  Sprog = sprog;
  if (AddHeaderFooterSections) AddHeaderFooterSections(*HiPrint, sprog);
  DefineSideOverskrift();
  DefineSektioner();
  bool har = false;
  const int antal = GetEjendomCount(S, har);
  bool foerste = true;
  for (int n = 1; n <= antal; ++n) {
    GetEjendomRecord(S, n, ejendom);
    if (!medtag(n)) continue;
    if (foerste) AddSideOverskrift(Fil, 100);
    else NySide();
    foerste = false;
    udskriv();
  }
  EndPrintout();
}
