// Computation entry, context from the master data and the main body.
#include "taxcalc/driver/zediberegning.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "base/exception.h"
#include "base/numdate.h"
#include "base/prompt.h"
#include "taxcalc/driver/kundetjenester.h"
#include "taxcalc/driver/summerhjaelp.h"
#include "taxcalc/kernel/resultatoverfoersel.h"
#include "taxcalc/kernel/zeditrin.h"
#include "taxcalc/results/uskiftetbo.h"

namespace {

int Idx(int person) {
  if (person < 1 || person > 2) throw ERangeError("Person uden for 1..2: " + std::to_string(person));
  return person - 1;
}

uint16_t Dato16(uint32_t dato) {
  if (dato > 0xFFFF) throw ERangeError("Datonummer passer ikke i 16 bit: " + std::to_string(dato));
  return static_cast<uint16_t>(dato);
}

}  // namespace

TZediBeregning::TZediBeregning(TKundeSession& kunde, TStamdataRec& stamdata,
                               const TAarTabeller& tabeller, std::shared_ptr<IStamTjenester> tjenester,
                               TBeregningsTrin trin)
    : Kunde(kunde), Stamdata(stamdata), Tabeller(tabeller),
      Tjenester(tjenester ? std::move(tjenester) : std::make_shared<TKundeStamTjenester>(kunde)),
      Trin(std::move(trin)), ResultatFoerPeriode(AllocResultatRecords(kunde).FoerPeriode),
      ResultatFoerBo(AllocResultatRecords(kunde).FoerBo), BResult(AllocResultatRecords(kunde).BResult) {}

// ---- Context ----

void TZediBeregning::InitBeregningFraStamdata() {
  InitKontekstFraStamdata();
  InitKommuneSatser();
  InitAldersTabel();
  Tjenester->KopierBidragsSatser();
}

void TZediBeregning::InitKontekstFraStamdata() {
  // A code the rules do not know must not leave the previous customer's flags behind.
  std::memset(&Kontekst(), 0, sizeof(BeregningsKontekst));
  InitCivilstandOgBo();
}

void InitDoedsfaldFraStamdata(const TStamdataRec& s, BeregningsKontekst& k) {
  switch (s.DodPerson) {
    case 1:
      k.Doedsfald = k.SkiftetBo = k.UskiftetBo = k.EfterlevendePerson = k.AfdoedPerson = 0;
      break;
    case 2:
      k.Doedsfald = 1;
      if (k.Gift) k.EfterlevendePerson = 2;
      k.AfdoedPerson = 1;
      break;
    case 3:
      k.Doedsfald = 1;
      if (k.Gift) k.EfterlevendePerson = 1;
      k.AfdoedPerson = 2;
      break;
    case 4:
      k.Doedsfald = 1;
      k.EfterlevendePerson = 0;
      k.AfdoedPerson = 3;
      break;
    default:
      break;
  }
  if (k.Doedsfald) {
    if (s.DodSkifte == 1) {
      k.SkiftetBo = 1;
      k.UskiftetBo = 0;
      k.Sambeskattet = 0;
    } else if (s.DodSkifte == 2) {
      k.SkiftetBo = 0;
      k.UskiftetBo = 1;
      k.Sambeskattet = k.Gift;
    }
  }
}

void TZediBeregning::InitCivilstandOgBo() {
  BeregningsKontekst& k = Kontekst();
  const TStamdataRec& s = Stamdata;
  k.Gift = s.CivilSt == 1;
  k.Samboende = s.CivilSt == 3;
  k.SamlevendeUltimo = s.FSamlevAegte;
  k.GiftIAar = s.FNyGift;
  k.EfterNyGift = s.Ukendt206;
  k.Sambeskattet = k.Gift;

  InitDoedsfaldFraStamdata(s, k);
  k.GiftIgenIDoedsaar = s.DodGift;
  k.SamlivVedDoedsfald = s.DodSamliv;
  if (k.Doedsfald) {
    if (s.DodSamliv == 1) k.SamlevendeUltimo = 1;
    else if (s.DodSamliv == 2 || s.DodSamliv == 3) k.SamlevendeUltimo = 0;
  }
  if (!k.SamlevendeUltimo) k.Sambeskattet = 0;
  k.BegrSkattepligt = 0;
  if (s.FBegrSkpl) {
    k.Sambeskattet = 0;
    k.BegrSkattepligt = 1;
  }

  const std::string cpr[2] = {CprToStr(s.CprNr1), CprToStr(s.CprNr2)};
  const uint16_t d3112 = EncodeDateNum(31, 12, IndkomstAar());
  const uint16_t slut = Dato16(s.RegnskPerTil);
  for (int i = 0; i < 2; ++i) {
    k.Forskerordning[i] = s.Pgf48E[i] == 0 ? 0 : (s.Pgf48EArt[i] == 0 ? 1 : 2);
    k.Efterloen[i] = s.FEftLonForPens[i];
    k.EfterlevendeType[i] = s.FEfterLevTilEP[i];
    k.Alder3112[i] = Tjenester->GetAlderFromCpr(d3112, cpr[i]);
    k.AlderSlutdato[i] = Tjenester->GetAlderFromCpr(slut, cpr[i]);
    k.Pensionsalder[i] = Tjenester->GetPensionsalder(cpr[i]);
  }
}

void TZediBeregning::InitKommuneSatser() {
  // Without the register the percentages and names are the master data's, as the tax module
  // saved them.
  if (!Kunde.Profil().KommuneRegister) {
    for (int i = 0; i < 2; ++i) KommuneNavn[i] = Stamdata.KommuneNavn[i].Get();
    return;
  }
  const uint8_t aarIndeks = GetAarIndex(IndkomstAar());
  for (int i = 0; i < 2; ++i) {
    const TKommuneSatser k = Tjenester->GetKommuneSatser(IngenKommuneOpslag, Stamdata.KommuneNr[i]);
    KommuneNavn[i] = k.KommuneNavn;
    if (Stamdata.SelvDef[i]) continue;  // own rates stay as entered
    Stamdata.Satser[i].KommunePct = k.KommunePct;
    Stamdata.Satser[i].KirkePct = k.KirkePct;
    Stamdata.Satser[i].AmtPct = k.AmtPct;
    Stamdata.BegrPct[i] = Tabeller.BegrSkattepligtPct[aarIndeks];
  }
}

void TZediBeregning::InitAldersTabel() {
  // 31 December of each year of the table, encoded once.
  static const std::array<uint16_t, 10> kAarsslut = [] {
    std::array<uint16_t, 10> a{};
    for (int i = 0; i < 10; ++i) a[i] = EncodeDateNum(31, 12, 2001 + i);
    return a;
  }();
  uint16_t slutDag, slutMd, slutAar;
  DecodeDateNum(Dato16(Stamdata.RegnskPerTil), slutDag, slutMd, slutAar);
  const std::string cpr[2] = {CprToStr(Stamdata.CprNr1), CprToStr(Stamdata.CprNr2)};
  for (int i = 1; i <= 9; ++i) {
    const int aar = 2001 + i;
    for (int p = 1; p <= 2; ++p) {
      // The second kind mostly counts the age on the first kind's day: read from the number once.
      uint16_t foerDato = 0;
      int foerAlder = 0;
      for (int art = 1; art <= 2; ++art) {
        uint16_t dato;
        if (art == 1 || (slutDag == 31 && slutMd == 12)) {
          dato = kAarsslut[aar - 2001];
        } else {
          // A year end of 29 February counts as 28 February in other years.
          int dag = slutDag;
          if (!IsValidDate(dag, slutMd, aar)) dag = 28;
          dato = IsValidDate(dag, slutMd, aar) ? EncodeDateNum(dag, slutMd, aar) : EncodeDateNum(31, 12, aar);
        }
        const int alder = art == 2 && dato == foerDato ? foerAlder : Tjenester->GetAlderFromCpr(dato, cpr[p - 1]);
        foerDato = dato;
        foerAlder = alder;
        Tjenester->SaetBidragsSatsPerson(p, 12, art, aar, Kontekst().Pensionsalder[p - 1], alder);
      }
    }
  }
}

void TZediBeregning::BegraensDelaarDatoer() {
  TDatoPlads& d = Kunde.Kunde().RecInd.Dato(TDatoFelt("0366").Ofs);
  for (int i = 0; i < 2; ++i) {
    // By value: std::min and std::max take references, and the places lie unaligned.
    const uint16_t dato = d.Value[i], start = Stamdata.SkplStart[i], slut = Stamdata.SkplSlut[i];
    d.Value[i] = std::min(std::max(dato, start), slut);
  }
}

// ---- Entry ----

bool TZediBeregning::RunZediBeregning(bool showRemark) {
  TBeregningsForloeb forloeb(*this);
  ForberedBeregning();
  const bool gyldig = IndkomstAar() != 2009 || Trin.Validering->ValidateAlleData(*this, showRemark);
  if (!gyldig) return false;

  // A step that fails leaves the previous results, not a half computation.
  const TResultatPar foerPeriode = ResultatFoerPeriode, foerBo = ResultatFoerBo, bResult = BResult;
  try {
    TBusyScope travl;
    if (ComputeZediBeregning(0, 0, 0.0) != 0) return false;
    Trin.Skattekort->BeregnSkattekort(*this, BResult);
  } catch (...) {
    ResultatFoerPeriode = foerPeriode;
    ResultatFoerBo = foerBo;
    BResult = bResult;
    throw;
  }
  return true;
}

void TZediBeregning::ForberedBeregning() {
  InitBeregningFraStamdata();
  for (int i = 0; i < 2; ++i) {
    Grundlag.AktieIndkFradrag[i] = Grundlag.KapIndkTillaeg[i] = 0;
    Grundlag.AktieIndkReserve1[i] = Grundlag.AktieIndkReserve2[i] = 0;
    Grundlag.AktieIndkEfterFradrag[i] = 0;
  }
  Trin.Summer->UpdateZediSummer(*this);
}

// ---- Main body ----

void TZediBeregning::BeregnPersoner(int32_t trialPerson, uint8_t trialKind, double trialAmount) {
  BeregningsKontekst& k = Kontekst();
  const uint8_t tp = static_cast<uint8_t>(trialPerson);
  auto setup = [&](uint8_t slot, uint8_t person) {
    SetupPersonBeregning(slot, person, cBeregningsAar, trialAmount, trialKind, tp);
  };
  IZediKerne& kerne = *Trin.Kerne;
  if (k.Sambeskattet || (!k.Samboende && !k.Gift)) {
    setup(1, 1);
    if (k.Sambeskattet) setup(2, 2);
    else ClearPersonBeregning(2, true);
    kerne.Beregn(*this, 1, BResult);
    return;
  }
  // Taxed one at a time: person 2 first, in slot 1.
  setup(1, 2);
  ClearPersonBeregning(2, true);
  kerne.Beregn(*this, 2, BResult);
  const PersonResultat person2 = BResult[1];
  kerne.GemArbejdspost(*this);
  const TPersonSatser satser2 = Satser;  // every rate, not only some

  // Person 1's pass starts from cleared records, as a single computation does, so nothing of
  // person 2's pass stays behind in members the pass only adds to.
  BResult.Clear();
  setup(1, 1);
  ClearPersonBeregning(2, true);
  kerne.Beregn(*this, 1, BResult);
  BResult[2] = person2;
  kerne.FlytPersonKolonne(*this, 1, 2);
  Satser.FlytPerson(1, 2, satser2);
}

void TZediBeregning::OverfoerVirk(TVirkZediAndel& andel, TVirkOverfoerselsPar& par) {
  const BeregningsKontekst& k = Kontekst();
  const TBytePlads& ordning = Kunde.Kunde().RecInd.Bytes(cOfsFelt0184);
  const uint16_t ordninger = static_cast<uint16_t>(ordning.Value[0] | (ordning.Value[1] << 8));
  const uint8_t beregn2 = (k.Gift || k.Samboende) ? Grundlag.BeregnPerson[1] : 0;
  const uint16_t beregn = static_cast<uint16_t>(Grundlag.BeregnPerson[0] | (beregn2 << 8));
  Trin.VirkOrdning->OverfoerVirkOrdning(*this, beregn, ordninger, andel, par);
  for (int p = 1; p <= 2; ++p) {
    PersonResultat& r = BResult[p];
    const int i = p - 1;
    r.AktieZediFoerVirk = r.UdbZediHighIAlt + r.UdbZediLowIAlt;
    if (r.AktieZediFoerVirk != 0) {
      par.AktieLav[i] = RoundByRule(1, static_cast<double>(static_cast<long double>(par.AktieOvertaget[i]) /
                                                           r.AktieZediFoerVirk * r.UdbZediLowIAlt));
    }
    par.AktieHoej[i] = RoundByRule(1, par.AktieOvertaget[i] - par.AktieLav[i]);
    par.AktieLav[i] = std::max(std::min(double{r.UdbZediLowIAlt}, par.AktieLav[i]), 0.0);
    par.AktieHoej[i] = std::max(std::min(double{r.UdbZediHighIAlt}, par.AktieHoej[i]), 0.0);
    par.AktieOvertaget[i] = par.AktieLav[i] + par.AktieHoej[i];
    r.UdbZediLowIAlt = r.UdbZediLowIAlt - par.AktieLav[i];
    r.UdbZediHighIAlt -= std::max(std::min(double{r.UdbZediHighIAlt}, std::max(par.AktieHoej[i], 0.0)), 0.0);
  }
}

int32_t TZediBeregning::ComputeZediBeregning(int32_t trialPerson, uint8_t trialKind, double trialAmount) {
  BeregningsKontekst& k = Kontekst();
  const int aar = IndkomstAar();
  BeregningAarIndeks = GetAarIndex(aar);                                       // 1
  ResultatFoerPeriode.Clear();                                                 // 2
  ResultatFoerBo.Clear();
  BResult.Clear();
  TVirkZediAndel andel;
  TVirkOverfoerselsPar par;

  BeregnPersoner(trialPerson, trialKind, trialAmount);                         // 3
  const uint8_t tp = static_cast<uint8_t>(trialPerson);
  SetupPersonBeregning(1, 1, cBeregningsAar, trialAmount, trialKind, tp);      // 4
  SetupPersonBeregning(2, 2, cBeregningsAar, trialAmount, trialKind, tp);
  for (int p = 1; p <= 2; ++p) BResult[p].ModrKapIndk = Modregning.ModrKapIndk[p - 1];

  if (aar >= 2000) Trin.Ejendomsvaerdiskat->BeregnEjendomsvaerdiskat(*this, BResult);  // 5
  GemZediTrin1(BResult);                                                       // 6

  ResultatFoerPeriode = BResult;                                               // 7
  if (aar == 2009) {
    auto delaar = [&](int p) {
      return Tjenester->IsPartYearToConvert(p) || Tjenester->IsPartYearEnteredAsHelaar(p);
    };
    if (delaar(1) || delaar(2) || k.UskiftetBo)
      Trin.Periode->BeregnPeriode(*this, (k.Gift || k.Samboende) ? 257 : 1, ResultatFoerPeriode, BResult);
  }
  for (int p = 1; p <= 2; ++p) Trin.Kerne->SetUnderskudRest(*this, p, BResult[p].NegZediIndkRest);  // 8
  GemZediTrin2(BResult);                                                       // 9

  if (k.UskiftetBo) SammenlaegUskiftetBo(k.EfterlevendePerson, ResultatFoerBo, BResult);  // 10
  else ResultatFoerBo = BResult;

  for (int p = 1; p <= 2; ++p) {                                               // 11
    PersonResultat& r = BResult[p];
    const PersonResultat& f = ResultatFoerBo[p];
    r.ZediBoForskel[0] = r.Bundskat - f.Bundskat;
    r.ZediBoForskel[1] = r.Mellemskat - f.Mellemskat;
    r.ZediBoForskel[2] = r.Topskat - f.Topskat;
    r.ZediBoForskel[3] = r.KommZedi - f.KommZedi;
    r.ZediBoForskel[4] = r.KirkeZedi - f.KirkeZedi;
    r.SundskatBoForskel = r.Sundskat - f.Sundskat;
    r.UdbZediHighBoForskel = r.UdbZediHighIAlt - f.UdbZediHighIAlt;
  }
  GemZediTrin3(ResultatFoerBo);                                                // 12
  GemZediTrin3(BResult);
  RundAktieSkatter(ResultatFoerBo);
  RundAktieSkatter(BResult);
  RundAktieSkatter(ResultatFoerPeriode);

  // Column 2 of the relief's figures from the whole-year results, column 1 from the final.
  Trin.VirkOrdning->AfleverVirkOverfoersel(*this, 2, ResultatFoerPeriode);     // 13
  Trin.VirkOrdning->AfleverVirkOverfoersel(*this, 1, BResult);
  if (VirkDataFlag() > 0) OverfoerVirk(andel, par);                            // 14

  GemZediTrin4(ResultatFoerBo, andel);                                         // 15
  GemZediTrin4(BResult, andel);
  if (VirkDataFlag() > 0 && Kunde.Kunde().RecInd.Bytes(TByteFelt("2901").Ofs).Value[0] == 1 && k.Sambeskattet)
    Trin.FaellesVirk->BeregnFaellesVirk(*this, andel);                         // 16
  GemZediTrin5(ResultatFoerPeriode, andel);                                    // 17
  GemZediTrin5(ResultatFoerBo, andel);
  GemZediTrin5(BResult, andel);
  BeregnCFCZedi(ResultatFoerBo);
  BeregnCFCZedi(BResult);

  const TBytePlads& ordning = Kunde.Kunde().RecInd.Bytes(cOfsFelt0184);
  for (int p = 1; p <= 2; ++p) {                                               // 18
    PersonResultat& r = BResult[p];
    const int i = p - 1;
    r.UdlLempInd = RoundByRule(1, par.LempInd[i]);
    r.AMBidragLempelse = RoundByRule(1, par.LempAndet[i]);
    r.UdlLempVSOZedi = ordning.Value[i] == 1 ? RoundByRule(1, par.LempOrdning[i]) : 0;
    r.UdlLempKAOZedi = ordning.Value[i] == 2 ? RoundByRule(1, par.LempOrdning[i]) : 0;
    r.ZediIAlt = r.ZediIAlt - r.UdlLempInd - par.LempOrdning[i];
    r.ZediIAltKopi = r.ZediIAlt;
    r.VsoZedi = r.VsoZedi - r.UdlLempVSOZedi;
    r.KAOZedi = r.KAOZedi - r.UdlLempKAOZedi;
    r.UdbZediModrUdl = -par.AktieOvertaget[i];
    r.AktieZediHoejOvertaget = -par.AktieHoej[i];
    r.AktieZediLavOvertaget = -par.AktieLav[i];
    r.AktieZediIAltA = r.UdbZediHighIAlt + r.UdbZediLowIAlt;
  }
  for (int p = 1; p <= 2; ++p) {                                               // 19
    PersonResultat& r = BResult[p];
    if (Stamdata.FBegrSkpl) {
      double endelig = r.EndeligZediUdbytte;
      BeregnEndeligUdbytteskat(p, endelig, static_cast<uint16_t>(aar));
      r.EndeligZediUdbytte = endelig;
    } else {
      r.EndeligZediUdbytte = 0;
      r.EndeligZediRente = 0;
    }
    r.ZediIAlt = r.ZediIAlt + r.EndeligZediUdbytte + r.EndeligZediRente;
    r.ZediIAltKopi = r.ZediIAlt;
  }
  Trin.SenTrin->BeregnSenTrin(*this, BResult);                                 // 20
  for (int p = 1; p <= 2; ++p) {                                               // 21
    PersonResultat& r = BResult[p];
    r.TillaegFraTrin = Trin.Kerne->TillaegFraTrin(*this, p);
    r.ZediIAlt = r.ZediIAlt + r.SenTillaeg4 + r.SenTillaeg1 + r.SenTillaeg2 + r.SenTillaeg3;
    r.ZediIAltFoerTillaeg = r.ZediIAlt;
    r.ZediIAlt = r.ZediIAltFoerTillaeg + r.TillaegFraTrin;
  }
  for (int p = 1; p <= 2; ++p) {                                               // 22
    PersonResultat& r = ResultatFoerPeriode[p];
    r.AktieZediIAltA = r.UdbZediHighIAlt + r.UdbZediLowIAlt;
    r.ZediIAltFoerTillaeg = r.ZediIAlt;
  }
  for (int art = 1; art <= 5; ++art) Trin.Underskud->ModregnUnderskud(*this, art);  // 23
  Trin.BidragsTal->BeregnBidragsTal(*this);                                    // 24
  Trin.Restskat->BeregnRestskat(*this, BResult);                               // 25
  return 0;                                                                    // 26
}

// ---- Small result steps that read the customer's records ----

void TZediBeregning::BeregnCFCZedi(TResultatPar& res) {
  for (int p = 1; p <= 2; ++p) {
    if (!Grundlag.BeregnPerson[p - 1]) continue;
    const TSum1Rec& s = Kunde.Sum1();
    BeregnCFCPerson(res[p], s.Blok(84).GetBel(p, 1), s.Blok(85).GetBel(p, 1));
  }
}

void TZediBeregning::BeregnEndeligUdbytteskat(int person, double& endeligZediUdbytte, uint16_t aar) {
  Idx(person);
  TIndRec& f = Kunde.Kunde().RecInd;
  endeligZediUdbytte = EndeligUdbytteskat(f.Belob(TBelobFelt("0559").Ofs).GetBel(person, 1), f.Belob(TBelobFelt("0754").Ofs).GetBel(person, 1),
                                          Tabeller.EndeligUdbytteSats[GetAarIndex(aar)]);
}

double TZediBeregning::AarsandelTilAegtefaelle(int person) {
  const BeregningsKontekst& k = Kontekst();
  if (!(k.Doedsfald && k.UskiftetBo && k.AfdoedPerson == person)) return 1.0;
  return std::clamp(static_cast<double>(Tjenester->CalcLiableMonths(person)) / 12.0, 0.0, 1.0);
}
