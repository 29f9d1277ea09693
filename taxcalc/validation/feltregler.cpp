// The field rules by section, the pension rules and the turnover rule.
#include "taxcalc/validation/feltregler.h"

#include <cmath>
#include <string>

#include "taxcalc/validation/fortegn.h"

namespace {

const char* const kBegr = " må ikke udfyldes for begrænset skattepligtige.";
const char* const kForskud = " må ikke udfyldes ved forskudsskatteberegning.";

std::string Felt(const char* nr, const char* tekst) { return std::string("Felt ") + nr + tekst; }

// A rule's number and the field it is about.
struct TNrFelt {
  uint16_t Nr;
  TBelobFelt Felt;
};

// One person and column of the section rules.
class TFeltRegler {
public:
  TFeltRegler(const TKontrolData& d, uint8_t sektion, TBemaerkning& bem, int p, int c)
      : D(d), S(sektion), Bem(bem), P(p), C(c), I((p - 1) * 2 + (c - 1)), T(*d.Tabeller), Ai(d.AarIndeks()),
        Begr(d.Kontekst->BegrSkattepligt != 0), Forskud(d.BeregningsArt() == 2), Endelig(d.BeregningsArt() == 1) {
    CheckPersonKolonne(p, c);
  }

  // The title of the section checked last goes into the remark once, when the rules end: the one
  // that failed, or the last that ran.
  bool Run() {
    const bool ok = Personlig() && Kapital() && Ligning() && Forskudt() && Virksomhed() && Udland() && Soemand() &&
                    Aktie() && Delaar() && SamletKapPension() && Underskud() && Begraenset() && Betalt() &&
                    Forsker() && Skattekort();
    if (Titel) Bem.SetTitle(Titel);
    return ok;
  }

private:
  // The cell of P and C (1 or 2 each, as the loop gives them): the rules read it some forty times.
  double V(TBelobFelt key) const { return D.Felter->Belob(key.Ofs).Celle[I].Bel; }
  bool U(TBelobFelt key) const { return Udfyldt(V(key)); }
  double Sum1(int blok) const { return D.Sum1->Blok(blok).GetBel(P, C); }
  bool Koder(std::initializer_list<uint8_t> koder, const char* titel) {
    bool med = S == cSektionAlle;
    for (uint8_t k : koder) med = med || S == k;
    if (med) Titel = titel;
    return med;
  }
  bool Fejl(uint16_t nr, std::string_view a, std::string_view b = {}, std::string_view c = {}) {
    Bem.Set(nr, a, b, c);
    return false;
  }
  double KapPensMaks() const { return T.KapPensMaks[TKontrolTabeller::Indeks(Ai, 0, 10)]; }
  std::string KapPensTekst() const { return "må højst være kr " + KontrolBeloeb(KapPensMaks(), 6) + "."; }

  bool Personlig() {
    if (!Koder({cSektionPersonlig}, "Personlig indkomst")) return true;
    const TBerParamRec& k = *D.Kontekst;
    if (V("0433") > KapPensMaks()) return Fejl(20101, "Kapitalpensionsindskud " + KapPensTekst());
    if (U("1202") && !(k.Doedsfald && (k.AfdoedPerson == P || k.AfdoedPerson == 3)))
      return Fejl(20103, "Feltet for afdødes feriepenge må kun udfyldes for afdøde.");
    if (Begr) {
      const TNrFelt forbudt[] = {{20104, "0210"}, {20134, "0228"}, {20105, "0229"},
                                                          {20106, "0416"}, {20107, "0433"}, {20119, "0256"},
                                                          {20135, "0426"}};
      for (const auto& [nr, key] : forbudt)
        if (U(key)) return Fejl(nr, Felt(key.Nr + 1, kBegr));
    }
    if (V("1202") > V("1201")) return Fejl(20109, "Afdødes feriepenge kan ikke overstige værdien i felt 201.");
    const char* heraf = "Værdien i \"heraf\"-feltet, felt ";
    if (V("0258") > V("0260")) return Fejl(20110, heraf + std::string("258, kan ikke overstige "), "værdien i felt 260.");
    if (V("0259") > V("0260")) return Fejl(20111, heraf + std::string("259, kan ikke overstige "), "værdien i felt 260.");
    if (V("0258") + V("0259") > V("0260")) return Fejl(20112, "Summen af felt 258 og 259 kan ikke overstige felt 260.");
    if (V("0568") > V("0243")) return Fejl(20125, heraf + std::string("568, kan ikke overstige "), "værdien i felt 243.");
    if (V("0569") > V("0243")) return Fejl(20126, heraf + std::string("569, kan ikke overstige "), "værdien i felt 243.");
    if (V("0568") + V("0569") > V("0243")) return Fejl(20127, "Summen af felt 568 og 569 kan ikke overstige felt 243.");
    if (V("0546") > KapPensMaks())
      return Fejl(20120, "Kapitalpensionsindskud efter AM-bidrag (felt 546) ", KapPensTekst());
    if (V("0547") > KapPensMaks())
      return Fejl(20130, "Supplerende engangsydelse efter AM-bidrag (felt 547) ", KapPensTekst());
    if (V("0433") + V("0546") + V("0547") > KapPensMaks())
      return Fejl(20121, "Samlet kapitalpensionsindskud efter AM-bidrag ", "(summen af felterne 433, 546 og 547) ",
                  KapPensTekst());
    double udland = V("0519");
    for (int b = 119; b <= 126; ++b) udland += Sum1(b);
    if (udland > V("0344"))
      return Fejl(20131, "Arbejdsgiveradm. kapitalpension, der kan henføres ",
                  "til den udenlandske indkomst og DIS-indkomst ",
                  "er for høj i forhold til det samlede beløb i felt 344.");
    return true;
  }

  bool Kapital() {
    if (!Koder({cSektionKapital}, "Kapitalindkomst")) return true;
    if (Begr) {
      const TNrFelt forbudt[] = {
          {20202, "0233"}, {20203, "0249"}, {20204, "0247"}, {20205, "0239"}, {20206, "0489"}};
      for (const auto& [nr, key] : forbudt)
        if (U(key)) return Fejl(nr, Felt(key.Nr + 1, kBegr));
    }
    if (Forskud && U("0532")) return Fejl(20212, Felt("532", kForskud));
    return true;
  }

  bool Ligning() {
    if (!Koder({cSektionLigning}, "Ligningsmæssige fradrag")) return true;
    if (Begr && U("0411")) return Fejl(20301, Felt("411", kBegr));
    if (Begr && U("0472")) return Fejl(20302, Felt("472", kBegr));
    return true;
  }

  bool Forskudt() {
    if (!Koder({cSektionForskudt}, "Forskudt indkomstår")) return true;
    if (V("0261") > V("0202"))
      return Fejl(20108, "Værdien i felt 261 kan ikke overstige værdien ", "i felt 202 (201 + 211 + 272).");
    if (Forskud) {
      const TNrFelt forbudt[] = {{20113, "0261"}, {20114, "0917"}, {20115, "0918"},
                                                          {20123, "0919"}, {20124, "0923"}, {20116, "0266"}};
      for (const auto& [nr, key] : forbudt)
        if (U(key)) return Fejl(nr, Felt(key.Nr + 1, kForskud));
      if (U("7266"))
        return Fejl(20128, "Feltet vedr. forskudt indkomstår må ikke udfyldes ", "ved forskudsskatteberegning.");
    }
    if (V("0266") > V("0260"))
      return Fejl(20117, "Værdien i  \"heraf\"-feltet, felt 266, kan ikke overstige ", "værdien i felt 260.");
    if (V("7266") > V("0243"))
      return Fejl(20129, "Værdien i \"heraf\"-feltet kan ikke overstige ", "det samlede beløb i felt 243.");
    return true;
  }

  // The artists' income equalisation rules for field 424 or 422.
  bool Kunstner(TBelobFelt key, uint16_t nr12, uint16_t nr13, uint16_t nr14, uint16_t nr16) {
    const double v = V(key);
    const uint8_t ordning = D.Byte("0184", P);
    if (v > 0 && (ordning == 1 || ordning == 2))
      return Fejl(nr12, "Der kan ikke henlægges til indkomstudligningsordning for ",
                  "kunstnere, når der er valgt virksomhedsordning eller ", "kapitalafkastordning.");
    const double min = T.KunstnerUdlMin[TKontrolTabeller::Indeks(Ai, 0, 10)];
    const double maks = T.KunstnerUdlMaks[TKontrolTabeller::Indeks(Ai, 0, 10)];
    if (v > 0 && v < min)
      return Fejl(nr13, "Der kan ikke henlægges mindre til indkomstudligningsordning ",
                  "for kunstnere end kr " + KontrolBeloeb(min) + ".");
    if (v > maks)
      return Fejl(nr14, "Der kan ikke henlægges mere til indkomstudligningsordning ",
                  "for kunstnere end kr " + KontrolBeloeb(maks) + ".");
    if (nr16 == 20416 && v > 0 && V("2001") == 0)
      return Fejl(20415, "Der kan kun anføres henlæggelse til indkomstudligningsordning ",
                  "for kunstnere i felt 424, hvis der også ", "angives et resultat af selvstændig virksomhed.");
    if (nr16 == 20424) {
      const double s = V("5207") + V("5210") + V("0229") + V("7260");
      if (v > s)
        return Fejl(20423, "Der kan ikke henlægges mere til indkomstudligningsordning ",
                    "for kunstnere end den personlige indkomst fra felterne ",
                    "207, 210, 229 og 260 kr " + KontrolBeloeb(s) + " ");
    }
    const double graense = T.KunstnerIndkGraense[TKontrolTabeller::Indeks(Ai, 0, 10)];
    if (v > 0 && Sum1(9) < graense)
      return Fejl(nr16, "Der kan ikke henlægges til indkomstudligningsordning ",
                  "for kunstnere, hvis den skattepligtige indkomst dermed ",
                  "bliver mindre end kr " + KontrolBeloeb(graense) + ".");
    return true;
  }

  bool Virksomhed() {
    if (!Koder({cSektionVirksomhed}, "Virksomhedsbeløb")) return true;
    const TBerParamRec& k = *D.Kontekst;
    const double medarbMaks = T.MedarbAegtefMaks[TKontrolTabeller::Indeks(Ai, 0, 10)];
    if (C == 1 && V("0473") > medarbMaks)
      return Fejl(20402, "Fradrag for medarbejdende ægtefælle må højst være kr " + KontrolBeloeb(medarbMaks, 7) + ".");
    const bool samlevGift = k.Gift && k.SamlevendeUltimo;
    if (V("0473") > 0 && !samlevGift)
      return Fejl(20403, "Fradrag for medarbejdende ægtefælle må kun udfyldes for gifte ",
                  "der er samlevende ved indkomstårets udløb.");
    if (V("0473") > 0 && k.UskiftetBo)
      return Fejl(20404, "Fradrag for medarbejdende ægtefælle må ikke udfyldes ", "ved uskiftet bo.");
    if (V("0431") > 0 && !samlevGift)
      return Fejl(20406, "Kapitalafkast overført til ægtefælle må kun udfyldes for gifte, ",
                  "der er samlevende ved indkomstårets udløb.");
    if (V("0431") > V("0432"))
      return Fejl(20407, "Kapitalafkast overført til ægtefælle må ikke overstige ", "kapitalafkast i alt (felt 432).");
    if (Begr) {
      const TNrFelt forbudt[] = {{20408, "0473"}, {20409, "0246"}, {20410, "0593"}};
      for (const auto& [nr, key] : forbudt)
        if (U(key)) return Fejl(nr, Felt(key.Nr + 1, kBegr));
    }
    if (!Kunstner("0424", 20412, 20413, 20414, 20416)) return false;
    if (!Kunstner("0422", 20420, 20421, 20422, 20424)) return false;
    if (Forskud && U("0931")) return Fejl(20425, Felt("931", kForskud));
    if (Forskud && U("0825")) return Fejl(20426, Felt("825", kForskud));
    if (U("1023") && (V("1023") < 1900 || V("1023") > 2100))
      return Fejl(20427, "Ophør af virksomhed skal være et årstal 1900..2100");
    if (U("0230"))
      return Fejl(20428, "Konjunkturudligning, der tidligere er beskattet med 34% ",
                  "konjunkturudligningsskat, skal senest hæves i 2008. ", "Felt 230 kan derfor ikke benyttes i 2009.");
    return true;
  }

  bool Udland() {
    Koder({cSektionUdland}, "Udenlandsk indkomst");
    return true;
  }

  // Seafarers' actual wage-earner expenses against the year's amount for the days.
  bool Udgifter(TBelobFelt udgift, TBelobFelt dage, uint16_t nrAndel, uint16_t nrDage, uint32_t dageFelt) {
    if (V(udgift) > 0 && V(dage) > 0) {
      const double graense = T.LoenmodtUdgGraense[TKontrolTabeller::Indeks(Ai, 0, 10)];
      // In whole kroner: the program's own deduction for the days comes back as 56.899,999...
      const long double aar = std::round(static_cast<long double>(V(udgift)) / V(dage) * 365);
      if (aar < graense)
        return Fejl(nrAndel, "Programmet accepterer alene indtastning af faktiske ",
                    "lønmodtagerudgifter såfremt disse udgør mere end kr " + KontrolBeloeb(graense, 6) + " ",
                    "eller en periodemæssig andel heraf.");
    }
    if (V(udgift) > 0 && V(dage) <= 0) {
      Fejl(nrDage, "Antal dage må ikke være 0.");
      Bem.Felt = dageFelt;
      return false;
    }
    return true;
  }

  bool Soemand() {
    if (!Koder({cSektionSoemand}, "Dansk sømandsindkomst")) return true;
    if (Begr)
      for (TBelobFelt key : std::initializer_list<TBelobFelt>{"0717", "0272", "0267", "0741", "0743", "0506", "0508",
                                                              "0595", "0519"})
        if (U(key)) return Fejl(20501, "Sømandsindkomst må ikke udfyldes for begrænset skattepligtige.");
    if (V("0717") + V("0720") > D.SkattepligtDage[P - 1])
      return Fejl(20502, "Antal dage med sømandsindkomst - max. 365 dage ", "- og højst = antal dage med skattepligt.");
    if (V("0272") + V("0267") > 0 && V("0717") == 0) return Fejl(20503, "Antal dage må ikke være 0.");
    if (!U("0272") && !U("0267") && V("0717") > 0)
      return Fejl(20504, "Når der er angivet dage i felt 717, skal der også angives ",
                  "en indkomst i felt 272 eller felt 267.");
    if (V("0506") > 0 && V("0741") == 0) return Fejl(20505, "Antal dage må ikke være 0.");
    if (!U("0506") && V("0741") > 0)
      return Fejl(20506, "Når der er angivet dage i felt 741, skal der også angives ", "en indkomst i felt 506.");
    if (V("0508") > 0 && V("0743") == 0) return Fejl(20507, "Antal dage må ikke være 0.");
    if (!U("0508") && V("0743") > 0)
      return Fejl(20508, "Når der er angivet dage i felt 743, skal der også angives ", "en indkomst i felt 508.");
    if (C == 1 && D.Byte("2116", P) == 0) {
      if (!Udgifter("0450", "0717", 20509, 20511, 717)) return false;
      if (!Udgifter("0453", "0741", 20510, 20512, 741)) return false;
    }
    return true;
  }

  bool Aktie() {
    if (!Koder({cSektionAktie}, "Aktieindkomst")) return true;
    if (Begr) {
      uint16_t nr = 20601;
      for (TBelobFelt key : std::initializer_list<TBelobFelt>{"0501", "0502", "0505", "0310", "0312", "0316"}) {
        if (U(key)) return Fejl(nr, "Aktieindkomst må ikke udfyldes for begrænset skattepligtige.");
        ++nr;
      }
    }
    if (V("0501") + V("0505") < V("0352"))
      return Fejl(20608, "Beløbet i felt 352 må ikke være større end summen af ", "beløbene i felt 501 og 505.");
    return true;
  }

  bool Delaar() {
    if (!Koder({cSektionDelaar}, "Delårsskattepligt, § 14 stk. 2")) return true;
    if (V("0821") > KapPensMaks()) return Fejl(20650, "Kapitalpensionsindskud " + KapPensTekst());
    return true;
  }

  bool SamletKapPension() {
    if (!Koder({cSektionPersonlig, cSektionDelaar}, "Personlig indkomst")) return true;
    if (V("0433") + V("0546") + V("0547") + V("0821") > KapPensMaks())
      return Fejl(20121, "Samlet kapitalpensionsindskud efter AM-bidrag ",
                  "(summen af felterne 433, 546, 547 og 821) ", KapPensTekst());
    return true;
  }

  bool Underskud() {
    if (!Koder({cSektionUnderskud}, "Underskud mv.")) return true;
    if (V("0467") > V("0455")) return Fejl(20805, "Felt 467: Må ikke være større end værdien i felt 455.");
    return true;
  }

  bool Begraenset() {
    if (!Koder({cSektionBegraenset}, "Begrænset skattepligt")) return true;
    const double giftMaks = T.BegrGiftFradragMaks[TKontrolTabeller::Indeks(Ai, 0, 10)];
    if (Begr && V("0427") > giftMaks)
      return Fejl(20910, "Felt 427: \"Fradrag for gifte personer med lønarbejde\" ",
                  "må højst være kr " + KontrolBeloeb(giftMaks, 6) + ".");
    if (Begr && V("0754") > 100) return Fejl(20911, "Overgrænse for beskatning kan højst være 100 pct.");
    if (!Begr) {
      const char* kun = "må kun udfyldes ved begrænset skattepligt.";
      if (U("6204")) return Fejl(20901, "Felt 204: \"Anden personlig indkomst (m. personfradrag)\" ", kun);
      if (U("7204")) return Fejl(20902, "Felt 204: \"Anden personlig indkomst (u. personfradrag)\" ", kun);
      if (U("0427")) return Fejl(20903, "Felt 427: \"Fradrag for gifte personer med lønarbejde\" ", kun);
      if (U("0559")) return Fejl(20904, "Felt 559: \"Udbytte af danske aktier\" ", kun);
      if (U("0475")) return Fejl(20906, "Felt 475: \"Udbytte af danske aktier\" ", kun);
    }
    if (Forskud && U("0475")) return Fejl(20907, Felt("475", kForskud));
    const bool portugal = D.Byte("2902", P) == 25;
    if (U("1025") && !portugal)
      return Fejl(20913, "Dansk pension udbetalt til skatteyder med bopæl i ",
                  "Portugal kan kun udfyldes såfremt et af disse lande ",
                  "er valgt under fanebladet \"Øvrige oplysninger\".");
    if (U("1026") && !portugal)
      return Fejl(20914, "Udenlandsk skat af dansk pension udbetalt til skatteyder med ",
                  "bopæl i Portugal kan kun udfyldes såfremt et ",
                  "af disse lande er valgt under fanebladet \"Øvrige oplysninger\".");
    return true;
  }

  bool Betalt() {
    if (!Endelig || !Koder({cSektionBetalt}, "Betalte skatter")) return true;
    const double loft = T.Felt364Loft(Ai);
    if (V("0364") > loft) return Fejl(20951, "I felt 364 kan der maksimalt angives " + KontrolBeloeb(loft, 6) + ".");
    return true;
  }

  bool Forsker() {
    if (D.Stamdata->Pgf48E[P - 1] == 0 || !Koder({cSektionForsker}, "Forskerindkomst")) return true;
    const char* ikkeForskud = "når der er forskerindkomst.";
    if (Forskud) {
      const TNrFelt felter[] = {{20186, "0334"}, {20187, "0335"}, {20188, "0336"},
                                                         {20189, "0337"}};
      for (const auto& [nr, key] : felter)
        if (U(key))
          return Fejl(nr, Felt(key.Nr + 1, " er udfyldt: Programmet kan ikke beregne forskudsskat, "), ikkeForskud);
      if (U("0338")) return Fejl(20182, Felt("338", kForskud));
      if (U("0339")) return Fejl(20183, Felt("339", kForskud));
    }
    const char* stamdata = "hvis der er valgt bagudforskudt indkomstår i stamdata";
    if (!D.BagudForskudt() && U("0338"))
      return Fejl(20184, "Løn vedrørende bagudforskudt indkomstår må kun udfyldes, ", stamdata);
    if (!D.BagudForskudt() && U("0339"))
      return Fejl(20185, "Beløb vedrørende bagudforskudt indkomstår må kun udfyldes, ", stamdata);
    if (V("0338") > V("0334")) return Fejl(20180, "Værdien i felt 338 kan ikke overstige værdien ", "i felt 334.");
    if (V("0339") > V("0336")) return Fejl(20181, "Værdien i felt 339 kan ikke overstige værdien ", "i felt 336.");
    if (V("0337") > V("0336")) return Fejl(20190, "Værdien i felt 337 kan ikke overstige værdien ", "i felt 336.");
    return true;
  }

  bool Skattekort() {
    if (!Forskud || !Koder({cSektionSkattekort}, "Skattekort")) return true;
    const char* overstiger = ": Beløbet overstiger indkomsten for hele året.";
    if (D.Grundlag && V("0353") > D.Grundlag->IndkSumC[P - 1]) return Fejl(20981, Felt("353", overstiger));
    const double loft = T.Felt364Loft(Ai);
    if (V("0364") > loft) return Fejl(20982, "I felt 364 kan der maksimalt angives " + KontrolBeloeb(loft, 6) + ".");
    if (V("0365") > V("0364"))
      return Fejl(20983, "Beløbet i felt 365 må ikke være større end beløbet i felt 364.");
    if (D.Grundlag && V("0360") > D.Grundlag->IndkSumA[P - 1]) return Fejl(20984, Felt("360", overstiger));
    return true;
  }

  const TKontrolData& D;
  uint8_t S;
  TBemaerkning& Bem;
  int P, C, I;
  const TKontrolTabeller& T;
  int Ai;
  bool Begr, Forskud, Endelig;
  const char* Titel = nullptr;
};

}  // namespace

bool CheckFeltRegler(const TKontrolData& d, uint8_t sektion, TBemaerkning& bem) {
  bem.Clear();
  bem.SetTitle("Øvrige indtastninger");
  return PersonKolonneLoop(d, bem, [&](int p, int c) { return TFeltRegler(d, sektion, bem, p, c).Run(); });
}

bool CheckPensionsbidrag(const TKontrolData& d, uint8_t, TBemaerkning& bem) {
  bem.Clear();
  bem.SetTitle("Diverse");
  return PersonKolonneLoop(d, bem, [&](int p, int c) {
    if (c != 1) return true;
    const std::string nr = std::to_string(p);
    const double f433 = d.Bel("0433", p, 1);
    const auto& maks = d.KapPensFradragMaks[p - 1];
    if (maks && f433 > 0 && f433 > *maks) {
      std::string beloeb = KontrolBeloeb(*maks < 0 ? -*maks : *maks, 11);
      beloeb.erase(0, beloeb.find_first_not_of(' '));
      bem.Set(21001, "Fradrag for kapitalpensionsbidrag for person " + nr + "_",
              "overstiger den personlige indkomst. __", "Fradraget kan max. udgøre " + beloeb + " kr.");
      return false;
    }
    if (!d.Grundlag) return true;
    const double top = d.Grundlag->PersonligIndkomstTop[p - 1];
    if (d.Bel("0546", p, 1) > 0 && top < 0) {
      bem.Set(21002, "Bidrag og præmie til arbejdsgiveradministreret_", "kapitalpension for person " + nr + " er for stor_",
              "i forhold til den personlige indkomst.");
      return false;
    }
    if (d.Bel("0547", p, 1) > 0 && top < 0) {
      bem.Set(21003, "Supplerende engangsydelse_", "for person " + nr + " er for stor_",
              "i forhold til den personlige indkomst.");
      return false;
    }
    return true;
  });
}

bool CheckOmsaetningsgraenser(int person, const TVirkRegnskOplRec& sheet, TBemaerkning& bem) {
  CheckPersonKolonne(person, 1);
  // Bytes 28-29 and 30-31 of the sheet: above 25 million, below 300 000 kr.
  if (sheet.ByteFelter[2].Value[person - 1] && sheet.ByteFelter[3].Value[person - 1]) {
    bem.Set(21004, "Omsætningen kan ikke både være over 25 mio og under 300.000 kr.");
    return false;
  }
  return true;
}

bool CheckRegnskabsopl(const TKontrolData& d, uint8_t sektion, TBemaerkning& bem, uint16_t& sheetNo) {
  return RegnskabsbladLoop(d, sektion, "Øvrige indtastninger", bem, sheetNo, CheckOmsaetningsgraenser);
}
