// The per-person set-up of a computation slot and its clearing.
#include "taxcalc/driver/beregningsgrundlag.h"
#include "base/unaligned.h"

#include <cstddef>
#include <cstring>
#include <iterator>
#include <string_view>

#include "base/exception.h"
#include "base/numdate.h"
#include "taxcalc/driver/summerhjaelp.h"
#include "taxcalc/driver/zediberegning.h"

namespace {

int SlotIdx(int slot) {
  if (slot < 1 || slot > 2) throw ERangeError("Slot uden for 1..2: " + std::to_string(slot));
  return slot - 1;
}

}  // namespace

int TZediBeregning::PersonISlot(int slot) const { return KildePerson[SlotIdx(slot)]; }

TBelCelle& TZediBeregning::SlotPulje(int blok, int slot) {
  const int person = PersonISlot(slot);
  if (person == 0) throw ERangeError("Pulje: slot " + std::to_string(slot) + " er ikke sat op");
  return Kunde.Sum1().Blok(blok).At(person, 1);
}

namespace {

// The Doubles from PersonligIndkomst to ForskerIndk33, all pairs of slot 1 then slot 2, but the
// three places of other kinds among them: each pair's place, found once by a walk of the layout.
struct TRydPladser {
  uint16_t Ofs[80];
  int Antal = 0;
};

const TRydPladser& RydPladser() {
  static const TRydPladser r = [] {
    TRydPladser t;
    const std::size_t fra = offsetof(BeregningsGrundlag, PersonligIndkomst);
    const std::size_t til = offsetof(BeregningsGrundlag, ForskerIndk33) + sizeof(BeregningsGrundlag::ForskerIndk33);
    for (std::size_t p = fra; p < til;) {
      if (p == offsetof(BeregningsGrundlag, Maaneder) || p == offsetof(BeregningsGrundlag, KirkeDage)) {
        p += 8;
        continue;
      }
      if (p == offsetof(BeregningsGrundlag, DelaarSkattepligtig)) {
        p += 2;
        continue;
      }
      KV_REQUIRE(t.Antal < static_cast<int>(std::size(t.Ofs)), "more pairs than places");
      t.Ofs[t.Antal++] = static_cast<uint16_t>(p);
      p += 16;
    }
    return t;
  }();
  return r;
}

}  // namespace

void TZediBeregning::ClearPersonBeregning(uint8_t slot, bool all) {
  const int s = SlotIdx(slot);
  BeregningsGrundlag& g = Grundlag;
  if (all) {
    g.AndenKommuneProcent[s] = g.KommuneProcent[s] = g.KirkeProcent[s] = g.Alder[s] = 0;
    g.KirkeStartTekst[s].Clear();
    g.KirkeSlutTekst[s].Clear();
    g.Kirkemedlem[s] = g.BeregnPerson[s] = g.HarPersonfradrag[s] = 0;
    g.SkattepligtDage[s] = 365;
    g.Maaneder[s] = 12;
    KildePerson[s] = 0;
  }
  // The Doubles from PersonligIndkomst to ForskerIndk33, all pairs; the five pairs the set-up
  // leaves alone are put back.
  double bevar[5] = {g.AktieIndkFradrag[s], g.KapIndkTillaeg[s], g.AktieIndkReserve1[s],
                     g.AktieIndkReserve2[s], g.AktieIndkEfterFradrag[s]};
  const int32_t maaneder = g.Maaneder[s];
  const uint8_t delaar = g.DelaarSkattepligtig[s];
  // Only this slot's half of each pair is cleared.
  uint8_t* const base = reinterpret_cast<uint8_t*>(&g) + 8 * s;
  const TRydPladser& ryd = RydPladser();
  for (int k = 0; k < ryd.Antal; ++k) std::memset(base + ryd.Ofs[k], 0, 8);
  g.Maaneder[s] = maaneder;
  g.DelaarSkattepligtig[s] = delaar;
  g.KirkeDage[s] = 0;
  g.AktieIndkFradrag[s] = bevar[0];
  g.KapIndkTillaeg[s] = bevar[1];
  g.AktieIndkReserve1[s] = bevar[2];
  g.AktieIndkReserve2[s] = bevar[3];
  g.AktieIndkEfterFradrag[s] = bevar[4];
}

void TZediBeregning::HarBegrIndkomst(uint8_t (&flag)[2]) {
  TIndRec& f = Kunde.Kunde().RecInd;
  for (int p = 1; p <= 2; ++p) {
    uint8_t v;
    if (!Stamdata.FBegrSkpl) v = 1;
    else if (Tjenester->HarDelaarsDage(p) && !Stamdata.BegrDelAarOmregning[p - 1]) v = 0;
    else
      v = (f.Belob(TBelobFelt("0202").Ofs).GetBel(p, 1) > 0 || f.Belob(TBelobFelt("6204").Ofs).GetBel(p, 1) > 0 ||
           f.Belob(TBelobFelt("1025").Ofs).GetBel(p, 1) > 0) ? 1 : 0;
    flag[p - 1] = v;
  }
}

void TZediBeregning::SetupPersonBeregning(uint8_t slot, uint8_t person, uint16_t aar, double trialAmount,
                                          uint8_t trialKind, uint8_t trialPerson) {
  const int s = SlotIdx(slot);
  if (person < 1 || person > 2) throw ERangeError("Person uden for 1..2: " + std::to_string(person));
  const int i = person - 1;
  // The year's last two digits, and the texts of its first and last day ("ddmmyy").
  const char yy[2] = {static_cast<char>('0' + aar % 100 / 10), static_cast<char>('0' + aar % 10)};
  const char foersteTekst[6] = {'0', '1', '0', '1', yy[0], yy[1]};
  const char sidsteTekst[6] = {'3', '1', '1', '2', yy[0], yy[1]};
  const std::string_view foerste(foersteTekst, 6), sidste(sidsteTekst, 6);
  BeregningsGrundlag& g = Grundlag;
  const TStamdataRec& st = Stamdata;
  TIndRec& f = Kunde.Kunde().RecInd;
  const TSum1Rec& sum = Kunde.Sum1();
  const TModregning& m = Modregning;

  ClearPersonBeregning(slot, true);
  KildePerson[s] = person;

  // Indexed by the slot, which is what the pass reads: a person computed alone in slot 1 is
  // still computed after slot 2 is cleared.
  g.BeregnPerson[s] = 1;
  if (st.DodSkifte == 1 && (st.DodPerson == person + 1 || st.DodPerson == 4)) g.BeregnPerson[s] = 0;

  Satser.SundSats[s] = Tjenester->GetFeltSats(st.KommuneNr[i]);

  if (st.FBegrSkpl) {
    g.KommuneProcent[s] = st.BegrPct[i];
    g.KirkeProcent[s] = 0;
    g.AndenKommuneProcent[s] = 0;
  } else {
    g.KommuneProcent[s] = st.Satser[i].KommunePct;
    g.KirkeProcent[s] = st.Satser[i].KirkePct;
    g.AndenKommuneProcent[s] = aar < 2007 ? st.Satser[i].AmtPct : 0;
  }

  const std::string kirkeDato = DateNumToStr(st.IndUdMeldtDato[i], "", false);
  // The texts are digits or stars: their bytes are their Windows-1252 bytes.
  if (st.Medlem[i]) {
    g.KirkeStartTekst[s].SetBytes(kirkeDato);
    g.KirkeSlutTekst[s].SetBytes(sidste);
    g.KirkeDage[s] = Tjenester->TaelKirkeDage(person);
  } else {
    g.KirkeSlutTekst[s].SetBytes(kirkeDato);
    g.KirkeStartTekst[s].SetBytes(foerste);
    if (kirkeDato != foerste) g.KirkeDage[s] = Tjenester->TaelKirkeDage(person);
  }
  // A membership with no day inside the income year (ended before it, begun after it) pays no
  // church tax.
  g.Kirkemedlem[s] = g.KirkeDage[s] > 0 ? 1 : 0;

  uint8_t harPF[2];
  HarBegrIndkomst(harPF);
  g.HarPersonfradrag[s] = harPF[i];
  g.DelaarSkattepligtig[s] =
      (Tjenester->IsPartYearToConvert(person) || Tjenester->IsPartYearEnteredAsHelaar(person)) ? 1 : 0;
  g.SkattepligtDage[s] = Tjenester->GetLiableDays(person);
  g.Maaneder[s] = Tjenester->CalcLiableMonths(person);
  g.Alder[s] = Kontekst().AlderSlutdato[i];

  if (!g.BeregnPerson[s]) {
    ClearPersonBeregning(slot, false);
    return;
  }

  // Places found when the program is compiled: every computation sets up each person.
  // The person's cells of column 1 and 2 (the person checked above).
  const int celle[3] = {0, i * 2, i * 2 + 1};
  auto F = [&](TBelobFelt nr, int kol) { return f.Belob(nr.Ofs).Celle[celle[kol]].Bel; };
  auto S = [&](int blok, int kol) { return sum.Blok(blok).Celle[celle[kol]].Bel; };

  // Column 2.
  g.PersonligIndkomst[s] = S(2, 2) - m.ModrPersIndkHelaar[i] - m.ModrReserveHelaar[i];
  g.Kapitalindkomst[s] = S(5, 2) - m.ModrKapIndkHelaar[i];
  g.LigningsmaessigeFradrag[s] = S(7, 2) + S(128, 2) + S(143, 2);
  g.PensionIndbetaling[s] = aar < 1999 ? 0 : F("0433", 2) + F("0546", 2) + F("0547", 2);
  if (Tjenester->IsPartYearEnteredAsHelaar(person)) {
    g.PersonligIndkomst[s] += F("0818", 2);
    g.Kapitalindkomst[s] += F("0819", 2);
    g.LigningsmaessigeFradrag[s] += F("0820", 2);
    if (aar >= 1999) g.PensionIndbetaling[s] += F("0821", 2);
  }

  // Column 1 and the copies.
  g.PersonligIndkomstTop[s] = S(2, 1) - m.ModrPersIndk[i] - m.ModrReserve[i];
  g.KapitalindkomstTop[s] = S(5, 1) - m.ModrKapIndk[i];
  g.LigningsmaessigeFradragTop[s] = S(7, 1) + S(128, 1) + S(143, 1);
  g.Nulbeloeb[s] = 0;
  g.UnderskudTidligereAar[s] = S(43, 1);
  g.PIUnderskudTidligereAar[s] = S(44, 1);
  g.KopiModrReserveHelaar[s] = m.ModrReserveHelaar[i];
  g.UnderskudTidligereAar2[s] = S(43, 1);
  g.Felt2084[s] = F("2084", 1);
  g.Felt2085[s] = F("2085", 1);
  const uint8_t art2901 = f.Bytes(TByteFelt("2901").Ofs).Value[i];
  g.BetaltZediFelt[s] = art2901 == 1 ? F("1020", 1) : art2901 == 2 ? F("1021", 1) : 0;
  g.PIModregning[s] = m.RestUnderskudHelaar[i];
  g.AktieIndk43[s] = S(130, 1);
  g.AktieIndk28A[s] = S(131, 1) - std::min(0.0, S(130, 1)) - std::min(0.0, S(229, 1));
  g.AktieIndk28B[s] = S(99, 1) - S(130, 1) - S(229, 1) - g.AktieIndk28A[s];
  g.Felt0364[s] = F("0364", 1);
  g.Felt0530[s] = F("0530", 1);
  g.Sum1Blok42[s] = S(42, 1);
  g.Sum1Blok20[s] = S(20, 1);
  g.Sum1Blok21[s] = S(21, 1);
  g.Sum1Blok22[s] = S(22, 1);
  g.Sum1Blok32[s] = S(32, 1);
  g.PensionIndbetalingTop[s] = aar < 1999 ? 0 : F("0433", 1) + F("0546", 1) + F("0547", 1);
  g.Sum1Blok100[s] = S(100, 1);
  g.Sum1Blok101[s] = S(101, 1);
  g.Sum1Blok102[s] = S(102, 1);
  g.Felt0533[s] = F("0533", 1);
  const TUnalignedPtr<double> blok146[] = {KV_UNALIGNED(g, Sum1Blok146), KV_UNALIGNED(g, Sum1Blok147),
                                           KV_UNALIGNED(g, Sum1Blok148), KV_UNALIGNED(g, Sum1Blok149),
                                           KV_UNALIGNED(g, Sum1Blok150), KV_UNALIGNED(g, Sum1Blok151),
                                           KV_UNALIGNED(g, Sum1Blok152)};
  for (int k = 0; k < 7; ++k) blok146[k][s] = S(146 + k, 1);
  g.Sum1Blok155[s] = S(155, 1);
  g.Sum1Blok156[s] = S(156, 1);
  g.Sum1Blok157[s] = S(157, 1);
  g.Sum1Blok160[s] = S(160, 1);
  g.Sum1Blok163[s] = S(163, 1);
  g.Blok1022[s] = art2901 == 1 ? f.Belob(cOfsEfter1021).GetBel(person, 1) : 0;
  g.Sum1Blok153[s] = S(153, 1);
  g.Sum1Blok158[s] = S(158, 1);
  g.Sum1Blok161[s] = S(161, 1);
  g.Sum1Blok164[s] = S(164, 1);
  g.AktieIndk45[s] = S(229, 1);
  g.Sum1Blok154[s] = S(154, 1);
  g.Sum1Blok159[s] = S(159, 1);
  g.Sum1Blok162[s] = S(162, 1);
  g.Sum1Blok165[s] = S(165, 1);
  g.Felt0355[s] = F("0355", 1);
  g.Felt0356[s] = F("0356", 1);

  // A trial amount replaces one base of the trial person.
  if (person == trialPerson) {
    switch (trialKind) {
      case 1: g.PersonligIndkomst[s] = g.PersonligIndkomstTop[s] = trialAmount; break;
      case 2: g.Kapitalindkomst[s] = g.KapitalindkomstTop[s] = trialAmount; break;
      case 3: g.LigningsmaessigeFradrag[s] = g.LigningsmaessigeFradragTop[s] = trialAmount; break;
      default: break;
    }
  }

  auto sumFelter = [&](std::initializer_list<TBelobFelt> nr) {
    double t = 0;
    for (const TBelobFelt n : nr) t += F(n, 1);
    return t;
  };
  g.IndkSumA[s] = sumFelter({"0201", "0272", "0294", "0311", "0243", "0256", "0260"});
  g.IndkSumB[s] = sumFelter({"5201", "5272", "5294", "5311", "7243", "7256", "7260"});
  g.IndkSumC[s] = sumFelter({"0267", "0293", "0302", "0303", "0304", "1304", "6204", "7204", "1025",
                             "0305", "0306", "0309", "0315", "0216", "0317"});

  if (st.Pgf48E[i]) {
    const uint8_t andel = f.Bytes(TByteFelt("0727").Ofs).Value[i];
    const double indk = F("5334", 1) + F("0335", 1) + F("7336", 1);
    const uint8_t aarIndeks = GetAarIndex(aar);
    if (andel == 0) {
      g.ForskerProcent[s] = 100 * Tabeller.ForskerSats1[aarIndeks];
      g.ForskerIndk25[s] = indk;
    } else if (andel <= 99) {
      g.ForskerProcent[s] = 100 * Tabeller.ForskerSats2[aarIndeks];
      g.ForskerIndk33[s] = indk;
    }
  }
}
