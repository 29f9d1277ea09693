// The property rules.
#include "taxcalc/validation/ejendomkontrol.h"

#include <algorithm>
#include <string>

#include "base/exception.h"
#include "base/numdate.h"
#include "data/dageperiode.h"
#include "data/sspcobj.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/validation/ejendomdage.h"

namespace {

uint16_t Dato16(uint32_t v) {
  if (v > 0xFFFF) throw ERangeError("Dato passer ikke i 16 bit: " + std::to_string(v));
  return static_cast<uint16_t>(v);
}

bool Indtastet(uint16_t dato) { return dato != NoDateNum; }

class TEjendomRegler {
public:
  TEjendomRegler(const TKontrolData& d, uint8_t nr, TEjendomRec& e, const uint8_t* hoved, TBemaerkning& bem)
      : D(d), K(*d.Kontekst), E(e), Hoved(hoved), Bem(bem), Nr(nr),
        Start(Dato16(d.Stamdata->RegnskPerFra)), Slut(Dato16(d.Stamdata->RegnskPerTil)) {}

  bool Run() {
    bool pension[2];
    for (int i = 0; i < 2; ++i) {
      pension[i] = K.Alder3112[i] >= K.Pensionsalder[i];
      E.EfterLevTilEP[i] = std::max<uint8_t>(E.EfterLevTilEP[i], 1);
    }
    if (E.Art <= 1) return true;
    if (!E.KoebtIAar) E.OvertagetDato = E.IndflytDato = Start;
    if (!E.SolgtIAar) E.AfstaaetDato = E.FraflytDato = Slut;
    Bem.Clear();
    Bem.SetTitle("Ejendom nr. " + std::to_string(Nr));
    Dage = EjendomDage(D, E);
    return Grundregler() && Nulandele() && Dageregler() && Udland() && Uskiftet() && Stamdata(pension);
  }

private:
  bool Fejl(uint16_t nr, std::string_view a, std::string_view b = {}, std::string_view c = {}) {
    Bem.Set(nr, a, b, c);
    return false;
  }
  bool IAar(uint16_t dato) const { return dato >= Start && dato <= Slut; }
  std::string DageTekst() const { return "samlede antal dage ejendommen ejes (" + std::to_string(Dage) + " dage)"; }

  bool Grundregler() {
    if (K.BegrSkattepligt && !E.IDanmark)
      return Fejl(35001, "Begrænset skattepligtige er ikke ejendomsværdiskattepligtige ",
                  "af ejendomme, der ikke er beliggende i Danmark");
    const std::pair<uint16_t, double> vaerdier[] = {{35070, double{E.Vaerdi2001}},    {35071, double{E.Vaerdi2002}},
                                                    {35072, double{E.VaerdiOktober}}, {35089, double{E.Ombygning2001Til2004}},
                                                    {35084, double{E.OmbygningIAar}}};
    for (const auto& [nr, v] : vaerdier)
      if (v < 0) return Fejl(nr, "Værdi må ikke være negativ");
    for (int i = 0; i < 3; ++i)
      if (E.HeleVaerdi[i] < 0) return Fejl(static_cast<uint16_t>(35073 + i), "Samlet værdi må ikke være negativ");
    for (int i = 0; i < 2; ++i)
      if (E.Andel[i] < 0 || E.Andel[i] > 100)
        return Fejl(static_cast<uint16_t>(35002 + i), "Ejerandelen skal være mellem 0 og 100 %");
    if (E.Andel[0] + E.Andel[1] > 100.001) return Fejl(35004, "Ejerandelenes sum må ikke overstige 100 %");
    if (E.UdlSkatBetalt < 0) return Fejl(35010, "Betalt skat i udlandet må ikke være negativ");
    if (E.KoebtIAar && !Indtastet(E.IndflytDato))
      return Fejl(35090, "Indflytningsdato skal udfyldes - evt. med et forventet tidspunkt");
    // The rule's own text asks for the takeover date, which a sale leaves alone: the remark names
    // the missing moving-out date, as its twin 35090 names the moving-in date.
    if (E.SolgtIAar && !Indtastet(E.FraflytDato))
      return Fejl(35091, "Udflytningsdato skal udfyldes - evt. med et forventet tidspunkt");
    const std::string aar = std::to_string(D.Aar);
    if (!IAar(E.OvertagetDato) && !IAar(E.IndflytDato))
      return Fejl(35011, "Overtagelses- eller indflytningsdato ", "skal være i indkomståret " + aar);
    if (!IAar(E.AfstaaetDato) && !IAar(E.FraflytDato))
      return Fejl(35012, "Afståelses- eller udflytningsdato ", "skal være i indkomståret " + aar);
    if (E.AfstaaetDato < E.OvertagetDato) return Fejl(35013, "Afståelsesdato kan ikke være før overtagelsesdato");
    if (!K.Gift && !K.Samboende && E.Andel[1] > 0) return Fejl(35018, "For enlige skal ejerandelen for person 2 være 0");
    if (E.FoerJuli1998 && E.KoebsaftaleDato > EncodeDateNum(1, 7, 1998))
      return Fejl(35020, "Overtagelsesdato skal senest være 01.07.1998");
    if (E.UdlejetDelPct < 0) return Fejl(35021, "Udlejet del i procent må ikke være negativ");
    if (E.UdlejetDelPct > 100) return Fejl(35022, "Udlejet del i procent må ikke være over 100");
    if (E.DageUdlejDel < 0) return Fejl(35023, "Udlejet antal dage må ikke være negativ");
    if (E.DageUdlejDel > Dage) return Fejl(35024, "Udlejet antal dage må ikke være større end det ", DageTekst());
    if (E.DageUdlejHel < 0) return Fejl(35025, "Udlejet antal dage må ikke være negativ");
    if (E.DageUdlejHel > Dage) return Fejl(35026, "Udlejet antal dage må ikke være større end det ", DageTekst());
    if (E.ErhvervPct < 0) return Fejl(35028, "Erhvervsmæssig del i procent må ikke være negativ");
    if (E.ErhvervPct > 100) return Fejl(35029, "Erhvervsmæssig del i procent må ikke være over 100");
    if (E.DageErhverv < 0) return Fejl(35030, "Dage med erhvervsmæssig anvendelse må ikke være negativ");
    if (E.DageErhverv > Dage)
      return Fejl(35031, "Dage med erhvervsmæssig anvendelse må ikke være større ",
                  "end det " + DageTekst());
    if (E.KoebtIAar && E.SolgtIAar && E.FraflytDato < E.IndflytDato)
      return Fejl(35032, "Udflytningsdato kan ikke være før indflytningsdato");
    for (int p = 1; p <= 2; ++p)
      if (E.FastfrossetNedslag[p - 1] < 0)
        return Fejl(static_cast<uint16_t>(35084 + p), "Det fastfrosne nedslag beregnet i 2002 ",
                    "for person " + std::to_string(p) + " må ikke være negativ");
    for (int p = 1; p <= 2; ++p)
      if (E.SidsteAarsZedi[p - 1] < 0)
        return Fejl(static_cast<uint16_t>(35066 + p), "Den helårlige ejendomsværdiskat ",
                    "for person " + std::to_string(p) + " må ikke være negativ");
    for (int p = 1; p <= 2; ++p)
      if (E.ManuelZedi[p - 1] < 0)
        return Fejl(static_cast<uint16_t>(35032 + p), "Manuel ejendomsværdiskat må ikke være negativ");
    if (E.Art == 3 && E.AntalVaerdier != 1 && E.AntalVaerdier != 2)
      return Fejl(35036, "Antal ejerboligværdier skal være 1 eller 2");
    return true;
  }

  // Amounts of a person whose owner share is 0.
  bool Nulandele() {
    for (int p = 1; p <= 2; ++p) {
      const int i = p - 1;
      if (E.Andel[i] != 0) continue;
      const std::string pers = "for person " + std::to_string(p) + ", ";
      const std::pair<double, const char*> beloeb[] = {
          {double{E.ManuelZedi[i]}, "manuel ejendomsværdiskat "},   {double{E.SidsteAarsZedi[i]}, "sidste års ejendomsværdiskat "},
          {double{E.FastfrossetNedslag[i]}, "fastfrosset nedslag "}, {E.KapIndk.GetBel(p, 1), "kapitalindkomst "},
          {double{E.UdlZedi[i]}, "betalt skat "},                   {double{E.FormueVaerdi[i]}, "formueværdi af ejendom "},
          {double{E.FormueInde[i]}, "indeståender mv. "},           {double{E.FormueGaeld[i]}, "gæld "}};
      uint16_t nr = static_cast<uint16_t>(35036 + p);
      for (const auto& [v, tekst] : beloeb) {
        if (v > 0) return Fejl(nr, std::string("Indtast kun ") + tekst + pers, "hvis ejerandel > 0");
        nr = static_cast<uint16_t>(nr + 2);
      }
    }
    return true;
  }

  bool Dageregler() {
    if (E.DageErhvUdlejFlereAar < 0)
      return Fejl(35053, "Antal dage for erhvervsmæssig udlejning ", "må ikke være negativ");
    if (E.DageErhvUdlejFlereAar > Dage)
      return Fejl(35054, "Udlejet antal dage må ikke være større end det ", DageTekst());
    const int64_t udlejet = int64_t{E.DageUdlejDel} + E.DageUdlejHel + E.DageErhvUdlejFlereAar;
    if (udlejet > Dage) return Fejl(35027, "Udlejet antal dage må ikke være større end det ", DageTekst());
    if (E.IndflytDato < E.OvertagetDato) return Fejl(35079, "Indflytningsdato kan ikke være før overtagelsesdatoen");
    if (E.FraflytDato > E.AfstaaetDato) return Fejl(35080, "Udflytningsdato kan ikke være efter købers overtagelsesdag");
    if (E.DageUbeboelig < 0) return Fejl(35081, "Antal dage ejendommen er ubeboelig må ikke være negativ");
    if (E.DageUbeboelig > Dage)
      return Fejl(35082, "Antal dage ejendommen er ubeboelig må ikke være større end det ", DageTekst());
    if (E.DageUbeboelig + udlejet > Dage)
      return Fejl(35083, "Antal dage ejendommen er ubeboelig sammenlagt med ",
                  "antal dage ejendommen er udlejet må ikke være større end det ", DageTekst());
    return true;
  }

  bool Udland() {
    if (E.IDanmark) return true;
    for (int p = 1; p <= 2; ++p)
      if (E.UdlZedi[p - 1] < 0)
        return Fejl(static_cast<uint16_t>(35100 + p),
                    "Betalt skat vedr. kapitalindkomst, person " + std::to_string(p), " - må ikke være negativ");
    if (E.FormueVaerdi[0] < 0) return Fejl(35103, "Formueværdi af fast ejendom, person 1 - må ikke være negativ");
    if (E.FormueVaerdi[1] < 0) return Fejl(35104, "Formueværdi af fast ejendom, person 2 - må ikke være negativ");
    if (E.FormueInde[0] < 0) return Fejl(35105, "Indestående, person 1 - må ikke være negativ");
    if (E.FormueInde[1] < 0) return Fejl(35106, "Indestående, person 2 - må ikke være negativ");
    if (E.FormueGaeld[0] < 0) return Fejl(35107, "Gæld, person 1, må ikke være negativ");
    if (E.FormueGaeld[1] < 0) return Fejl(35108, "Gæld, person 2 - må ikke være negativ");
    for (int p = 1; p <= 2; ++p) {
      const bool beloeb = Udfyldt(E.KapIndk.GetBel(p, 1)) || Udfyldt(E.UdlZedi[p - 1]);
      const int land = E.UdlLandKode;
      const bool sat = Hoved && land >= 1 && land <= 19 && GetUdlandSektionFlag(Hoved, land, p) != 0;
      if (beloeb && !sat)
        return Fejl(static_cast<uint16_t>(35108 + p), "Der er anført kapitalindkomst og/eller betalt skat ",
                    "for person " + std::to_string(p) + ", men der mangler tilknytning til et land.");
    }
    return true;
  }

  bool Uskiftet() {
    if (!K.UskiftetBo) return true;
    for (int p = 1; p <= 2; ++p)
      if (K.AfdoedPerson == p && E.Andel[p - 1] > 0 && E.ManuelZedi[p - 1] == 0)
        return Fejl(static_cast<uint16_t>(35086 + p), "Ved uskiftet bo skal afdødes andel af den forfaldne ",
                    "ejendomsværdiskat indtastes som manuel ejendomsværdiskat");
    return true;
  }

  bool Stamdata(const bool (&pension)[2]) {
    bool aendret = E.CivilSt != D.Stamdata->CivilSt || E.Samlevende != K.SamlevendeUltimo;
    for (int i = 0; i < 2; ++i)
      aendret = aendret || E.Pensionsalder[i] != static_cast<uint8_t>(pension[i]) ||
                E.EfterLevTilEP[i] != K.EfterlevendeType[i] || E.EftLonForPens[i] != K.Efterloen[i];
    if (aendret)
      return Fejl(35099, "Der er ændret stamoplysninger om kunden ", "siden ejendomsoplysningerne blev indtastet. ",
                  "Kontroller ejendomsoplysningerne før beregning");
    return true;
  }

  const TKontrolData& D;
  const TBerParamRec& K;
  TEjendomRec& E;
  const uint8_t* Hoved;
  TBemaerkning& Bem;
  uint8_t Nr;
  uint16_t Start, Slut;
  int32_t Dage = 0;
};

}  // namespace

int EjendomAntal(const TKontrolData& d) { return d.ZediKunde ? d.ZediKunde->Ejendomme->GetCount() : 0; }

TEjendomRec EjendomRecord(const TKontrolData& d, int n) {
  if (n < 1 || n > EjendomAntal(d)) throw ERangeError("Ejendom uden for listen: " + std::to_string(n));
  const auto* linje = dynamic_cast<const TSSpcEjdObj*>(d.ZediKunde->Ejendomme->GetObjAt(n - 1));
  KV_REQUIRE(linje != nullptr, "a property line of another kind");
  return EjendomFraLinje(*linje);
}

int32_t EjendomDage(const TKontrolData& d, const TEjendomRec& e) {
  const uint16_t start = Dato16(d.Stamdata->RegnskPerFra), slut = Dato16(d.Stamdata->RegnskPerTil);
  uint16_t fra = start, til = slut;
  if (e.KoebtIAar) {
    const uint16_t efter = Indtastet(e.IndflytDato) && e.IndflytDato > e.OvertagetDato ? e.IndflytDato : e.OvertagetDato;
    fra = std::max<uint16_t>(static_cast<uint16_t>(efter + 1), start);
  }
  if (e.SolgtIAar) {
    const uint16_t sidst = Indtastet(e.FraflytDato) && e.FraflytDato < e.AfstaaetDato ? e.FraflytDato : e.AfstaaetDato;
    til = std::min(sidst, slut);
  }
  return Days360OverAar(start, slut, fra, til);
}

bool CheckEjendom(const TKontrolData& d, uint8_t nr, TEjendomRec e, const uint8_t* udlandHoved, TBemaerkning& bem) {
  bem.Clear();
  return TEjendomRegler(d, nr, e, udlandHoved, bem).Run();
}

bool CheckEjendomme(const TKontrolData& d, const TUdlandKompRec& udland, TBemaerkning& bem, uint16_t& ejendomNr) {
  bem.Clear();
  ejendomNr = 0;
  const TStamdataRec& s = *d.Stamdata;
  const bool alleDoede = ((s.CivilSt == 1 || s.CivilSt == 3) && s.DodPerson == 4) ||
                         (s.CivilSt == 2 && (s.DodPerson == 2 || s.DodPerson == 4));
  if (alleDoede) return true;
  const int antal = EjendomAntal(d);
  for (int n = 1; n <= antal; ++n) {
    if (!CheckEjendom(d, static_cast<uint8_t>(std::min(n, 255)), EjendomRecord(d, n), udland.Hoved, bem)) {
      ejendomNr = static_cast<uint16_t>(n);
      bem.Person = 0;
      return false;
    }
  }
  return true;
}

int TEjendomKontrol::CheckEjendomRecord(uint8_t, TEjendomRec& rec, uint16_t& bemNr, std::array<std::string, 3>& linjer,
                                        const uint8_t* udlandHoved) {
  TBemaerkning bem;
  const bool ok = CheckEjendom(D, 1, rec, udlandHoved, bem);
  bemNr = bem.Number;
  linjer = {bem.LineA, bem.LineB, bem.LineC};
  return ok ? 1 : 0;
}

int TEjendomKontrol::CheckEjendomAdvarsel(uint8_t, TEjendomRec& rec, uint16_t& bemNr,
                                          std::array<std::string, 3>& linjer) {
  TBemaerkning bem;
  const bool ok = CheckEjendomDage(D, 1, rec, bem);
  bemNr = bem.Number;
  linjer = {bem.LineA, bem.LineB, bem.LineC};
  return ok ? 1 : 0;
}
