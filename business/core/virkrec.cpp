// The business records' routines.
#include "business/core/virkrec.h"

#include <cstddef>
#include <cstring>

#include "base/cp1252.h"
#include "base/numdate.h"
#include "base/unaligned.h"

namespace {

// Bytes From .. To - 1 of a person block.
void ClearBytes(TVirkPersonRec& p, std::size_t from, std::size_t to) {
  std::memset(reinterpret_cast<uint8_t*>(&p) + from, 0, to - from);
}

constexpr std::size_t cDispStart = offsetof(TVirkPersonRec, Overskud);                       // 1242
constexpr std::size_t cDispSlut = offsetof(TVirkPersonRec, PersonligIndkomstVirksomhed);     // 2832
constexpr std::size_t cResultatSlut = offsetof(TVirkPersonRec, Reserve3984);                 // 3984
constexpr std::size_t cSumStart = offsetof(TVirkPersonRec, HovedtalSum);                     // 203
constexpr std::size_t cSumSlut = offsetof(TVirkPersonRec, AntalVirksomheder);                // 1230
static_assert(cDispStart == 1242 && cDispSlut == 2832 && cResultatSlut == 3984 && cSumStart == 203 && cSumSlut == 1230);

double Rund(double x) { return RoundByRule(rrHalfAwayFromZero, x); }

bool ErTom(double x) { return ZeroIfTiny(x) == 0; }

// All of a50 and a52..a57 are zero.
bool SkemaBevaegelserTomme(const TVirkRecord& v) {
  if (!ErTom(v.SkemaBeloeb[50])) return false;
  for (int i = 52; i <= 57; ++i)
    if (!ErTom(v.SkemaBeloeb[i])) return false;
  return true;
}

}  // namespace

// ---- New records ----

void InitVirkPerson(TVirkSession& s, int person) {
  TVirkPersonRec& p = s.Person(person);
  std::memset(&p, 0, sizeof p);
  p.Ordning = cOrdningVSO;
  p.OrdningSidsteAar = cOrdningVSO;
  std::memset(s.VirkKunde().PrintValg[person - 1], 0, sizeof s.VirkKunde().PrintValg[0]);
  s.Person(3 - person).OverfoertMedarbejdendeAegtefaelle = 0;
}

void InitVirkKunde(TVirkSession& s, bool ny, const std::string& navn) {
  TVirkKundeRecord& k = s.VirkKunde();
  if (ny) std::memset(&k, 0, sizeof k);
  // The area has no length byte: the name's characters, zeros after them.
  const std::string b = Utf8ToCp1252(navn).substr(0, sizeof k.Navn);
  std::memset(k.Navn, 0, sizeof k.Navn);
  std::memcpy(k.Navn, b.data(), b.size());
  const uint16_t idag = TodayDateNum();
  k.AendretAf.Set(s.OperatoerInitialer);
  k.AendretDato = idag;
  if (ny) {
    k.OprettetAf.Set(s.OperatoerInitialer);
    k.OprettetDato = idag;
  }
  InitVirkPerson(s, 2);
  if (ny) {
    k.NextVirkId = 1;
    k.Person[0].Ordning = cOrdningVSO;
    k.Person[0].OrdningSidsteAar = cOrdningVSO;
    std::memset(k.PrintVirk, 2, sizeof k.PrintVirk);
  }
}

void InitVirksomhed(TVirkRecord& rec, const TStamdataRec& stam) {
  std::memset(&rec, 0, sizeof rec);
  rec.DriftPerson = 1;
  rec.EjerandelPerson1 = 100.0;
  rec.AntalMaaneder = 12.0;
  rec.FortsatAdskillelse = 1;
  rec.HovedtalKilde = 1;
  rec.CvrSeNr.Set("00000000");
  for (TVirkEjendom& e : rec.Ejendom) {
    e.KorrValgPrimo = 1;
    e.KorrValgTidl = 1;
  }
  rec.ErhvervsdrivendeAdresse[0].SetBytes(stam.Navn1.Bytes());
  rec.ErhvervsdrivendeAdresse[1].SetBytes(stam.Adresse[0][0].Bytes());
  rec.ErhvervsdrivendeAdresse[2].SetBytes(stam.Adresse[0][1].Bytes());
}

void SetVirkEjerFraStamdata(const TStamdataRec& stam, int person, TVirkRecord& rec) {
  if (person != 1 && person != 2) return;
  const int i = person - 1;
  rec.ErhvervsdrivendeAdresse[0].SetBytes(person == 1 ? stam.Navn1.Bytes() : stam.Navn2.Bytes());
  rec.ErhvervsdrivendeAdresse[1].SetBytes(stam.Adresse[i][0].Bytes());
  rec.ErhvervsdrivendeAdresse[2].SetBytes(std::to_string(stam.PostNr[i]) + " " + std::string(stam.ByNavn[i].Bytes()));
}

int AddVirksomhed(TVirkSession& s) {
  if (s.Data().AntalVirk >= cMaxVirk) return 0;
  const int nr = s.Data().AntalVirk + 1;
  TVirkRecord& v = s.Slot(nr);
  InitVirksomhed(v, s.Stam());
  TVirkKundeRecord& k = s.VirkKunde();
  v.VirkId = k.NextVirkId;
  k.NextVirkId = static_cast<uint16_t>(k.NextVirkId + 1);
  s.Data().AntalVirk = static_cast<uint16_t>(nr);
  return nr;
}

// ---- Rate buckets ----

double SumBeloeb7(TBeloeb7 b) {
  double sum = 0;
  for (int k = 0; k < cBeloeb7Antal; ++k) sum += b.V[k];
  return sum;
}

void RoundBeloeb7(TBeloeb7& b) {
  for (int k = 0; k < cBeloeb7Antal; ++k) b.V[k] = Rund(b.V[k]);
  b.V[cBeloeb7Sum] = SumBeloeb7(b);
}

void BeregnBruttoBeloeb7(const TBeloeb7& src, TBeloeb7& dst) {
  for (int k = 0; k < cBeloeb7Antal; ++k)
    dst.V[k] = static_cast<double>(static_cast<long double>(src.V[k]) / (1.0L - kSatser7[k] / 100.0L));
  dst.V[cBeloeb7Sum] = SumBeloeb7(dst);
}

void BeregnVirkZedi7(const TBeloeb7& src, TBeloeb7& dst) {
  for (int k = 0; k < cBeloeb7Antal; ++k)
    dst.V[k] = static_cast<double>(-static_cast<long double>(src.V[k]) * kSatser7[k] / 100.0L);
  dst.V[cBeloeb7Sum] = SumBeloeb7(dst);
}

void CopyBeloeb7(const TBeloeb7& src, TBeloeb7& dst) {
  for (int k = 0; k < cBeloeb7Antal; ++k) dst.V[k] = src.V[k];
  dst.V[cBeloeb7Sum] = SumBeloeb7(dst);
}

double SumBeloeb5(TBeloeb5 b) {
  double sum = 0;
  for (int k = 0; k < cBeloeb5Antal; ++k) sum += b.V[k];
  return sum;
}

void RoundBeloeb5(TBeloeb5& b) {
  for (int k = 0; k < cBeloeb5Antal; ++k) b.V[k] = Rund(b.V[k]);
  b.V[cBeloeb5Sum] = SumBeloeb5(b);
}

void BeregnVirkZedi5(const TBeloeb5& src, TBeloeb5& dst) {
  for (int k = 0; k < cBeloeb5Antal; ++k)
    dst.V[k] = static_cast<double>(-static_cast<long double>(src.V[k]) * kSatser5[k] / 100.0L);
  dst.V[cBeloeb5Sum] = SumBeloeb5(dst);
}

void CopyBeloeb5(const TBeloeb5& src, TBeloeb5& dst) {
  for (int k = 0; k < cBeloeb5Antal; ++k) dst.V[k] = src.V[k];
  dst.V[cBeloeb5Sum] = SumBeloeb5(dst);
}

// ---- Persons and their businesses ----

uint8_t GetFoersteVirkNr(const TVirkSession& s, int person) {
  for (int i = 1; i <= (s.Data().AntalVirk & 0xFF); ++i)
    if (s.Virk(i).DriftPerson == person) return static_cast<uint8_t>(i);
  return 0;
}

uint8_t GetAntalPersoner(const TVirkSession& s) { return s.ErGift || s.ErSamboende ? 2 : 1; }

bool IsFoersteVirkAktiv(const TVirkSession& s) { return s.Data().AntalVirk >= 1 && s.Virk(1).VirkNavnZedi.Len > 0; }

void UpdateVirkPersonStatus(TVirkSession& s) {
  bool har[2] = {false, false};
  for (int p = 1; p <= 2; ++p) {
    s.Person(p).HarVirksomhed = 0;
    s.Person(p).AntalVirksomheder = 0;
  }
  if (!IsFoersteVirkAktiv(s)) return;
  for (int p = 1; p <= 2; ++p) {
    TVirkPersonRec& pr = s.Person(p);
    for (int i = 1; i <= (s.Data().AntalVirk & 0xFF); ++i) {
      if (s.Virk(i).DriftPerson != p) continue;
      har[p - 1] = true;
      pr.AntalVirksomheder = static_cast<int16_t>(pr.AntalVirksomheder + 1);
      SetVirkEjerFraStamdata(s.Stam(), p, s.Virk(i));
    }
    RoundBeloeb7(pr.AfstaaetSidsteAar);
    if (pr.AfstaaetSidsteAar.V[cBeloeb7Sum] > 0) har[p - 1] = true;
    pr.HarVirksomhed = har[p - 1];
  }
  for (int p = 1; p <= 2; ++p) {
    if (har[p - 1]) continue;
    TVirkPersonRec& pr = s.Person(p);
    pr.DispositionGodkendt = 1;
    ClearBytes(pr, cDispStart, cDispSlut);
    const double a941 = pr.KapitalindkomstUdenforVirk, a949 = pr.HerafSkibsvirksomhed;
    ClearBytes(pr, cSumStart, cSumSlut);
    pr.KapitalindkomstUdenforVirk = a941;
    pr.HerafSkibsvirksomhed = a949;
  }
}

void UpdateVirkPersoner(TVirkSession& s) {
  if (s.ErUgift) InitVirkPerson(s, 2);
  UpdateVirkPersonStatus(s);
}

void GetPersonInterval(const TVirkSession& s, uint8_t& first, uint8_t& last) {
  first = s.Person(1).HarVirksomhed ? 1 : 2;
  last = s.Person(2).HarVirksomhed ? 2 : 1;
}

bool GetSkiftetBoLevende(const TVirkSession& s, uint8_t& person) {
  person = 0;
  const TStamdataRec& m = s.Stam();
  if (m.CivilSt == 2 || m.DodSkifte != 1) return false;
  if (m.DodPerson == 2) person = 2;
  else if (m.DodPerson == 3) person = 1;
  return person != 0;
}

void InitCivilstandStatus(TVirkSession& s) {
  const TStamdataRec& m = s.Stam();
  s.ErGift = m.CivilSt == 1;
  s.ErUgift = m.CivilSt == 2;
  s.ErSamboende = m.CivilSt == 3;
  s.ErSamlevUltimo = m.FSamlevAegte != 0;
  uint8_t levende = 0;
  s.DoedsfaldIAaret = GetSkiftetBoLevende(s, levende);
  s.HarUskiftetBo = s.Kontekst().Doedsfald && s.Kontekst().UskiftetBo;
}

void ClearIkkeValgteOrdninger(TVirkSession& s, int antalPersoner) {
  for (int p = 1; p <= antalPersoner && p <= 2; ++p) {
    TVirkPersonRec& pr = s.Person(p);
    if (pr.OrdningSidsteAar != cOrdningKAO) pr.KonjHenlPrimo = TBeloeb5{};
    if (pr.OrdningSidsteAar != cOrdningVSO) {
      pr.OpsparetOverskudPrimo = TBeloeb7{};
      pr.AfstaaetSidsteAar = TBeloeb7{};
    }
  }
}

bool IsAlleVirkAfvikletBlandet(const TVirkSession& s, int person) {
  if (s.Person(person).AntalVirksomheder < 1) return false;
  bool omdannet = false, afstaaet = false;
  for (int i = 1; i <= (s.Data().AntalVirk & 0xFF); ++i) {
    const TVirkRecord& v = s.Virk(i);
    if (v.DriftPerson != person) continue;
    if (v.Hale.OmdannetAndel + v.AfstaaetAndel < 100) return false;
    omdannet = omdannet || v.Hale.Omdannet;
    afstaaet = afstaaet || v.Afstaaet;
  }
  return omdannet && afstaaet;
}

bool IsAlleVirkOmdannet100(const TVirkSession& s, int person) {
  if (s.Person(person).AntalVirksomheder == 0) return false;
  for (int i = 1; i <= (s.Data().AntalVirk & 0xFF); ++i) {
    const TVirkRecord& v = s.Virk(i);
    if (v.DriftPerson == person && (!v.Hale.Omdannet || v.Hale.OmdannetAndel < 100)) return false;
  }
  return true;
}

bool IsAlleVirkAfstaaet100(const TVirkSession& s, int person) {
  if (s.Person(person).AntalVirksomheder == 0) return false;
  for (int i = 1; i <= (s.Data().AntalVirk & 0xFF); ++i) {
    const TVirkRecord& v = s.Virk(i);
    if (v.DriftPerson == person && (!v.Afstaaet || v.AfstaaetAndel < 100)) return false;
  }
  return true;
}

bool HarSkemaBevaegelser(const TVirkRecord& v) { return v.HovedtalKilde == 2 && !SkemaBevaegelserTomme(v); }

bool IsSkemaBevaegelserAngivet(const TVirkSession& s, int person) {
  for (int i = 1; i <= (s.Data().AntalVirk & 0xFF); ++i) {
    const TVirkRecord& v = s.Virk(i);
    if (v.DriftPerson == person && !HarSkemaBevaegelser(v)) return false;
  }
  return true;
}

bool HasDeltEjerskab(const TVirkSession& s, int person) {
  for (int i = 1; i <= (s.Data().AntalVirk & 0xFF); ++i) {
    const TVirkRecord& v = s.Virk(i);
    if (v.DriftPerson != person) continue;
    if (person == 1 ? v.EjerandelPerson1 < 100 : v.EjerandelPerson1 > 0) return true;
  }
  return false;
}

void ClearPersonDisposition(TVirkSession& s) {
  for (int p = 1; p <= 2; ++p) {
    TVirkPersonRec& pr = s.Person(p);
    pr.DispositionGodkendt = 0;
    const double medarbejdende = pr.IndkomstMedarbejdendeAegtefaelle;
    ClearBytes(pr, cDispSlut, cResultatSlut);
    if (s.DoedsfaldIAaret) pr.IndkomstMedarbejdendeAegtefaelle = medarbejdende;
    if (s.Data().AntalVirk > 0) pr.VSOOplysninger.V[vsoHensatSenereHaevningUltimo] = 0;
  }
}

void ResetPersonVirkData(TVirkSession& s) {
  ClearPersonDisposition(s);
  for (int p = 1; p <= 2; ++p) {
    TVirkPersonRec& pr = s.Person(p);
    const double overfoert = pr.OverfoertMedarbejdendeAegtefaelle;
    const double kapitalafkastPI = pr.KapitalafkastOverfoertPI;
    const double henlaeggelse = pr.HenlaeggelseKonjunktur;
    const TBeloeb5 indtaegtsfoert = pr.IndtaegtsfoertKonj;
    ClearBytes(pr, cDispStart, cDispSlut);
    pr.OverfoertMedarbejdendeAegtefaelle = overfoert;
    pr.KapitalafkastOverfoertPI = kapitalafkastPI;
    if (pr.Ordning == cOrdningKAO) {
      pr.HenlaeggelseKonjunktur = henlaeggelse;
      CopyBeloeb5(indtaegtsfoert, pr.IndtaegtsfoertKonj);
    }
  }
}

std::string TabteDispositionsValg(const std::array<TVirkPersonRec, 2>& foer, const TVirkSession& s) {
  struct TValg {
    const char* Tekst;
    double TVirkPersonRec::*Felt;
  };
  // The amounts the operator decides in the VSO disposal; under KAO the capital return is
  // computed, and the KAO decisions survive the reset.
  static constexpr TValg kValg[] = {
      {"Ønsket personlig indkomst", &TVirkPersonRec::OensketPersonligIndkomst},
      {"Faktisk ønsket hævet kapitalafkast", &TVirkPersonRec::FaktiskOensketHaevetKapitalafkast},
      {"Ønsket hævning og genindskud i året", &TVirkPersonRec::OensketHaevningGenindskud},
  };
  std::string valg, godkendt;
  for (int p = 1; p <= 2; ++p) {
    const TVirkPersonRec& var = foer[p - 1];
    const std::string person = "_Person" + FormatAmount(2, 0, false, p) + ": ";
    if (var.Ordning == cOrdningVSO)
      for (const TValg& v : kValg) {
        const double b = MemberByCopy(var, v.Felt), er = MemberByCopy(s.Person(p), v.Felt);
        const auto givet = [](double x) { return RoundByRule(rrHalfAwayFromZero, x) != 0; };
        if (!givet(b) || givet(er)) continue;
        valg += person + v.Tekst + FormatAmount(17, 0, true, b);
      }
    // A person without business counts as approved; that is nothing the operator did.
    if (var.DispositionGodkendt && var.HarVirksomhed && !s.Person(p).DispositionGodkendt) {
      const char* ordning = var.Ordning == cOrdningKAO ? "KAO" : var.Ordning == cOrdningPSL ? "PSL" : "VSO";
      godkendt += person + "Godkendt " + ordning + "-overskudsdisponering";
    }
  }
  if (valg.empty() && godkendt.empty()) return "";
  std::string besked = "Ændringen af virksomhedsdata har nulstillet_overskudsdisponeringens valg:" + valg + godkendt;
  if (!valg.empty()) besked += "__Valgene skal angives igen i overskudsdisponeringen.";
  if (!godkendt.empty())
    besked += "__Overskudsdisponeringen skal gennemføres igen,_før der kan foretages beregninger eller udskrift.";
  return besked;
}

std::array<TVirkPersonRec, 2> DispositionsFoer(const TVirkSession& s) { return {s.Person(1), s.Person(2)}; }

std::string ResetPersonVirkDataMedBesked(TVirkSession& s) {
  const std::array<TVirkPersonRec, 2> foer = DispositionsFoer(s);
  ResetPersonVirkData(s);
  return TabteDispositionsValg(foer, s);
}

// ---- Derived amounts ----

void UpdateVirkSkemaStatus(TVirkSession& s, int virk) {
  TVirkRecord& v = s.Virk(virk);
  // Work on an aligned copy of the schedule.
  double a[cSkemaAntal];
  std::memcpy(a, v.SkemaBeloeb, sizeof a);
  a[11] = 0;
  a[37] = 0;
  a[58] = 0;
  a[11] = a[0] - a[1] - a[2] - a[3] - a[4] - a[5] - a[6] + a[7] - a[8] + a[9] - a[10] + a[60] + a[61];
  a[12] = a[6];
  a[26] = a[11] + a[12] - a[13];
  a[14] = 0;
  for (int i = 14; i <= 25; ++i) a[26] += a[i];
  a[37] = a[27] + a[28] + a[29] + a[30] + a[31] - a[32] - a[33] - a[34] - a[35] - a[36];
  a[38] = a[27];
  a[45] = a[33];
  a[49] = a[37] - a[38];
  for (int i = 39; i <= 48; ++i) a[49] += a[i];
  a[51] = a[11];
  a[58] = a[50] + a[51] + a[52] + a[53] - a[54] - a[55] + a[56] - a[57];
  a[59] = a[37];
  std::memcpy(v.SkemaBeloeb, a, sizeof a);
}

void SumVirkHovedtal(TVirkSession& s, int virk) {
  THovedtalBlok& h = s.Virk(virk).Hovedtal;
  h.V[htResultat] = h.V[htResultatFoerRenter] + h.V[htRenteindtaegter] - h.V[htRenteudgifter] +
                    h.V[htValutakursregulering] + h.V[htAndreFinansieringsposter];
  h.V[htSkattemaessigtResultat] = h.V[htResultat] + h.V[htKontingentArbejdsgiver];
  h.V[htSkattemaessigtIndestaaende] = h.V[htIndestaaendeEfterModregning] + h.V[htMellemregning];
}

void UpdateVirkHovedtalFraSkema(TVirkSession& s) {
  for (int i = 1; i <= (s.Data().AntalVirk & 0xFF); ++i) {
    TVirkRecord& v = s.Virk(i);
    if (v.HovedtalKilde == 2) {
      double a[cSkemaAntal];
      std::memcpy(a, v.SkemaBeloeb, sizeof a);
      THovedtalBlok h{};
      h.V[htResultatFoerRenter] = (a[26] - a[60] - a[61] - a[21]) - (a[9] + a[24]) + (a[10] - a[25]);
      h.V[htRenteindtaegter] = a[9] + a[24];
      h.V[htRenteudgifter] = a[10] - a[25];
      h.V[htAndenKapitalindkomst] = a[60];
      h.V[htUdlodningInvestering] = a[61];
      h.V[htKontingentArbejdsgiver] = a[21];
      h.V[htMellemregning] = a[45];
      h.V[htIndestaaendeEfterModregning] = a[49] - h.V[htMellemregning];
      v.Hovedtal = h;
    }
    SumVirkHovedtal(s, i);
  }
}

void SumPersonHovedtal(TVirkSession& s) {
  for (int p = 1; p <= 2; ++p) {
    TVirkPersonRec& pr = s.Person(p);
    pr.HovedtalSum = THovedtalBlok{};
    pr.Renteindtaegter = 0;
    pr.Renteudgifter = 0;
    for (int i = 1; i <= (s.Data().AntalVirk & 0xFF); ++i) {
      const TVirkRecord& v = s.Virk(i);
      if (v.DriftPerson != p) continue;
      for (int k = 0; k < cHovedtalNavngivne; ++k) pr.HovedtalSum.V[k] += v.Hovedtal.V[k];
      const double valuta = v.Hovedtal.V[htValutakursregulering], andre = v.Hovedtal.V[htAndreFinansieringsposter];
      pr.Renteindtaegter += v.Hovedtal.V[htRenteindtaegter] + MaxDouble(valuta, 0) + MaxDouble(andre, 0);
      pr.Renteudgifter += v.Hovedtal.V[htRenteudgifter] - MinDouble(valuta, 0) - MinDouble(andre, 0);
    }
  }
}

void DeriverVsoOplysninger(TVsoBlok& v, uint8_t s, double kontingent, const TVirkRecord* virk) {
  if (s != cOrdningVSO) {
    v.V[vsoMellemregningIndehaver] = 0;
    v.V[vsoHensatFaktiskHaevningPrimo] = 0;
  }
  v.V[vsoBeregningsgrundlag] = v.V[vsoSkattemaessigtIndestaaende] - v.V[vsoMellemregningIndehaver] -
                             v.V[vsoHensatFaktiskHaevningPrimo] + v.V[vsoGoodwillOevrigeAktiver] +
                             v.V[vsoTilgangIndestaaende] - v.V[vsoAfgangIndestaaende];
  v.V[vsoBeregningsgrundlagKopi] = v.V[vsoBeregningsgrundlag];
  v.V[vsoAfkastgrundlagPrimo] = v.V[vsoBeregningsgrundlagKopi] + v.V[vsoKorrektionEjendomme];
  if (virk) {
    const double andel = virk->EjerandelPerson1;
    if (virk->DriftPerson == 1)
      v.V[vsoAfkastgrundlagPrimoAegtefaelle] = (100 - andel) / 100 * v.V[vsoAfkastgrundlagPrimo];
    else if (virk->DriftPerson == 2)
      v.V[vsoAfkastgrundlagPrimoAegtefaelle] = v.V[vsoAfkastgrundlagPrimo] * (andel / 100);
  }
  if (s != cOrdningKAO) v.V[vsoIndskudsforpligtelseKonj] = 0;
  double e = 0;
  if (s == cOrdningVSO) {
    v.V[vsoKorrektionEjendommeIndskud] = 0;
  } else {
    v.V[vsoIndskudskontoUltimoSidsteAar] = 0;
    e = v.V[vsoBeregningsgrundlag];
  }
  v.V[vsoIndskudskontoPrimo] = v.V[vsoIndskudskontoUltimoSidsteAar] + e + v.V[vsoKorrektionEjendommeIndskud] -
                             v.V[vsoIndskudsforpligtelseKonj];
  if (s == cOrdningVSO || v.V[vsoIndskudskontoPrimo] >= 0) v.V[vsoReguleringNegativIndskudskonto] = 0;
  v.V[vsoIndskudskontoPrimoEfterRegulering] = v.V[vsoIndskudskontoPrimo] + v.V[vsoReguleringNegativIndskudskonto];
  v.V[vsoHaevningerIAlt] = v.V[vsoHaevningerBogfoering] + kontingent + v.V[vsoPrivateAndele];
  v.V[vsoBeregningsgrundlagUltimo] = v.V[vsoSkattemaessigtIndestaaendeUltimo] - v.V[vsoMellemregningIndehaverUltimo] +
                                   v.V[vsoGoodwillOevrigeAktiverUltimo] + v.V[vsoTilgangIndestaaendeUltimo] -
                                   v.V[vsoAfgangIndestaaendeUltimo];
  v.V[vsoAfkastgrundlagUltimo] = v.V[vsoBeregningsgrundlagUltimo] + v.V[vsoKorrektionEjendommeUltimo];
}

void BeregnPersonVsoGrundlag(TVirkSession& s, int person) {
  TVirkPersonRec& pr = s.Person(person);
  DeriverVsoOplysninger(pr.VSOOplysninger, pr.OrdningSidsteAar, pr.KontingentArbejdsgiverforening(), nullptr);
}

void BeregnAfkastgrundlagAegtefaelle(TVirkSession& s, int person) {
  TVirkPersonRec& pr = s.Person(person);
  auto faktor = [&](const TVirkRecord& v) {
    return person == 1 ? 1 - v.EjerandelPerson1 / 100 : v.EjerandelPerson1 / 100;
  };
  pr.VSOOplysninger.V[vsoAfkastgrundlagPrimoAegtefaelle] = 0;
  if (pr.AntalVirksomheder == 1) {
    const int nr = GetFoersteVirkNr(s, person);
    if (nr > 0)
      pr.VSOOplysninger.V[vsoAfkastgrundlagPrimoAegtefaelle] =
          faktor(s.Virk(nr)) * pr.VSOOplysninger.V[vsoAfkastgrundlagPrimo];
  } else if (pr.VSOSpecificeret) {
    for (int i = 1; i <= (s.Data().AntalVirk & 0xFF); ++i) {
      TVirkRecord& v = s.Virk(i);
      if (v.DriftPerson != person) continue;
      v.VirkVSOOplysninger.V[vsoAfkastgrundlagPrimoAegtefaelle] = faktor(v) * v.VirkVSOOplysninger.V[vsoAfkastgrundlagPrimo];
      pr.VSOOplysninger.V[vsoAfkastgrundlagPrimoAegtefaelle] += v.VirkVSOOplysninger.V[vsoAfkastgrundlagPrimoAegtefaelle];
    }
  }
}

void UpdateOverskudsdisponering(TVirkSession& s) {
  UpdateVirkHovedtalFraSkema(s);
  SumPersonHovedtal(s);
  for (int p = 1; p <= 2; ++p) {
    TVirkPersonRec& pr = s.Person(p);
    double private_ = 0, indskud = 0, haevninger = 0;
    for (int i = 1; i <= (s.Data().AntalVirk & 0xFF); ++i) {
      TVirkRecord& v = s.Virk(i);
      if (v.DriftPerson != p) continue;
      TVsoBlok& k = v.VirkVSOOplysninger;
      if (v.HovedtalKilde == 2 && !SkemaBevaegelserTomme(v)) {
        k.V[vsoPrivateAndele] = v.SkemaBeloeb[55];
        k.V[vsoAaretsIndskud] = v.SkemaBeloeb[52] + v.SkemaBeloeb[53];
        k.V[vsoHaevningerBogfoering] = v.SkemaBeloeb[54];
      }
      private_ += k.V[vsoPrivateAndele];
      indskud += k.V[vsoAaretsIndskud];
      haevninger += k.V[vsoHaevningerBogfoering];
      k.V[vsoHaevningerIAlt] = k.V[vsoHaevningerBogfoering] + k.V[vsoPrivateAndele] + v.Hovedtal.V[htKontingentArbejdsgiver];
      k.V[vsoSkattemaessigtIndestaaendeUltimo] = v.Hovedtal.V[htSkattemaessigtIndestaaende];
      k.V[vsoMellemregningIndehaverUltimo] = v.Hovedtal.V[htMellemregning];
      k.V[vsoBeregningsgrundlagUltimo] = k.V[vsoSkattemaessigtIndestaaendeUltimo] - k.V[vsoMellemregningIndehaverUltimo] +
                                         k.V[vsoGoodwillOevrigeAktiverUltimo] + k.V[vsoTilgangIndestaaendeUltimo] -
                                         k.V[vsoAfgangIndestaaendeUltimo];
      k.V[vsoAfkastgrundlagUltimo] = k.V[vsoBeregningsgrundlagUltimo] + k.V[vsoKorrektionEjendommeUltimo];
    }
    if (pr.VSOSpecificeret || IsSkemaBevaegelserAngivet(s, p)) {
      pr.VSOOplysninger.V[vsoPrivateAndele] = private_;
      pr.VSOOplysninger.V[vsoAaretsIndskud] = indskud;
      pr.VSOOplysninger.V[vsoHaevningerBogfoering] = haevninger;
    }
    pr.VSOOplysninger.V[vsoSkattemaessigtIndestaaendeUltimo] = pr.HovedtalSum.V[htSkattemaessigtIndestaaende];
    pr.VSOOplysninger.V[vsoMellemregningIndehaverUltimo] = pr.HovedtalSum.V[htMellemregning];
    BeregnPersonVsoGrundlag(s, p);
    if (HasDeltEjerskab(s, p)) {
      if (pr.VSOSpecificeret || pr.AntalVirksomheder == 1) BeregnAfkastgrundlagAegtefaelle(s, p);
    } else {
      pr.VSOOplysninger.V[vsoAfkastgrundlagPrimoAegtefaelle] = 0;
    }
  }
}
