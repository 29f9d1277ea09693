// The net-salary printout.
#include "taxmodule/printouts/computation/printnettolon.h"

#include <vector>

#include "data/dageperiode.h"
#include "taxcalc/driver/datatest.h"
#include "taxmodule/printouts/stamdatatekster.h"

namespace {

constexpr const char* cNettoFil = "Netto";
constexpr int32_t cLysGraa = 0xC8C8C8, cMoerkGraa = 0x969696, cHvid = 0xFFFFFF;

std::string JaNej(uint8_t v) { return v != 0 ? "Ja" : "Nej"; }

}  // namespace

ENettoLonUdskrift::ENettoLonUdskrift(const std::string& aarsag)
    : Exception("Der er opstået en fejl i.f.m. udskrivning af \"nettolønsberegning\". " + aarsag) {}

std::string TNettoLon::Tekst(int32_t textNo) { return GetKontoTekst(cNettoFil, Sprog, textNo); }

std::string TNettoLon::Celle(int person, const std::string& text) const {
  return Printes[person - 1] ? text : std::string();
}

void TNettoLon::DefineSections() {
  const TFontDesc normal = TimesNewRoman(10, 0), fed = TimesNewRoman(10, TFontDesc::fsBold),
                  overskrift = TimesNewRoman(12, TFontDesc::fsBold), titel = TimesNewRoman(14, TFontDesc::fsBold),
                  understreget = TimesNewRoman(10, TFontDesc::fsBold | TFontDesc::fsUnderline);
  struct TDef {
    const char* Navn;
    std::vector<double> Bredder;
    std::vector<uint8_t> Just;
    std::vector<TFontDesc> Fonte;
    std::vector<int32_t> Top, Bund, Sider;
    std::vector<int32_t> Skygge;
    double Hoejde = 0.5;
  };
  // The text, then person 1's and person 2's column.
  const std::vector<double> tre = {13.0, 3.0, 3.0}, en = {19.0}, titelBredder = {15.0, 4.0};
  const std::vector<uint8_t> treJust = {0, 2, 2};
  // The rule over the amount columns of an emphasised line or the column headings: over the
  // printed person's column alone when one person is printed.
  const std::vector<int32_t> printede = {0, Printes[0] ? 1 : 0, Printes[1] ? 1 : 0};
  const std::vector<TDef> defs = {
      {"HeaderTekst", en, {0}, {normal}, {0}, {0}, {0}, {cHvid}},
      {"NavneLinie", en, {0}, {normal}, {0}, {0}, {0}, {cHvid}, 0.45},
      {"HeaderTekst1Sojle", en, {0}, {overskrift}, {0}, {0}, {0}, {cHvid}, 0.6},
      {"HeaderTekstMedTop1", tre, treJust, {fed}, {0, 1, 1}, {0}, {0}, {cHvid}},
      {"HeaderTekstMedTop2", tre, treJust, {fed}, printede, {0}, {0}, {cHvid}},
      {"HeaderTekstMedBund", tre, treJust, {normal}, {0}, {1}, {0}, {cHvid}, 0.1},
      {"BlanketOverskrift", titelBredder, {0, 2}, {titel, understreget}, {0}, {0}, {0}, {cHvid}, 0.8},
      {"TabelLinieUdenRamme", en, {0}, {overskrift}, {0}, {0}, {0}, {cHvid}, 0.6},
      {"TabelLinieUdenTopIPunkt", tre, treJust, {normal}, {0}, {1}, {1}, {cHvid}},
      {"TabelLinieUdenBundIPinkt", tre, treJust, {normal}, {1}, {0}, {1}, {cHvid}},
      {"TabelLinieSum", tre, treJust, {normal}, {1}, {1}, {1}, {cLysGraa, cMoerkGraa}},
      {"TabelLinie", tre, treJust, {normal}, {1}, {1}, {1}, {cHvid}},
      {"TabelLinieAarSumUdenPunkt", tre, treJust, {fed}, {0, 1, 0}, {0}, {0}, {cHvid}},
      {"TabelLinieAarSumUdenPunktSoejle3", tre, treJust, {fed}, printede, {0}, {0}, {cHvid}},
      {"TabelLinieAarSumUdenPunktSoejle2og3", tre, treJust, {fed}, {0, 1, 1}, {0}, {0}, {cHvid}},
      {"SideHeader", titelBredder, {0, 2}, {fed, normal}, {0}, {1}, {0}, {cHvid}},
  };
  for (const TDef& d : defs) {
    const auto n = static_cast<uint8_t>(d.Bredder.size());
    std::vector<bool> autoBredde(n, false);
    autoBredde[0] = true;
    HiPrint->AddSectionDef(d.Navn, n, d.Hoejde, d.Bredder, d.Just, d.Fonte, autoBredde, d.Top, d.Bund, d.Sider,
                           d.Sider);
    HiPrint->ChangeSectionDef(d.Navn, {false}, {true}, d.Skygge, {0.1}, {0.1});
  }
}

void TNettoLon::AddColumnHeadings() {
  const std::string p = GetBasisTekst(Sprog, 72) + " ";
  HiPrint->AddSection(sk_Body, BeggePrintes() ? "HeaderTekstMedTop1" : "HeaderTekstMedTop2",
                      {" ", Celle(1, p + "1"), Celle(2, p + "2")});
  KolonneOverskriftVenter = false;
}

void TNettoLon::AddHeading(const std::string& text) {
  HiPrint->AddBlankSection(sk_Body, 0.2);
  HiPrint->AddSection(sk_Body, "TabelLinieUdenRamme", {text + ":"});
  KolonneOverskriftVenter = true;
}

void TNettoLon::AddAmountLine(const std::string& text, TLinieStil stil, double amount1, double amount2) {
  if (KolonneOverskriftVenter) AddColumnHeadings();
  const char* navn = stil == TLinieStil::Fremhaevet
                         ? (BeggePrintes() ? "TabelLinieAarSumUdenPunktSoejle2og3" : "TabelLinieAarSumUdenPunktSoejle3")
                         : (SumStil ? "TabelLinieSum" : "TabelLinie");
  HiPrint->AddSection(sk_Body, navn,
                      {text, Celle(1, FormatBelob(false, amount1, 15, 0)), Celle(2, FormatBelob(false, amount2, 15, 0))});
}

void TNettoLon::AddTextLine(const std::string& text, const std::string& text1, const std::string& text2) {
  if (KolonneOverskriftVenter) AddColumnHeadings();
  HiPrint->AddSection(sk_Body, SumStil ? "TabelLinieSum" : "TabelLinie", {text, Celle(1, text1), Celle(2, text2)});
}

void TNettoLon::AddNameLine(const std::string& text) { HiPrint->AddSection(sk_Body, "NavneLinie", {text}); }

void TNettoLon::AddAdresse(int person) {
  const TStamdataRec& st = Stamdata();
  for (auto adresse : kPersonAdresser)
    if (std::string a = adresse(st, person); !a.empty()) AddNameLine(a);
  // Without a postcode the town stands alone.
  const std::string by = st.ByNavn[person - 1].Get();
  if (st.PostNr[person - 1] != 0) AddNameLine(GetPersonPostNrBy(st, person));
  else if (!by.empty()) AddNameLine(by);
  HiPrint->AddSection(sk_Body, "HeaderTekst", {GetBasisTekst(Sprog, 1) + ": " + GetKommuneNavn(static_cast<uint8_t>(person))});
}

void TNettoLon::AddNavne() {
  const TStamdataRec& st = Stamdata();
  if (BeggePrintes() && st.SammeAdresse != 0) {
    AddNameLine(GetPersonNavn(st, 1));
    AddNameLine(GetPersonNavn(st, 2));
    AddAdresse(1);
  } else {
    bool foerste = true;
    for (int p = 1; p <= 2; ++p) {
      if (!Printes[p - 1]) continue;
      if (!foerste) HiPrint->AddBlankSection(sk_Body, 0.2);
      foerste = false;
      AddNameLine(GetPersonNavn(st, p));
      AddAdresse(p);
    }
  }
  HiPrint->AddBlankSection(sk_Body, 0.3);
  HiPrint->AddSection(sk_Body, "HeaderTekst1Sojle", {Tekst(115)});
  HiPrint->AddBlankSection(sk_Body, 0.1);
}

void TNettoLon::Print(uint8_t language, const TNettoloenBlokke& blokke) {
  Sprog = language;
  Blokke = blokke;
  for (int p = 1; p <= 2; ++p) Printes[p - 1] = !IsPersonLocked(p, Stamdata());
  try {
    DefineSections();
    if (AddHeaderFooterSections) AddHeaderFooterSections(*HiPrint, language);
    const std::string titel = Tekst(100);
    HiPrint->AddSection(sk_Body, "BlanketOverskrift", {titel, ""});
    HiPrint->AddHeadingSection(ot_Printer, 0, "SideHeader", {titel, ""});
    HiPrint->AddBlankSection(sk_Body, 0.1);
    AddNavne();

    const TNettoloenBlokke::TInput(&in)[2] = Blokke.Input;
    AddHeading(Tekst(116));
    AddAmountLine(Tekst(101), TLinieStil::Normal, in[0].OensketUdbetaling, in[1].OensketUdbetaling);
    AddTextLine(Tekst(102), JaNej(in[0].AMBidrag), JaNej(in[1].AMBidrag));
    AddTextLine(Tekst(103), JaNej(in[0].Tekniker), JaNej(in[1].Tekniker));

    // Lines 106 and 108 only when a printed person has the amount.
    const double(&t1)[5] = Blokke.Tal[0].Tal;
    const double(&t2)[5] = Blokke.Tal[1].Tal;
    auto nogen = [&](int i) { return (Printes[0] && t1[i] != 0) || (Printes[1] && t2[i] != 0); };
    AddHeading(Tekst(117));
    AddAmountLine(Tekst(104), TLinieStil::Normal, t1[0], t2[0]);
    AddAmountLine(Tekst(105), TLinieStil::Normal, t1[1], t2[1]);
    if (nogen(2)) AddAmountLine(Tekst(106), TLinieStil::Normal, t1[2], t2[2]);
    AddAmountLine(Tekst(107), TLinieStil::Fremhaevet, t1[3], t2[3]);
    if (nogen(4)) AddAmountLine(Tekst(108), TLinieStil::Fremhaevet, t1[4], t2[4]);
    const TPrvdZediKundeObj& zedi = S.ZediKunde();
    if (HasEjerandelForPerson(zedi, 1, 0, 0) || HasEjerandelForPerson(zedi, 2, 0, 0))
      AddTextLine(Tekst(109), "", "");

    const TNettoloenBlokke::TResultat(&r)[2] = Blokke.Resultat;
    AddHeading(Tekst(118));
    SumStil = true;
    AddAmountLine(Tekst(110), TLinieStil::Normal, r[0].Brutto, r[1].Brutto);
    AddAmountLine(Tekst(111), TLinieStil::Normal, r[0].Zedi, r[1].Zedi);
    AddAmountLine(Tekst(112), TLinieStil::Normal, r[0].Bidrag, r[1].Bidrag);
    SumStil = false;
    AddAmountLine(Tekst(113), TLinieStil::Fremhaevet, r[0].Udbetaling, r[1].Udbetaling);
    AddAmountLine(Tekst(114), TLinieStil::Fremhaevet, r[0].Teknikerfradrag, r[1].Teknikerfradrag);
    HiPrint->AddSection(sk_Body, "HeaderTekstMedBund", {" ", " ", " "});
  } catch (const ENettoLonUdskrift&) {
    throw;
  } catch (const std::exception& e) {
    throw ENettoLonUdskrift(e.what());
  }
  EndPrintout();
}
