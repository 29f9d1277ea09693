// The property schedule.
#include "taxmodule/printouts/forms/printejdskema.h"

#include "base/numdate.h"
#include "taxmodule/printouts/stamdatatekster.h"

namespace {

bool DatoSat(uint16_t d) { return d != 0 && d != NoDateNum; }

}  // namespace

std::string TPrintEjdSkema::Vaerdi(double v, uint8_t decimaler) const {
  return v == 0 ? "" : FormatBelob(false, v, 12, decimaler);
}

bool TPrintEjdSkema::Passer(double v, uint8_t decimaler) const {
  bool p = false;
  CheckPrintRule(FormatBelob(false, v, 12, decimaler), p, 0);
  return p;
}

bool TPrintEjdSkema::NulTjek() const {
  bool p = false;
  CheckPrintRule("0", p, 0);
  return p;
}

std::string TPrintEjdSkema::Dato(uint16_t d) const {
  return DatoSat(d) ? DateNumToStr(d, std::string(1, Formats.DateSeparator), true) : "";
}

void TPrintEjdSkema::AddBoksLinie(const std::string& rubrik, const std::string& tekst, const std::string& vaerdi,
                                  const std::string& felt) {
  HiPrint->AddSection(sk_Body, "SektionGraaTekstTalFelt", {rubrik, tekst, vaerdi, felt});
}

void TPrintEjdSkema::Afsnit(int32_t overskrift, const std::function<void()>& linjer, const std::string& foersteCelle) {
  HiPrint->StartBlockProtect();
  AddLuft();
  HiPrint->AddSection(sk_Body, "cAfsnitOvrTekstRbXxFelt2", {foersteCelle, GetTekst(overskrift) + ":"});
  linjer();
  HiPrint->AddSection(sk_Body, "LineAfsnitsBundstreg", {" "});
  HiPrint->StopBlockProtect();
}

void TPrintEjdSkema::Print(uint8_t sprog) {
  UdskrivEjendomme(
      sprog, Ejendom, [&](int) { return Ejendom.Andel[Person - 1] > 0 && Ejendom.StemmerMedRegister == 0; },
      [&] {
        AddEjendom();
        AddUnderskriftMed4Kol(Fil, Sprog, "", 0);
      });
}

void TPrintEjdSkema::AddIdentifikation() {
  const TStamdataRec& st = Stamdata();
  const TEjendomRec& e = Ejendom;
  HiPrint->StartBlockProtect();
  HiPrint->AddSection(sk_Body, "LineBoxK2", {"", GetTekst(2) + ":", GetPersonCprNr(st, Person)});
  if (st.CivilSt == 1) HiPrint->AddSection(sk_Body, "LineBoxK2", {"", GetTekst(20) + ":", GetPersonCprNr(st, 3 - Person)});
  HiPrint->AddSection(sk_Body, "LineBoxBundstreg", {" "});
  AddAdresse();
  AddLuft();
  HiPrint->AddSection(sk_Body, "cAfsnitOvrTekstRbXxFelt", {GetTekst(104) + ":"});
  for (const auto& a : e.Adresse) HiPrint->AddSection(sk_Body, "SektionFelt", {"", a.Get()});
  AddLuft();
  if (e.IDanmark) {
    int32_t nr = 0;
    std::string navn;
    GetEjendomKommune(e, nr, navn);
    HiPrint->AddSection(sk_Body, "LineMindreSkriftDK", {" ", GetTekst(103) + ":", std::to_string(nr) + "   ", navn});
  } else {
    HiPrint->AddSection(sk_Body, "LineMindreSkriftUDLL",
                        {" ", GetTekst(104), e.LandKode > 1 ? GetLandeTekst(e.LandKode) : e.LandNavn.Get()});
  }
  const bool koebt = e.KoebtIAar != 0, solgt = e.SolgtIAar != 0;
  const std::string valg = std::string(koebt ? "<X> :" : "<  > :") + GetTekst(201) + "   " +
                           (solgt ? "<X> :" : "   <  > :") + GetTekst(202) + "   " +
                           (!koebt && !solgt ? "<X> :" : "   <  > :") + GetTekst(203);
  HiPrint->AddSection(sk_Body, "cFelt2", {"", "#B" + valg + "#b"});
  for (int t : {105, 106, 107}) HiPrint->AddSection(sk_Body, "SektionFelt", {"", GetTekst(t)});
  HiPrint->StopBlockProtect();
}

void TPrintEjdSkema::AddEjendom() {
  const TEjendomRec& e = Ejendom;
  const TStamdataRec& st = Stamdata();
  const bool danmark = e.IDanmark != 0, koebt = e.KoebtIAar != 0, solgt = e.SolgtIAar != 0;
  // Grundlag and SamletGrundlag: the property's value and the owner's total value as the
  // property value tax used them.
  const double grundlag = e.EjdGrundlagBrugt, samlet = e.EjdSamletVaerdiBrugt;
  auto rubrik = [&](const char* boks, int32_t tekst, const std::string& vaerdi, const char* felt, uint8_t regel) {
    AddRubrikLinie2(Fil, Sprog, boks, tekst, vaerdi, felt, regel);
  };
  // A move-in or move-out date prints only when it differs from the take-over or sale date.
  auto flytning = [&](bool sat, uint16_t flyt, uint16_t handel) {
    return sat && flyt != 0 && flyt != handel ? Dato(flyt) : "";
  };

  AddIdentifikation();
  Afsnit(150, [&] { AddBoksLinie("71", GetTekst(71), GetEjendomNummer(e), "711"); }, GetTekst(31));
  if (danmark ? Passer(grundlag) : NulTjek())
    Afsnit(151, [&] { AddBoksLinie("72", GetTekst(72), danmark ? Vaerdi(grundlag) : "", "610"); });
  Afsnit(152, [&] {
    const bool bolig = e.Art == 2 || e.Art == 3 || e.Art == 4 || e.Art == 7, andet = e.Art == 5 || e.Art == 6;
    AddBoksLinie("73",
                 GetTekst(111) + " : " + (bolig ? "<X>" : "< >") + " " + GetTekst(112) + " : " + (andet ? "<X>" : "< >"),
                 "", "705");
    rubrik("", 73, "", "", 0);
  });
  if (koebt || NulTjek())
    Afsnit(153, [&] {
      rubrik("74", 74, koebt ? Dato(e.OvertagetDato) : "", "732", 8);
      rubrik("75", 75, flytning(koebt, e.IndflytDato, e.OvertagetDato), "766", 8);
    });
  if (solgt || NulTjek())
    Afsnit(154, [&] {
      rubrik("76", 76, solgt ? Dato(e.AfstaaetDato) : "", "733", 8);
      rubrik("77", 77, flytning(solgt, e.FraflytDato, e.AfstaaetDato), "767", 8);
    });
  Afsnit(155, [&] { rubrik("78", 78, Vaerdi(e.Andel[Person - 1], 2), "735", 0); });
  Afsnit(156, [&] { AddBoksLinie("79", GetTekst(79), GetJaNej(st.FEftLonForPens[Person - 1] != 0), "756"); });
  Afsnit(157, [&] { AddBoksLinie("80", GetTekst(80), GetJaNej(e.FoerJuli1998 != 0), "712"); });
  if ((samlet != 0 && Passer(samlet)) || NulTjek())
    Afsnit(158, [&] {
      AddBoksLinie("", GetTekst(81), "", "");
      HiPrint->AddSection(sk_Body, "cLineRkBelobFelt3", {"81", GetTekst(181), Vaerdi(samlet), "611"});
    });
  const bool udlejet = (e.UdlejetDelPct != 0 && Passer(e.UdlejetDelPct, 2)) ||
                       (e.DageUdlejDel != 0 && Passer(e.DageUdlejDel)) || (e.DageUdlejHel != 0 && Passer(e.DageUdlejHel));
  if (udlejet || NulTjek())
    Afsnit(159, [&] {
      rubrik("82", 82, Vaerdi(e.UdlejetDelPct, 2), "737", 0);
      rubrik("83", 83, Vaerdi(e.DageUdlejDel), "736", 0);
      rubrik("84", 84, Vaerdi(e.DageUdlejHel), "737 736", 0);
    });
  const bool erhverv = (e.ErhvervPct != 0 && Passer(e.ErhvervPct, 2)) || (e.DageErhverv != 0 && Passer(e.DageErhverv));
  if (erhverv || NulTjek())
    Afsnit(160, [&] {
      rubrik("85", 85, Vaerdi(e.ErhvervPct, 2), "744", 0);
      rubrik("86", 86, Vaerdi(e.DageErhverv), "748", 0);
    });
  if (e.DageErhvUdlejFlereAar > 0)
    Afsnit(161, [&] { rubrik("", 90, Vaerdi(e.DageErhvUdlejFlereAar), "", 0); });
  if (e.DageUbeboelig != 0 || NulTjek())
    Afsnit(162, [&] { rubrik("87", 87, Vaerdi(e.DageUbeboelig), "768", 0); });
  const bool udland = (danmark ? NulTjek() : Passer(grundlag)) || (e.UdlSkatBetalt != 0 && Passer(e.UdlSkatBetalt));
  if (udland)
    Afsnit(163, [&] {
      HiPrint->AddSection(sk_Body, "cLineRkBelobFelt4", {"", GetTekst(88), "", ""});
      HiPrint->AddSection(sk_Body, "cLineRkBelobFelt3", {"", GetTekst(188), "", ""});
      HiPrint->AddSection(sk_Body, "cLineRkBelobFelt3", {"88", GetTekst(288), danmark ? "" : Vaerdi(grundlag), "610"});
      rubrik("89", 89, Vaerdi(e.UdlSkatBetalt), "910", 0);
    }, "");
  Afsnit(164, [&] {
    HiPrint->AddSection(sk_Body, "cLineRkBelobFelt4", {" ", e.Supplerende[0].Get(), " ", " "});
    for (int i = 1; i < 4; ++i) HiPrint->AddSection(sk_Body, "cLineRkBelobFelt3", {" ", e.Supplerende[i].Get(), " ", " "});
  }, "");
}
