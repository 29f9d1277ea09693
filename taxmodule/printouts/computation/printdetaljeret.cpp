// The detailed and the concentrated tax computation: the drivers, the address block, the line
// routines and the master data section.
#include "taxmodule/printouts/computation/printdetaljeret.h"

#include "base/numdate.h"
#include "base/progpaths.h"
#include "data/dageperiode.h"
#include "data/helaar.h"
#include "data/kunderec.h"
#include "data/zedikunde.h"
#include "taxcalc/driver/datatest.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/estates/skiftetbo.h"
#include "taxmodule/printouts/forms/printaarsopgoerelse.h"
#include "taxmodule/printouts/resultatadapter.h"
#include "taxmodule/printouts/stamdatatekster.h"

namespace {

constexpr const char* cSkBer = "SkBer";
constexpr const char* cBrgn = "brgn";
constexpr uint16_t cAar = 2009;

}  // namespace

TPersonSummer PersonSummerAf(TKundeSession& s, const TKundeBeregning* beregning) {
  TPersonSummer p;
  const TStamdataRec& st = s.StamData().Rec;
  uint16_t slut = EncodeDateNum(31, 12, cAar);
  if (st.RegnskPerTil > 0 && st.RegnskPerTil < NoDateNum) slut = static_cast<uint16_t>(st.RegnskPerTil);
  std::unique_ptr<TZediBeregning> sidste;
  if (beregning) sidste = const_cast<TKundeBeregning*>(beregning)->SidsteBeregning();
  for (int i = 0; i < 2; ++i) {
    p.Alder[i] = GetAlderFromCpr(slut, CprToStr(i == 0 ? st.CprNr1 : st.CprNr2));
    p.BundTillaeg1[i] = s.Kunde().RecInd.Belob("0530").GetBel(i + 1, 1);
    p.BundTillaeg2[i] = s.Kunde().RecInd.Belob("0355").GetBel(i + 1, 1);
    for (const char* f : {"0433", "0546", "0547"}) p.Felt12047[i] += s.Kunde().RecInd.Belob(f).GetBel(i + 1, 1);
    if (!sidste) continue;
    p.Felt12046[i] = sidste->Grundlag.PensionIndbetaling[i];
    p.KommuneSats[i] = sidste->Satser.SatsKommune[i] * 100;
    // A person outside the church pays no church tax: the rate shown is 0, as the annual statement's.
    p.KirkeSats[i] = sidste->Grundlag.Kirkemedlem[i] ? sidste->Satser.SatsKirke[i] * 100 : 0.0;
    p.SatsNedslag[i] = SatsNedslag(*sidste, i + 1);
    p.Felt12077[i] = sidste->Grundlag.AktieIndkFradrag[i];
    p.Felt12078[i] = sidste->Grundlag.KapIndkTillaeg[i];
    p.Felt10234[i] = sidste->Grundlag.AktieIndkEfterFradrag[i];
  }
  return p;
}

TPrintDetaljeretSkatteberegning::~TPrintDetaljeretSkatteberegning() = default;

const TResultatPar& TPrintDetaljeretSkatteberegning::ResultatPar(int record) {
  static const TResultatPar tom{};
  const TResultatRecords* r = S.ResultatRecords();
  return !r ? tom : record == 1 ? r->BResult : record == 2 ? r->FoerPeriode : r->FoerBo;
}

const PersonResultat& TPrintDetaljeretSkatteberegning::R(int record, uint8_t person) {
  return ResultatPar(record)[person];
}

bool TPrintDetaljeretSkatteberegning::HarVirkBeloeb(uint8_t person) {
  const TDataKilde k{S.Kunde(), S.Sum1(), S.BerParam(), Stamdata(), &S.ZediKunde(),
                     [this](int p) { return PersonSummer.Felt12079[p - 1]; }};
  return HasBeregningsBeloeb(k, person, 1);
}

// ---- drivers ----

void TPrintDetaljeretSkatteberegning::Forbered(uint8_t sprog, int32_t titel, bool helaar2) {
  Sprog = sprog;
  if (Beregning) {
    LoadResultater(*Beregning);
    PersonSummer = PersonSummerAf(S, Beregning);
  }
  HelaarTal1 = GetResultat(1, 1);
  HelaarTal3 = GetResultat(1, 3);
  HelaarTal2 = helaar2 ? GetResultat(1, 2) : Summer{};
  const uint8_t civil = Stamdata().CivilSt;
  // Unlike the plain rule, a couple who both died with divided estates keeps both columns: the
  // one column of an estate is the survivor's, and here there is none.
  ToKolonner = (civil == 1 || civil == 3) &&
               (!BeregningOpsaetning.BoPerioder || BeggeISkiftetBo(Stamdata().DodPerson, Stamdata().DodSkifte));
  KolonneMode = ToKolonner ? 2 : 0;
  if (AddHeaderFooterSections) AddHeaderFooterSections(*HiPrint, Sprog);
  DefineSideOverskrift();
  DefineSektioner();
  AddSideOverskrift(cSkBer, titel);
  AddAdresseBlok();
  AddLuft();
}

void TPrintDetaljeretSkatteberegning::PrintDetaljeret(uint8_t sprog) {
  Forbered(sprog, 101, true);
  const TStamdataRec& st = Stamdata();
  AddStamdataAfsnit();
  AddSkattepligtigIndkomst();
  if (st.Pgf48E[0] || st.Pgf48E[1]) AddForskerAfsnit();
  AddVirkIndkomst();
  AddZediFoerPF();
  AddZediEfterPF();
  AddUnderskudPI();
  AddUnderskudPIFaelles();
  AddPersonligIndkomst();
  AddKapitalindkomst();
  AddAfsnit110();
  AddAfsnit111();
  AddAfsnit112();
  AddAfsnit103();
  AddAfsnit114();
  AddBundskat();
  AddMellemskat();
  AddTopskat();
  AddSundhedsbidrag();
  AddKommuneskat();
  AddKirkeskat();
  AddAfsnit121();
  AddAktieskat();
  AddABL45ASaldo();
  AddCFCZedi();
  AddEjendomsvaerdiskat();
  AddBetalingsAfsnit();
  AddEndeligZediPerson();
  AddEndeligZediAegtefaelle();
  HiPrint->StartBlockProtect();
  if (CheckPersonOgAegtefaelle(S.BerParam(), S.Kunde(), Egen())) AddVirksomhedsBeloeb(0, uBeregning);
  if (CheckPersonOgAegtefaelle(S.BerParam(), S.Kunde(), Anden())) AddVirksomhedsBeloeb(1, uBeregning);
  HiPrint->StopBlockProtect();
  if (S.ZediKunde().UdlandActive) PrintVirksomheder();
  EndPrintout();
}

void TPrintDetaljeretSkatteberegning::PrintKoncentreret(uint8_t sprog) {
  Forbered(sprog, 100, false);
  AddStamdataAfsnit();
  AddSkattepligtigIndkomst();
  AddVirkIndkomst();
  AddZediFoerPF();
  AddBetalingsAfsnit();
  HiPrint->AddBlankSection(sk_Body, 0);
  EndPrintout();
}

void TPrintDetaljeretSkatteberegning::AddBetalingsAfsnit() {
  AddAfsnit124();
  AddAfsnit125();
  AddBetaltZediForskud();
  AddBetaltZediSlut();
  AddRestskat();
  AddBruttoZedi();
}

void TPrintDetaljeretSkatteberegning::AddAdresseBlok() {
  const TStamdataRec& st = Stamdata();
  HiPrint->StartBlockProtect();
  AddLuft();
  auto person = [&](uint8_t p) {
    HiPrint->AddSection(sk_Body, "LineAdresse", {GetPersonNavn(st, p)});
    HiPrint->AddSection(sk_Body, "LineKommune", {GetBasisTekst(Sprog, 1) + ":", GetKommuneNavn(p)});
  };
  person(Egen());
  if (st.CivilSt == 1 || st.CivilSt == 3) person(Anden());
  AddLuft();
  HiPrint->AddSection(sk_Body, "LineKommune", {GetKontoTekst(cSkBer, Sprog, 132) + ":", ProgramVersionTekst()});
  HiPrint->AddSection(sk_Body, "LineAfsnitsBundstreg", {" "});
  HiPrint->StopBlockProtect();
}

// ---- line routines ----

void TPrintDetaljeretSkatteberegning::AddStreg() {
  HiPrint->AddSection(sk_Body, ToKolonner ? "LineBelobTopstregK1K2" : "LineBelobTopstregK2", {" "});
}

void TPrintDetaljeretSkatteberegning::AddDobbeltStreg() {
  AddStreg();
  AddLilleLuft();
  AddStreg();
}

void TPrintDetaljeretSkatteberegning::AddStregK2() { HiPrint->AddSection(sk_Body, "LineBelobTopstregK2", {" "}); }

void TPrintDetaljeretSkatteberegning::AddDobbeltStregK2() {
  AddStregK2();
  AddLilleLuft();
  AddStregK2();
}

void TPrintDetaljeretSkatteberegning::AddAfsnitStreg() {
  if (ToKolonner) HiPrint->AddSection(sk_Body, "LineBelobTopstregK1K2", {"", " ", " "});
  else HiPrint->AddSection(sk_Body, "LineBelobTopstregK2", {"", "", " "});
}

void TPrintDetaljeretSkatteberegning::AddPersonOverskrift(const std::string& titel) {
  const std::string p = GetBasisTekst(Sprog, 72);
  const std::string egen = p + " " + std::to_string(Egen());
  if (ToKolonner) HiPrint->AddSection(sk_Body, "LineBelobK1K2", {"#B" + titel + "#b", egen, p + " " + std::to_string(Anden())});
  else HiPrint->AddSection(sk_Body, "LineBelobK1", {"#B" + titel + "#b", egen});
  AddAfsnitStreg();
}

void TPrintDetaljeretSkatteberegning::AddFedTekst(const std::string& tekst) {
  HiPrint->AddSection(sk_Body, "LineBelobK1K2", {"#B" + tekst + "#b"});
}

void TPrintDetaljeretSkatteberegning::AddAfsnitSlut() {
  AddLuft();
  HiPrint->AddSection(sk_Body, "LineAfsnitsBundstreg", {" "});
  HiPrint->StopBlockProtect();
}

TPrintDetaljeretSkatteberegning::TCeller TPrintDetaljeretSkatteberegning::BeloebPar(const TSummerPar& par,
                                                                                  uint8_t precision, uint8_t digits,
                                                                                  bool negate, bool& print,
                                                                                  uint8_t rule) {
  TCeller c;
  if (KolonneMode == 1) return c;
  c[0] = FormatBelob(negate, par[Egen()], precision, digits);
  CheckPrintRule(c[0], print, rule);
  if (KolonneMode == 2) {
    c[1] = FormatBelob(negate, par[Anden()], precision, digits);
    CheckPrintRule(c[1], print, rule);
  }
  return c;
}

TPrintDetaljeretSkatteberegning::TCeller TPrintDetaljeretSkatteberegning::BeloebParV(uint8_t precision, uint8_t digits,
                                                                                   double egen, double anden,
                                                                                   bool negate, bool& print,
                                                                                   uint8_t rule) {
  TCeller c;
  c[0] = FormatBelob(negate, egen, precision, digits);
  CheckPrintRule(c[0], print, rule);
  if (ToKolonner) {
    c[1] = FormatBelob(negate, anden, precision, digits);
    CheckPrintRule(c[1], print, rule);
  }
  return c;
}

TPrintDetaljeretSkatteberegning::TCeller TPrintDetaljeretSkatteberegning::FeltBeloebPar(const TFeltCelle& egen,
                                                                                      const TFeltCelle& anden,
                                                                                      uint8_t precision,
                                                                                      uint8_t digits, bool negate,
                                                                                      bool& print, uint8_t rule) {
  TCeller c;
  c[0] = FormatMatrixBelob(20003, egen, Egen(), 1, precision, digits, negate);
  CheckPrintRule(c[0], print, rule);
  if (ToKolonner) {
    c[1] = FormatMatrixBelob(20004, anden, Anden(), 1, precision, digits, negate);
    CheckPrintRule(c[1], print, rule);
  }
  return c;
}

TPrintDetaljeretSkatteberegning::TCeller TPrintDetaljeretSkatteberegning::VirkBeloebPar(const double (&belob)[2][2],
                                                                                      uint8_t precision,
                                                                                      uint8_t digits, bool negate,
                                                                                      bool& print) {
  TCeller c;
  if (KolonneMode == 1) return c;
  c[0] = FormatBelob(negate, belob[Egen() - 1][0], precision, digits);
  CheckPrintRule(c[0], print, 2);
  if (KolonneMode == 2) {
    c[1] = FormatBelob(negate, belob[Anden() - 1][0], precision, digits);
    CheckPrintRule(c[1], print, 2);
  }
  return c;
}

TPrintGlobal::TBeregningCeller TPrintDetaljeretSkatteberegning::BeregningCeller(const std::string& tekst1,
                                                                               const std::string& tekst2, double v1,
                                                                               double v2, uint8_t precision,
                                                                               uint8_t digits, bool negate,
                                                                               bool& print, uint8_t rule) {
  auto belob = [&](double v) {
    std::string t = FormatBelob(negate, v, precision, digits);
    CheckPrintRule(t, print, rule);
    return t;
  };
  switch (KolonneMode) {
    case 0: return {tekst1, "", "", belob(v1)};
    case 1: return {tekst2, "", "", belob(v2)};
    default: {
      std::string a = belob(v1);
      return {tekst1, tekst2, a, belob(v2)};
    }
  }
}

TPrintDetaljeretSkatteberegning::TCeller TPrintDetaljeretSkatteberegning::DatoPar() {
  const TStamdataRec& st = Stamdata();
  TCeller c{GetPersonFoedselsdato(st, Egen(), Formats.DateSeparator), ""};
  if (ToKolonner) c[1] = GetPersonFoedselsdato(st, Anden(), Formats.DateSeparator);
  return c;
}

void TPrintDetaljeretSkatteberegning::AddKontoLinie(const std::string& fil, uint8_t sprog, int32_t tekst,
                                                    const TCeller& celler, uint8_t rule) {
  if (ToKolonner) AddBelobLinie2(fil, sprog, tekst, celler[0], celler[1], rule, false);
  else AddBelobLinieK1(fil, sprog, tekst, celler[0], rule, false);
}

void TPrintDetaljeretSkatteberegning::AddTekstLinie(const std::string&, uint8_t, const std::string& tekst,
                                                    const TCeller& celler, uint8_t rule) {
  if (ToKolonner) AddTekstBelobLinie2(tekst, celler[0], celler[1], rule, false);
  else AddTekstBelobLinieK1(tekst, celler[0], rule, false);
}

void TPrintDetaljeretSkatteberegning::AddBrgnLinie(const double (&par)[2], int32_t tekst, uint8_t precision,
                                                   uint8_t digits, uint8_t rule) {
  const std::string t = GetKontoTekst(cBrgn, Sprog, tekst);
  bool print = false;
  const std::string a = FormatBelob(false, par[0], precision, digits);
  CheckPrintRule(a, print, rule);
  if (ToKolonner) {
    const std::string b = FormatBelob(false, par[1], precision, digits);
    CheckPrintRule(b, print, rule);
    if (print) HiPrint->AddSection(sk_Body, "LineBelobK1K2", {t, a, b});
  } else if (print) {
    HiPrint->AddSection(sk_Body, "LineBelobK1", {t, a});
  }
}

void TPrintDetaljeretSkatteberegning::AddBeregningLinie(const std::string& fil, uint8_t sprog, int32_t tekst,
                                                        const TBeregningCeller& celler, uint8_t rule) {
  if (ToKolonner) TPrintGlobal::AddBeregningLinie2(fil, sprog, tekst, celler, rule);
  else TPrintGlobal::AddBeregningLinie(fil, sprog, tekst, celler, rule);
}

void TPrintDetaljeretSkatteberegning::AddBeregningLinie2(const std::string& fil, uint8_t sprog, int32_t tekst,
                                                         const TBeregningCeller& celler, uint8_t rule) {
  if (ToKolonner) AddBeregningLinieOg2(fil, sprog, tekst, celler, rule);
  else AddBeregningLinieOg(fil, sprog, tekst, celler, rule);
}

// ---- master data ----

void TPrintDetaljeretSkatteberegning::AddStamdataAfsnit() {
  const TStamdataRec& st = Stamdata();
  const TBeregningOpsaetning& bo = BeregningOpsaetning;
  const uint16_t jan1 = EncodeDateNum(1, 1, cAar), dec31 = EncodeDateNum(31, 12, cAar);
  const uint8_t e = Egen() - 1, a = Anden() - 1;
  auto par = [&](auto f) { return TCeller{f(e), f(a)}; };
  auto dato = [&](uint16_t n) { return DateNumToStr(n, std::string(1, Formats.DateSeparator), true); };
  auto helaar = [&](int i) { return st.SkplSlut[i] >= dec31 && jan1 >= st.SkplStart[i]; };

  const TCeller foedt = DatoPar();
  const double alder[2] = {PersonSummer.Alder[e], PersonSummer.Alder[a]};
  const TCeller efterloen = par([&](int i) { return GetJaNej(st.FEftLonForPens[i] != 0); });
  const TCeller pensionist = par([&](int i) { return GetJaNej(st.FEfterLevTilEP[i] == 2); });
  const TCeller efterloenner = par([&](int i) { return GetJaNej(st.FEfterLevTilEP[i] == 3); });
  const TCeller kirke = par([&](int i) { return GetJaNej(st.Medlem[i] != 0); });
  const TCeller indmeldt = par([&](int i) {
    return st.Medlem[i] && jan1 < st.IndUdMeldtDato[i] ? dato(st.IndUdMeldtDato[i]) : std::string();
  });
  const TCeller udmeldt = par([&](int i) {
    return !st.Medlem[i] && jan1 < st.IndUdMeldtDato[i] ? dato(st.IndUdMeldtDato[i]) : std::string();
  });
  const TCeller forsker = par([&](int i) { return GetForskerTekst(st.Pgf48E[i] != 0, st.Pgf48EArt[i]); });
  const TCeller start = par([&](int i) { return jan1 < st.SkplStart[i] ? dato(st.SkplStart[i]) : std::string(); });
  const TCeller slut = par([&](int i) { return st.SkplSlut[i] < dec31 ? dato(st.SkplSlut[i]) : std::string(); });
  const TCeller dage = par([&](int i) { return helaar(i) ? std::string() : std::to_string(CalcLiableDays(st, i + 1)); });
  // The deceased of an undivided estate is reduced by months, not days: the months print too.
  const TCeller maaneder = par([&](int i) {
    return IsUskiftetBoPerson(i + 1, st.DodPerson, st.DodSkifte)
               ? std::to_string(CalcLiableMonths(S.BerParam(), st, i + 1))
               : std::string();
  });
  const TCeller omregning = par([&](int i) {
    return st.FBegrSkpl && !helaar(i) ? GetJaNej(st.BegrDelAarOmregning[i] != 0) : std::string();
  });
  TCeller regnStart, regnSlut;
  if (CompareDateToYear(0, cAar, static_cast<uint16_t>(st.RegnskPerFra))) {
    regnStart = {dato(static_cast<uint16_t>(st.RegnskPerFra)), dato(static_cast<uint16_t>(st.RegnskPerFra))};
    regnSlut = {dato(static_cast<uint16_t>(st.RegnskPerTil)), dato(static_cast<uint16_t>(st.RegnskPerTil))};
  }
  const TBytePlads& ordning = S.Kunde().RecInd.Bytes("0184");
  auto valg = [&](uint8_t v) {
    return par([&](int i) {
      return GetJaNej(ordning.Value[i] == v && CheckPersonOgAegtefaelle(S.BerParam(), S.Kunde(), i + 1));
    });
  };
  const TCeller valg1 = valg(1), valg2 = valg(2);
  const std::string boArt = GetBoTekst(st.DodSkifte);
  std::string mark[2];
  if (bo.FaellesMedAfdoed || bo.BoPerioder)
    if (bo.Efterlevende == 1 || bo.Efterlevende == 2) mark[bo.Efterlevende - 1] = GetBasisTekst(Sprog, 79);
  if (bo.FaellesMedAfdoed)
    if (bo.Afdoed == 1 || bo.Afdoed == 2) mark[bo.Afdoed - 1] = GetBasisTekst(Sprog, 78);
  std::string samliv;
  GetSamlivTekst(st.DodSamliv, samliv);

  auto altid = [&](int32_t tekst, const std::string& v) { AddBelobLinie2Altid(cBrgn, Sprog, tekst, "", v); };
  HiPrint->StartBlockProtect();
  AddLuft();
  AddFedTekst(GetKontoTekst(cSkBer, Sprog, 102) + ":");
  altid(20202, GetJaNej(st.CivilSt == 1));
  if (st.CivilSt == 1) altid(20207, GetJaNej(st.FNyGift != 0));
  if (st.CivilSt == 1 && st.DodPerson == 1) altid(20206, GetJaNej(st.FSamlevAegte != 0));
  if (ToKolonner && st.FBegrSkpl) altid(20240, GetJaNej(true));
  AddLuft();
  AddPersonOverskrift("");
  AddKontoLinie(cBrgn, Sprog, 20241, foedt, 8);
  AddBrgnLinie(alder, 12010, 12, 0, 1);
  AddKontoLinie(cBrgn, Sprog, 20325, efterloen, 8);
  AddKontoLinie(cBrgn, Sprog, 20327, pensionist, 10);
  AddKontoLinie(cBrgn, Sprog, 20329, efterloenner, 10);
  AddKontoLinie(cBrgn, Sprog, 20200, kirke, 8);
  AddKontoLinie(cBrgn, Sprog, 20209, indmeldt, 9);
  AddKontoLinie(cBrgn, Sprog, 20210, udmeldt, 9);
  if (st.Pgf48E[e] || st.Pgf48E[a]) AddKontoLinie(cBrgn, Sprog, 20318, forsker, 9);
  AddKontoLinie(cBrgn, Sprog, 20231, start, 9);
  AddKontoLinie(cBrgn, Sprog, 20232, slut, 9);
  AddKontoLinie(cBrgn, Sprog, 12009, dage, 9);
  AddKontoLinie(cBrgn, Sprog, 12011, maaneder, 9);
  if (st.DodPerson >= 2 && st.DodPerson <= 4) {
    // Each line says what its value is: the estate's kind, who died and who survived, and
    // whether the spouses lived together; a single deceased has no spouse to mark or live with.
    altid(20242, boArt);
    if (!mark[e].empty() || !mark[a].empty()) {
      if (ToKolonner) AddKontoLinie(cBrgn, Sprog, 20243, {mark[e], mark[a]}, 9);
      else AddKontoLinie(cBrgn, Sprog, 20243, {mark[e], ""}, 9);
    }
    if (st.CivilSt == 1 && st.DodPerson != 4) {
      altid(20244, samliv);
      altid(20230, GetJaNej(st.DodGift != 0));
    }
  }
  if (!ToKolonner && st.FBegrSkpl) altid(20240, GetJaNej(true));
  if (st.FBegrSkpl && !(helaar(0) && helaar(1))) AddKontoLinie(cBrgn, Sprog, 20357, omregning, 8);
  AddKontoLinie(cBrgn, Sprog, 20348, regnStart, 9);
  AddKontoLinie(cBrgn, Sprog, 20349, regnSlut, 9);
  AddKontoLinie(cBrgn, Sprog, 20214, valg1, 8);
  AddKontoLinie(cBrgn, Sprog, 20215, valg2, 8);
  AddAfsnitSlut();
}
