// Last year's business block read in last year's layout and carried into this year's records.
#include "business/core/virkoverfoer.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "base/numdate.h"
#include "business/core/virkbesked.h"
#include "business/core/virkrec.h"
#include "data/prvdstrm.h"
#include "data/virkkunde.h"

namespace {

// The eleven amounts of a property.
enum : int {
  ejKontantAnskaffelsessum = 0, ejOmbygningFoer1986, ejOmbygningTilSidsteAar, ejOmbygningIAar, ejAfgangSidsteAar,
  ejAfgangIAar, ejVurdering1986, ejVurderingPrimo, ejFormuevaerdiPrimo, ejFormuevaerdiUltimo, ejVaerdiTidlVSO,
  ejAntal
};
static_assert(sizeof(TVirkEjendom::Beloeb) == ejAntal * sizeof(double));

// A person's key-figure sums through the end of the KAO area: cleared before a carry-over.
constexpr std::size_t cPersonSumStart = offsetof(TVirkPersonRec, HovedtalSum);
constexpr std::size_t cPersonSumBytes = 1027;
static_assert(cPersonSumStart + cPersonSumBytes == offsetof(TVirkPersonRec, AntalVirksomheder));

// Items of a VSO area that both years share and mode 2 takes over as they stand.
constexpr int cVsoOverfoertAntal = 32;

// Whole kroner, half away from zero.
double Rund(double x) { return RoundByRule(rrHalfAwayFromZero, x); }

struct TSidsteAar {
  TVirkKundeRecord Kunde;
  std::vector<TVirkRecord2008> Virk;
};

// Last year's block through a loader list of its own, so that the program's list (this year's
// classes) is the one in force again afterwards. A block that cannot be read counts as absent.
bool LaesSidsteAar(const std::string& fileName, TSidsteAar& d) {
  const TPrvdLoaderSwap loaders;
  (new TVObjLoad(cVirkRec2008Size))->Register();
  try {
    const std::unique_ptr<TPrvdVirkKundeObj> blok = LoadVirkKundeFromFile(fileName);
    if (!blok) return false;
    blok->GetRecords(d.Kunde, d.Virk);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

bool LaesEllerMeld(const std::string& fileName, TSidsteAar& d, const char* label, const TVirkOverfoerLog& log) {
  if (LaesSidsteAar(fileName, d)) return true;
  if (log) log(std::string(label) + " - Fil fundet, med returneret nil");
  ShowVirkNotFound();
  return false;
}

// The opening items of a VSO area from last year's closing ones, and the bases computed from them.
void VsoPrimoFraUltimo(const TVsoBlok& sidste, double hensatPrimo, TVsoBlok& v) {
  static constexpr std::pair<int, int> kPar[] = {
      {vsoSkattemaessigtIndestaaende, vsoSkattemaessigtIndestaaendeUltimo},
      {vsoMellemregningIndehaver, vsoMellemregningIndehaverUltimo},
      {vsoGoodwillOevrigeAktiver, vsoGoodwillOevrigeAktiverUltimo},
      {vsoTilgangIndestaaende, vsoTilgangIndestaaendeUltimo},
      {vsoAfgangIndestaaende, vsoAfgangIndestaaendeUltimo},
      {vsoKorrektionEjendomme, vsoKorrektionEjendommeUltimo},
      {vsoHerafFinansielleAktiver, vsoHerafFinansielleAktiverUltimo}};
  for (const auto& [til, fra] : kPar) v.Set(til, sidste.Get(fra));
  v.Set(vsoHensatFaktiskHaevningPrimo, hensatPrimo);
  const long double grundlag = static_cast<long double>(v.Get(vsoSkattemaessigtIndestaaende)) -
                               v.Get(vsoMellemregningIndehaver) - hensatPrimo + v.Get(vsoGoodwillOevrigeAktiver) +
                               v.Get(vsoTilgangIndestaaende) - v.Get(vsoAfgangIndestaaende);
  v.Set(vsoBeregningsgrundlag, static_cast<double>(grundlag));
  v.Set(vsoBeregningsgrundlagKopi, static_cast<double>(grundlag));
  v.Set(vsoAfkastgrundlagPrimo, static_cast<double>(grundlag + v.Get(vsoKorrektionEjendomme)));
}

// The fields both modes take as they stand: numbers, owner, names and addresses.
void KopierStamfelter(const TVirkRecord2008& g, TVirkRecord& v) {
  v.VirkNavnZedi = g.VirkNavnZedi;
  v.VirkId = g.VirkId;
  v.Udenlandsk = g.Udenlandsk;
  v.EjerandelPerson1 = g.EjerandelPerson1;
  v.DriftPerson = g.DriftPerson;
  v.HovedtalKilde = g.HovedtalKilde;
  v.CvrSeNr = g.CvrSeNr;
  for (int k = 0; k < 3; ++k) {
    v.ErhvervsdrivendeAdresse[k] = g.ErhvervsdrivendeAdresse[k];
    v.VirksomhedAdresse[k] = g.VirksomhedAdresse[k];
    v.RevisorAdresse[k] = g.RevisorAdresse[k];
  }
}

void PrimoVirk(const TVirkRecord2008& g, TVirkRecord& v) {
  KopierStamfelter(g, v);
  v.Nystartet = 0;
  v.Afstaaet = 0;
  v.AntalMaaneder = 12;
  v.AfstaaetAndel = 0;
  VsoPrimoFraUltimo(g.VirkVSOOplysninger, Rund(g.VirkVSOOplysninger.Get(vsoHensatSenereHaevningUltimo)),
                    v.VirkVSOOplysninger);
  for (int e = 0; e < 3; ++e) {
    double a[ejAntal], b[ejAntal];
    std::memcpy(a, g.Ejendom[e].Beloeb, sizeof a);
    std::memcpy(b, v.Ejendom[e].Beloeb, sizeof b);
    for (int k : {ejKontantAnskaffelsessum, ejOmbygningFoer1986, ejVurdering1986, ejVaerdiTidlVSO}) b[k] = a[k];
    b[ejOmbygningTilSidsteAar] = a[ejOmbygningTilSidsteAar] + a[ejOmbygningIAar];
    b[ejAfgangSidsteAar] = a[ejAfgangSidsteAar] + a[ejAfgangIAar];
    b[ejFormuevaerdiPrimo] = a[ejFormuevaerdiUltimo];
    std::memcpy(v.Ejendom[e].Beloeb, b, sizeof b);
    v.Ejendom[e].EjdNavn = g.Ejendom[e].EjdNavn;
    v.Ejendom[e].KorrValgPrimo = g.Ejendom[e].KorrValgPrimo;
    v.Ejendom[e].KorrValgTidl = g.Ejendom[e].KorrValgTidl;
  }
}

void AltVirk(const TVirkRecord2008& g, TVirkRecord& v) {
  KopierStamfelter(g, v);
  v.Nystartet = g.Nystartet;
  v.Afstaaet = g.Afstaaet;
  v.AfstaaetAndel = g.AfstaaetAndel;
  v.AntalMaaneder = g.AntalMaaneder;
  v.FortsatAdskillelse = g.FortsatAdskillelse;
  v.KontantNettovederlag = g.KontantNettovederlag;
  v.Hale = g.Hale;
  for (int k = 0; k < cHovedtalNavngivne; ++k) v.Hovedtal.Set(k, g.Hovedtal.Get(k));
  for (int e = 0; e < 3; ++e) {
    v.Ejendom[e].EjdNavn = g.Ejendom[e].EjdNavn;
    std::memcpy(v.Ejendom[e].Beloeb, g.Ejendom[e].Beloeb, sizeof v.Ejendom[e].Beloeb);
    v.Ejendom[e].KorrValgPrimo = g.Ejendom[e].KorrValgPrimo;
    v.Ejendom[e].KorrValgTidl = g.Ejendom[e].KorrValgTidl;
  }
  for (int k = 0; k < cVsoOverfoertAntal; ++k) v.VirkVSOOplysninger.Set(k, g.VirkVSOOplysninger.Get(k));
  // Last year's schedule is the first 62 rows of this year's, at the same places.
  if (g.HovedtalKilde == 2) {
    double a[cSkema2008Antal];
    std::memcpy(a, g.SkemaBeloeb, sizeof a);
    for (int i = 0; i < cSkema2008Antal; ++i) v.SetSkema(i, a[i]);
  }
}

bool ErGiftEllerSamboende(const TVirkSession& s) { return s.Stam().CivilSt == 1 || s.Stam().CivilSt == 3; }

// The person's data may come only from an approved disposal made with this year's rate.
bool PersonKanOverfoeres(const TVirkPersonRec& g, int person) {
  const std::string start = "Persondata for person" + FormatIntWidth(person, 2) +
                            " kan ikke overføres, da_overskudsdisponeringen for " + cVirkSidsteAar;
  if (!g.DispositionGodkendt) {
    ShowInformation(start + " ikke er gennemført.");
    return false;
  }
  if (g.HarVirksomhed && (g.Ordning == cOrdningVSO || g.Ordning == cOrdningKAO) &&
      g.VirksomhedsskatPct != cAktuelVirksomhedsskatPct) {
    ShowInformation(start + " ikke er gennemført _med virksomhedsskatteprocent 25%");
    return false;
  }
  return true;
}

bool PersonHarOverfoertVirk(const TVirkSession& s, int person) {
  for (int i = 1; i <= s.Data().AntalVirk; ++i)
    if (s.Virk(i).DriftPerson == person) return true;
  return false;
}

TBeloeb7 Rundet(TBeloeb7 b) {
  RoundBeloeb7(b);
  return b;
}
TBeloeb5 Rundet(TBeloeb5 b) {
  RoundBeloeb5(b);
  return b;
}

void PrimoPerson(TVirkSession& s, const TVirkPersonRec& g, int person) {
  TVirkPersonRec& p = s.Person(person);
  std::memset(reinterpret_cast<uint8_t*>(&p) + cPersonSumStart, 0, cPersonSumBytes);
  std::memset(static_cast<void*>(&p.OpsparetOverskudPrimo), 0, sizeof p.OpsparetOverskudPrimo);
  std::memset(static_cast<void*>(&p.AfstaaetSidsteAar), 0, sizeof p.AfstaaetSidsteAar);
  std::memset(static_cast<void*>(&p.KonjHenlPrimo), 0, sizeof p.KonjHenlPrimo);
  p.Ordning = g.Ordning;
  p.OrdningSidsteAar = g.Ordning;
  p.VSOAnvendtTidligere = 0;
  const bool har = PersonHarOverfoertVirk(s, person);
  if (g.Ordning == cOrdningVSO) {
    if (har) p.OpsparetOverskudPrimo = Rundet(g.OpsparetOverskudFortsaettende);
    p.AfstaaetSidsteAar = Rundet(g.FortsaettendeTilBeskatning);
  } else if (g.Ordning == cOrdningKAO && har) {
    double ultimo[cBeloeb5Antal];
    std::memcpy(ultimo, g.KonjHenlUltimo, sizeof ultimo);
    TBeloeb5 konj{};
    for (int k = 0; k < cBeloeb5Antal; ++k) konj.Set(k, ultimo[k]);
    p.KonjHenlPrimo = Rundet(konj);
  }
  if (!har) return;
  p.VSOSpecificeret = g.VSOSpecificeret;
  const double indskud = Rund(g.IndskudskontoUltimo);
  const int indskudsPoster[] = {vsoIndskudskontoUltimoSidsteAar, vsoIndskudskontoPrimo,
                                vsoIndskudskontoPrimoEfterRegulering};
  for (int k : indskudsPoster) p.VSOOplysninger.Set(k, indskud);
  if (p.VSOSpecificeret)
    if (const uint8_t nr = GetFoersteVirkNr(s, person))
      for (int k : indskudsPoster) s.Virk(nr).VirkVSOOplysninger.Set(k, indskud);
  VsoPrimoFraUltimo(g.VSOOplysninger, Rund(g.HensaettelseFaktiskUltimoHerefter), p.VSOOplysninger);
  if (p.OrdningSidsteAar == cOrdningKAO) p.KAOMaaneder = 12;
  p.KAOErhvervsaktiverPrimo = g.KAOErhvervsaktiverUltimo;
  p.KAOFinansielleAktiverPrimo = g.KAOFinansielleAktiverUltimo;
  p.KAOVarekreditorerPrimo = g.KAOVarekreditorerUltimo;
  p.KAOAfkastgrundlagPrimo = g.KAOAfkastgrundlagUltimo;
  p.KAOSpecPrimo = g.KAOSpecUltimo;
  p.KAOSpecPrimoAngivet = g.KAOSpecUltimoAngivet;
}

void AltPerson(TVirkSession& s, const TVirkKundeRecord& gk, int person) {
  const TVirkPersonRec& g = gk.P(person);
  TVirkPersonRec& p = s.Person(person);
  std::memcpy(s.VirkKunde().PrintValg[person - 1], gk.PrintValg[person - 1], sizeof gk.PrintValg[0]);
  p.Ordning = g.Ordning;
  p.OrdningSidsteAar = g.OrdningSidsteAar;
  p.VSOAnvendtTidligere = g.VSOAnvendtTidligere;
  p.OpsparetOverskudPrimo = Rundet(g.OpsparetOverskudPrimo);
  p.KonjHenlPrimo = Rundet(g.KonjHenlPrimo);
  p.AfstaaetSidsteAar = Rundet(g.AfstaaetSidsteAar);
  for (int k = 0; k < cVsoOverfoertAntal; ++k) p.VSOOplysninger.Set(k, g.VSOOplysninger.Get(k));
  p.VSOSpecificeret = g.VSOSpecificeret;
  p.KAOErhvervsaktiverPrimo = g.KAOErhvervsaktiverPrimo;
  p.KAOFinansielleAktiverPrimo = g.KAOFinansielleAktiverPrimo;
  p.KAOVarekreditorerPrimo = g.KAOVarekreditorerPrimo;
  p.KAOAfkastgrundlagPrimo = g.KAOAfkastgrundlagPrimo;
  p.KAOSpecPrimo = g.KAOSpecPrimo;
  p.KAOSpecPrimoAngivet = g.KAOSpecPrimoAngivet;
  p.KAOMaaneder = g.KAOMaaneder;
  p.KapitalindkomstUdenforVirk = g.KapitalindkomstUdenforVirk;
  p.HerafSkibsvirksomhed = g.HerafSkibsvirksomhed;
  p.KAOErhvervsaktiverUltimo = g.KAOErhvervsaktiverUltimo;
  p.KAOFinansielleAktiverUltimo = g.KAOFinansielleAktiverUltimo;
  p.KAOVarekreditorerUltimo = g.KAOVarekreditorerUltimo;
  p.KAOAfkastgrundlagUltimo = g.KAOAfkastgrundlagUltimo;
  p.KAOSpecUltimo = g.KAOSpecUltimo;
  p.KAOSpecUltimoAngivet = g.KAOSpecUltimoAngivet;
  p.OverfoertMedarbejdendeAegtefaelle = g.OverfoertMedarbejdendeAegtefaelle;
  p.HenlaeggelseKonjunktur = g.HenlaeggelseKonjunktur;
  p.IndtaegtsfoertKonj = g.IndtaegtsfoertKonj;
  p.FaktiskOensketHaevetKapitalafkast = g.FaktiskOensketHaevetKapitalafkast;
  p.KapitalafkastOverfoertPI = g.KapitalafkastOverfoertPI;
  p.OensketPersonligIndkomst = g.OensketPersonligIndkomst;
  p.OensketHaevningGenindskud = g.OensketHaevningGenindskud;
}

// The next business of the list, set up from the master data.
TVirkRecord& NyVirk(TVirkSession& s) {
  TVirkData& d = s.Data();
  KV_REQUIRE(d.AntalVirk < cMaxVirk, "more than 20 businesses");
  d.AntalVirk = static_cast<uint16_t>(d.AntalVirk + 1);
  TVirkRecord& v = s.Virk(d.AntalVirk);
  InitVirksomhed(v, s.Stam());
  return v;
}

// The next number after the largest carried over: the order of the list must not decide it.
void SaetNextVirkId(TVirkSession& s) {
  uint16_t stoerst = 0;
  for (int i = 1; i <= s.Data().AntalVirk; ++i)
    if (s.Virk(i).VirkId > stoerst) stoerst = s.Virk(i).VirkId;
  s.VirkKunde().NextVirkId = static_cast<uint16_t>(stoerst + 1);
}

void Afslut(TVirkSession& s) {
  ResetPersonVirkData(s);
  UpdateVirkPersonStatus(s);
}

}  // namespace

bool TransferVirkPrimo(TVirkSession& s, const std::string& lastYearFile, const TVirkOverfoerLog& log) {
  InitVirkKunde(s, true, s.Stam().Navn1.Get());
  TSidsteAar g;
  if (!LaesEllerMeld(lastYearFile, g, "NEW VIRK DATA", log)) return false;
  bool sprunget = false;
  for (const TVirkRecord2008& v : g.Virk) {
    const bool ophoert = (v.Afstaaet || v.Hale.Omdannet) && v.AfstaaetAndel + v.Hale.OmdannetAndel == 100.0;
    if (ophoert) {
      sprunget = true;
      continue;
    }
    PrimoVirk(v, NyVirk(s));
  }
  if (s.Data().AntalVirk > 0) {
    SaetNextVirkId(s);
    if (sprunget) ShowInformation("Der er ikke overført data vedr. afståede/omdannede virksomheder.");
  } else {
    AddVirksomhed(s);
    ShowInformation(std::string("Der er ikke blevet overført virksomhedsdata!") + "\r\n" +
                    "Dette kan skyldes, at virksomhederne" + "\r\n" + "blev afstået/omdannet i " + cVirkSidsteAar +
                    ".");
  }
  const int sidstePerson = ErGiftEllerSamboende(s) ? 2 : 1;
  for (int p = 1; p <= sidstePerson; ++p)
    if (PersonKanOverfoeres(g.Kunde.P(p), p)) PrimoPerson(s, g.Kunde.P(p), p);
  Afslut(s);
  return true;
}

bool TransferVirkAlt(TVirkSession& s, const std::string& lastYearFile, const TVirkOverfoerLog& log) {
  TSidsteAar g;
  if (!LaesEllerMeld(lastYearFile, g, "NEW ALLE VIRK DATA", log)) return false;
  for (const TVirkRecord2008& v : g.Virk) AltVirk(v, NyVirk(s));
  if (g.Virk.empty()) {
    AddVirksomhed(s);
    return false;
  }
  SaetNextVirkId(s);
  TVirkKundeRecord& k = s.VirkKunde();
  std::memcpy(k.Navn, g.Kunde.Navn, sizeof k.Navn);
  std::memcpy(k.PrintVirk, g.Kunde.PrintVirk, sizeof k.PrintVirk);
  const int sidstePerson = ErGiftEllerSamboende(s) ? 2 : 1;
  for (int p = 1; p <= sidstePerson; ++p)
    if (PersonKanOverfoeres(g.Kunde.P(p), p)) AltPerson(s, g.Kunde, p);
  Afslut(s);
  return true;
}

bool RunVirkTransfer(TVirkSession& s, int kind, const std::string& lastYearFile, const TVirkOverfoerLog& log) {
  KV_REQUIRE(kind == 1 || kind == 2, "transfer kind 1 or 2");
  const auto kopi = std::make_unique<TVirkData>(s.Data());
  s.Data() = TVirkData{};
  InitVirkKunde(s, true, s.Stam().Navn1.Get());
  bool ok = false;
  try {
    ok = kind == 1 ? TransferVirkPrimo(s, lastYearFile, log) : TransferVirkAlt(s, lastYearFile, log);
  } catch (...) {
    s.Data() = *kopi;
    throw;
  }
  if (!ok) s.Data() = *kopi;
  return ok;
}

bool HasLastYearVirkData(const std::string& fileName) {
  TSidsteAar d;
  return LaesSidsteAar(fileName, d);
}

std::string GetAarMappe(const std::string& dataFolder, int year) {
  std::string f = dataFolder;
  if (f.empty() || f.back() != '/') f += '/';
  return f + std::to_string(year);
}

void ShowVirkNotFound() { ShowFejl("Virksomhedsdata fra sidste år blev ikke fundet."); }
