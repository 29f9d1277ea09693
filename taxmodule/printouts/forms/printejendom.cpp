// The property value tax appendix for properties in Denmark or abroad.
#include "taxmodule/printouts/forms/printejendom.h"

#include "base/numdate.h"
#include "data/helaar.h"
#include "taxmodule/printouts/stamdatatekster.h"

namespace {

struct TRubrikFelt {
  int32_t Tekst;
  const char *Dansk, *Udland, *Felt;
};
constexpr TRubrikFelt kRubrikFelter[] = {
    {17804, "171", "210", "711"}, {17811, "179", "220", "712"}, {17813, "177", "218", "735"},
    {17815, "181", "226", "732"}, {17817, "187", "232", "733"}, {17855, "199", "244", "737"},
    {17856, "197", "242", "736"}, {17857, "201", "246", "739"}, {17858, "203", "248", "744"},
    {17859, "205", "250", "746"}, {17875, "207", "252", "747"}, {17911, "175", "214", "614"},
    {17912, "173", "213", "615"}, {17913, "172", "212", "616"}, {17914, "193", "193", "621"},
    {17915, "191", "191", "622"}, {17916, "190", "236", "626"}, {17933, "183", "228", "766"},
    {17935, "189", "234", "767"}, {17937, "195", "240", "768"}, {17940, "185", "230", "772"},
};

bool DatoSat(uint16_t d) { return d != 0 && d != NoDateNum; }

}  // namespace

void TPrintEjendom::GetRubrikFelt(int32_t tekstNr, std::string& rubrik, std::string& felt) const {
  for (const TRubrikFelt& r : kRubrikFelter)
    if (r.Tekst == tekstNr) {
      rubrik = Danske ? r.Dansk : r.Udland;
      felt = r.Felt;
    }
}

void TPrintEjendom::AddBelobFelt(int32_t tekstNr, const std::string& vaerdi, bool harVaerdi) {
  std::string rubrik, felt;
  GetRubrikFelt(tekstNr, rubrik, felt);
  AddRubrikLinie(Fil, Sprog, tekstNr, rubrik, harVaerdi ? vaerdi : UdeladNul ? "0" : " ", felt, 0);
}

void TPrintEjendom::AddTekstFelt(int32_t tekstNr, const std::string& vaerdi, bool harVaerdi) {
  std::string rubrik, felt;
  GetRubrikFelt(tekstNr, rubrik, felt);
  AddRubrikTekstLinie(Fil, Sprog, tekstNr, rubrik, harVaerdi ? vaerdi : " ", felt);
}

bool TPrintEjendom::HasEjerandel() const { return Ejendom.Andel[Person - 1] > 0; }

void TPrintEjendom::Afsnit(int32_t overskrift, const std::function<void()>& linjer) {
  HiPrint->StartBlockProtect();
  AddLuft();
  HiPrint->AddSection(sk_Body, "cAfsnitOvrTekstRbXxFelt",
                      {GetTekst(overskrift) + ":", GetBasisTekst(Sprog, 3), " ", GetBasisTekst(Sprog, 5)});
  linjer();
  HiPrint->AddSection(sk_Body, "LineAfsnitsBundstreg", {" "});
  HiPrint->StopBlockProtect();
}

std::string TPrintEjendom::Dato(uint16_t d) const {
  return DateNumToStr(d, std::string(1, Formats.DateSeparator), true);
}

std::string TPrintEjendom::EjerNavne() const {
  // The record's four name and address lines name the owners.
  std::string navne;
  for (const auto& a : Ejendom.Adresse) {
    const std::string n = a.Get();
    if (n.empty()) continue;
    if (!navne.empty()) navne += ", ";
    navne += n;
  }
  return navne;
}

std::string TPrintEjendom::EjerPersoner() {
  const TStamdataRec& st = Stamdata();
  std::string navne;
  for (int p : {int(Person), 3 - int(Person)}) {
    if (Ejendom.Andel[p - 1] <= 0 || (p != Person && st.CivilSt != 1)) continue;
    if (!navne.empty()) navne += ", ";
    navne += GetPersonNavn(st, p);
  }
  return navne;
}

void TPrintEjendom::AddEjerBlok() {
  const TStamdataRec& st = Stamdata();
  HiPrint->StartBlockProtect();
  AddLuft();
  HiPrint->AddSection(sk_Body, "LineBoxK2", {"", GetTekst(2) + ":", GetPersonCprNr(st, Person)});
  if (st.CivilSt == 1) HiPrint->AddSection(sk_Body, "LineBoxK2", {"", GetTekst(20) + ":", GetPersonCprNr(st, 3 - Person)});
  HiPrint->AddSection(sk_Body, "LineBoxBundstreg", {" "});
  if (Danske) {
    int32_t kommuneNr = 0;
    std::string kommune;
    GetEjendomKommune(Ejendom, kommuneNr, kommune);
    HiPrint->AddSection(sk_Body, "cAfsnitOvrTekstRbXxFelt", {GetTekst(102), " ", " ", " "});
    // The owners by name, then the property's own name and address lines.
    HiPrint->AddSection(sk_Body, "LineMindreSkrift", {" ", EjerPersoner()});
    HiPrint->AddSection(sk_Body, "LineMindreSkrift", {" ", EjerNavne()});
    HiPrint->AddSection(sk_Body, "LineMindreSkriftDK", {" ", GetTekst(103) + ":", std::to_string(kommuneNr), kommune});
  }
  HiPrint->StopBlockProtect();
}

void TPrintEjendom::AddEjendom() {
  const TEjendomRec& e = Ejendom;
  auto belob = [&](double v, uint8_t decimaler = 0) { return FormatBelob(false, v, 12, decimaler); };
  auto indhold = [&](std::initializer_list<std::string> vaerdier) {
    bool print = false;
    for (const std::string& v : vaerdier) CheckPrintRule(v, print, 0);
    return print;
  };
  AddEjerBlok();
  const std::string id = GetEjendomNummer(e);
  if (Danske) {
    Afsnit(150, [&] { AddTekstFelt(17804, id, true); });
  } else {
    const std::string land = e.LandKode > 1 ? GetLandeTekst(e.LandKode) : e.LandNavn.Get();
    Afsnit(166, [&] {
      std::string rubrik, felt;
      GetRubrikFelt(17804, rubrik, felt);
      AddRubrikLinie(Fil, Sprog, 17804, rubrik, id, felt, 8);
      AddRubrikLinieFlet(Fil, Sprog, 17807, "211", "", "703", 8, {EjerNavne()});
      AddRubrikLinieFlet(Fil, Sprog, 17826, "211", "", "105", 8, {land});
    });
  }
  const std::string v616 = belob(e.Vaerdi2001), v615 = belob(e.Vaerdi2002), v614 = belob(e.VaerdiOktober);
  if (indhold({v616, v615, v614}))
    Afsnit(151, [&] {
      AddBelobFelt(17913, v616, true);
      AddBelobFelt(17912, v615, true);
      AddBelobFelt(17911, v614, true);
    });
  Afsnit(152, [&] { AddBelobFelt(17813, belob(e.Andel[Person - 1], 2), true); });
  Afsnit(153, [&] { AddTekstFelt(17811, GetJaNej(e.FoerJuli1998 != 0), true); });
  if (!Danske) {
    // A two-family house is told by the number of owner-dwelling values it is assessed with.
    const int tekst = e.Art == 2   ? 201
                      : e.Art == 5 ? 203
                      : e.Art == 3 ? (e.AntalVaerdier == 2 ? 204 : e.AntalVaerdier == 1 ? 205 : 0)
                      : e.Art == 4 ? 207
                      : e.Art == 6 ? 208
                      : e.Art == 7 ? 209
                                   : 0;
    Afsnit(154, [&] {
      HiPrint->AddSection(sk_Body, "LineRkTextFelt",
                          {GetTekst(17896), "222", tekst == 0 ? std::string() : GetTekst(tekst), "705"});
    });
  }
  // The second dates: the move in and the move out.
  auto andenDato = [&](int32_t tekstNr, bool markeret, uint16_t foerste, uint16_t anden) {
    if (markeret && DatoSat(anden) && anden != foerste) AddTekstFelt(tekstNr, Dato(anden), true);
    else if (!markeret && (!DatoSat(anden) || anden == foerste)) AddTekstFelt(tekstNr, "", false);
  };
  const bool koebt = e.KoebtIAar != 0, solgt = e.SolgtIAar != 0;
  if (koebt || !UdeladNul)
    Afsnit(155, [&] {
      AddTekstFelt(17815, Dato(e.OvertagetDato), koebt);
      andenDato(17933, koebt, e.OvertagetDato, e.IndflytDato);
      const uint16_t reference = EncodeDateNum(1, 1, S.Kunde().IndkomstAar);
      AddTekstFelt(17940, GetJaNej(DatoSat(e.IndflytDato) && e.IndflytDato > reference), koebt);
    });
  if (solgt || !UdeladNul)
    Afsnit(156, [&] {
      AddTekstFelt(17817, Dato(e.AfstaaetDato), solgt);
      andenDato(17935, solgt, e.AfstaaetDato, e.FraflytDato);
    });
  // The whole two-family house's three values (fields 626, 622, 621); other kinds have none.
  if (e.Art == 3) {
    const std::string v626 = belob(e.HeleVaerdi[2]), v622 = belob(e.HeleVaerdi[1]), v621 = belob(e.HeleVaerdi[0]);
    if (indhold({v626, v622, v621}))
      Afsnit(157, [&] {
        AddBelobFelt(17916, v626, true);
        AddBelobFelt(17915, v622, true);
        AddBelobFelt(17914, v621, true);
      });
  } else if (!UdeladNul) {
    Afsnit(157, [&] {
      for (int32_t t : {17916, 17915, 17914}) AddBelobFelt(t, "", false);
    });
  }
  auto heltal = [&](double v) { return belob(v); };
  const std::string v768 = heltal(e.DageUbeboelig);
  if (indhold({v768})) Afsnit(158, [&] { AddBelobFelt(17937, v768, e.DageUbeboelig != 0); });
  const std::string v736 = heltal(e.DageUdlejDel), v737 = belob(e.UdlejetDelPct, 2), v739 = heltal(e.DageUdlejHel);
  if (indhold({v736, v737, v739}))
    Afsnit(159, [&] {
      AddBelobFelt(17856, v736, e.DageUdlejDel != 0);
      AddBelobFelt(17855, v737, e.UdlejetDelPct != 0);
      AddBelobFelt(17857, v739, e.DageUdlejHel != 0);
    });
  const std::string v744 = belob(e.ErhvervPct, 2), v746 = heltal(e.DageErhverv);
  if (indhold({v744, v746}))
    Afsnit(160, [&] {
      AddBelobFelt(17858, v744, e.ErhvervPct != 0);
      AddBelobFelt(17859, v746, e.DageErhverv != 0);
    });
  const std::string v747 = heltal(e.DageErhvUdlejFlereAar);
  if (indhold({v747})) Afsnit(161, [&] { AddBelobFelt(17875, v747, e.DageErhvUdlejFlereAar != 0); });
  if (!Danske) {
    const std::string v910 = belob(e.UdlSkatBetalt);
    if (indhold({v910}))
      Afsnit(162, [&] { AddRubrikLinie(Fil, Sprog, 17832, "254", e.UdlSkatBetalt == 0 ? " " : v910, "910", 0); });
    // The foreign owner-dwelling's capital income and tax, and its wealth, of the person.
    const int p = Person - 1;
    const std::string v425 = belob(e.KapIndk.GetBel(Person, 1)), v495 = belob(e.UdlZedi[p]);
    if (indhold({v425, v495}))
      Afsnit(167, [&] {
        AddRubrikLinie(Fil, Sprog, 17947, "425", v425, "", 0);
        AddRubrikLinie(Fil, Sprog, 17948, "495", v495, "", 0);
      });
    const std::string v672 = belob(e.FormueVaerdi[p]), v673 = belob(e.FormueInde[p]), v674 = belob(e.FormueGaeld[p]);
    if (indhold({v672, v673, v674}))
      Afsnit(168, [&] {
        AddRubrikLinie(Fil, Sprog, 17949, "491", v672, "672", 0);
        AddRubrikLinie(Fil, Sprog, 17950, "492", v673, "673", 0);
        AddRubrikLinie(Fil, Sprog, 17951, "493", v674, "674", 0);
      });
  }
  if (Danske) {
    HiPrint->StartBlockProtect();
    HiPrint->AddSection(sk_Body, "UnderskriftSektionFod", {GetTekst(164)});
    HiPrint->StopBlockProtect();
  }
}

void TPrintEjendom::MakePrintout(uint8_t sprog) {
  UdskrivEjendomme(
      sprog, Ejendom,
      [&](int n) {
        Nummer = n;
        // A property without a kind takes no part in the property value tax.
        return HasEjerandel() && Ejendom.Art > cEjendomIngen && (Ejendom.IDanmark != 0) == Danske;
      },
      [&] {
        AddEjendom();
        AddSumkontrol(Fil, Sprog, 9, 20093, 20091, "009", 1, Nummer, 12, 0);
        AddUnderskrift(Fil, Sprog, "", 29);
      });
}
