// Sign and input checks of the business data.
#include "business/core/virkkontrol.h"

#include <cmath>
#include <utility>
#include <vector>

#include "base/cp1252.h"
#include "base/numdate.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "business/core/pslberegning.h"
#include "business/core/virkbesked.h"
#include "business/core/virkflag.h"
#include "business/core/virkrec.h"
#include "data/ktotxtny.h"
#include "taxcalc/validation/bemaerkning.h"

namespace {

constexpr std::size_t cTekstMax = 64;

std::string Cut64(const std::string& utf8) {
  std::string b = Utf8ToCp1252(utf8);
  if (b.size() > cTekstMax) b.resize(cTekstMax);
  return Cp1252ToUtf8(b);
}

// A text number with its amount, copied: the amounts sit unaligned in packed records, so they are
// read by value, never bound to a reference (as std::pair's constructor would).
struct TFelt {
  int32_t Nr;
  double Beloeb;
};

// Sign checks of one section, in order; false at the first negative amount.
bool Fortegn(const TVirkSession& s, const std::vector<TFelt>& felter, TVirkFejl& fejl) {
  for (const auto& [nr, beloeb] : felter)
    if (CheckIkkeNegativ(s, nr, beloeb, fejl)) return false;
  return true;
}

// The VSO fields with their text numbers; the person's area leaves out the amount set aside.
std::vector<TFelt> VsoFelter(const TVsoBlok& v, bool medHensat) {
  std::vector<TFelt> f = {
      {204, v.V[vsoMellemregningIndehaver]},      {205, v.V[vsoHensatFaktiskHaevningPrimo]},
      {207, v.V[vsoGoodwillOevrigeAktiver]},      {208, v.V[vsoTilgangIndestaaende]},
      {209, v.V[vsoAfgangIndestaaende]},          {215, v.V[vsoHerafFinansielleAktiver]},
      {221, v.V[vsoIndskudsforpligtelseKonj]},    {231, v.V[vsoAaretsIndskud]},
      {233, v.V[vsoHaevningerBogfoering]},        {235, v.V[vsoPrivateAndele]},
      {242, v.V[vsoGoodwillOevrigeAktiverUltimo]}, {243, v.V[vsoTilgangIndestaaendeUltimo]},
      {244, v.V[vsoAfgangIndestaaendeUltimo]}};
  if (medHensat) f.push_back({248, v.V[vsoHensatSenereHaevningUltimo]});
  f.push_back({249, v.V[vsoHerafFinansielleAktiverUltimo]});
  return f;
}

constexpr int32_t kSkemaFortegn[] = {10025, 10026, 10027, 10028, 10029, 10030, 10031, 10032, 10033, 10034, 10035,
                                     10096, 10038, 10039, 10049, 10057, 10058, 10059, 10060, 10061, 10063, 10064,
                                     10065, 10066, 10067, 10070, 10087, 10088, 10089, 10090, 10091, 10092};

bool Matcher(int kode, std::initializer_list<int> koder) {
  for (int k : koder)
    if (k == kode) return true;
  return false;
}

void Fejl(TVirkFejl& fejl, uint16_t nr, const std::string& tekst) {
  fejl.Nr = nr;
  fejl.Tekst2 = Cut64(tekst);
}

std::string Kr(double beloeb) { return FormatAmount(8, 0, true, beloeb); }

}  // namespace

bool LaesVirkKontoTekst(const std::string& folder, int32_t nr, std::string& tekst) {
  tekst.clear();
  KtRec kt;
  kt.FilNavn = folder.empty() || folder.back() == '/' ? folder + cVirkKontoTekstFilNavn : folder + "/" + cVirkKontoTekstFilNavn;
  kt.IndeksMax = cVirkKontoTekstIndeksMax;
  bool ok = false;
  try {
    if (OpenKontoTekstFil(kt)) ok = ReadKontoTekst(kt, nr, tekst);
  } catch (const Exception&) {
    // A damaged file gives no text.
    tekst.clear();
    ok = false;
  }
  CloseKontoTekstFil(kt);
  return ok;
}

bool CheckIkkeNegativ(const TVirkSession& s, int32_t tekstNr, double beloeb, TVirkFejl& fejl) {
  if (beloeb >= 0) return false;
  std::string t;
  fejl.Tekst1.clear();
  fejl.Tekst3.clear();
  if (LaesVirkKontoTekst(s.GlobalData().ProgramSti, tekstNr, t)) {
    const std::string b = Utf8ToCp1252(t);
    std::string foerste = TrimBlanks(Cp1252ToUtf8(b.substr(0, 64)));
    const std::string anden = b.size() > 64 ? TrimBlanks(Cp1252ToUtf8(b.substr(64, 64))) : std::string();
    if (!anden.empty()) foerste = Cut64(foerste + " _");
    fejl.Tekst1 = foerste;
    fejl.Tekst3 = anden;
  }
  fejl.Nr = static_cast<uint16_t>(50000 + tekstNr);
  fejl.Tekst2 = ":_Beløbet må ikke være negativt";
  return true;
}

bool CheckVirkSektion(const TVirkSession& s, int kode, int nr, TVirkFejl& fejl) {
  fejl = TVirkFejl{};
  fejl.Sektion = "Fortegn";
  if (Matcher(kode, {4, 100})) {
    fejl.Sektion = "Virksomhedsskema";
    const TVirkRecord& v = s.Virk(nr);
    std::vector<TFelt> f;
    for (int32_t t : kSkemaFortegn) f.push_back({t, v.SkemaTekst(t)});
    if (!Fortegn(s, f, fejl)) return false;
  }
  if (Matcher(kode, {2, 101})) {
    fejl.Sektion = "Hovedtal";
    const THovedtalBlok& h = s.Virk(nr).Hovedtal;
    if (!Fortegn(s, {{42, h.V[htRenteindtaegter]}, {43, h.V[htRenteudgifter]}, {47, h.V[htKontingentArbejdsgiver]},
                     {57, h.V[htUdlodningInvestering]}, {51, h.V[htMellemregning]}}, fejl))
      return false;
  }
  if (kode == 20) {
    fejl.Sektion = "VSO oplysninger";
    if (!Fortegn(s, VsoFelter(s.Virk(nr).VirkVSOOplysninger, true), fejl)) return false;
  }
  if (Matcher(kode, {0, 1})) {
    fejl.Sektion = "Basisoplysninger";
    const TVirkPersonRec& p = s.Person(nr);
    const TBeloeb7& o = p.OpsparetOverskudPrimo;
    const TBeloeb5& k = p.KonjHenlPrimo;
    const TBeloeb7& a = p.AfstaaetSidsteAar;
    if (!Fortegn(s, {{1, o.V[0]}, {2, o.V[1]}, {3, o.V[2]}, {5, o.V[3]}, {9, o.V[4]}, {24, o.V[5]}, {25, o.V[6]},
                     {4, k.V[0]}, {6, k.V[1]}, {7, k.V[2]}, {8, k.V[3]}, {20, k.V[4]},
                     {10, a.V[0]}, {11, a.V[1]}, {12, a.V[2]}, {13, a.V[3]}, {14, a.V[4]}, {15, a.V[5]}, {16, a.V[6]}},
                 fejl))
      return false;
  }
  if (kode == 0) {
    fejl.Sektion = "Hovedtal";
    const THovedtalBlok& h = s.Person(nr).HovedtalSum;
    if (!Fortegn(s, {{42, h.V[htRenteindtaegter]}, {43, h.V[htRenteudgifter]}, {47, h.V[htKontingentArbejdsgiver]},
                     {51, h.V[htMellemregning]}}, fejl))
      return false;
  }
  if (Matcher(kode, {5, 102})) {
    fejl.Sektion = "VSO oplysninger";
    if (!Fortegn(s, VsoFelter(s.Person(nr).VSOOplysninger, false), fejl)) return false;
  }
  if (Matcher(kode, {13, 104})) {
    fejl.Sektion = "Overskudsdisponering PSL";
    const TVirkPersonRec& p = s.Person(nr);
    if (!Fortegn(s, {{900, p.OverfoertMedarbejdendeAegtefaelle}, {1010, p.IndkomstMedarbejdendeAegtefaelle}}, fejl))
      return false;
  }
  if (Matcher(kode, {12, 103})) {
    fejl.Sektion = "Overskudsdisponering KAO";
    const TVirkPersonRec& p = s.Person(nr);
    const TBeloeb5& k = p.IndtaegtsfoertKonj;
    if (!Fortegn(s, {{1092, p.HenlaeggelseKonjunktur}, {1101, k.V[0]}, {1102, k.V[1]}, {1103, k.V[2]},
                     {1104, k.V[3]}, {1121, k.V[4]}, {900, p.OverfoertMedarbejdendeAegtefaelle},
                     {1118, p.KapitalafkastOverfoertPI}, {1010, p.IndkomstMedarbejdendeAegtefaelle}}, fejl))
      return false;
  }
  if (Matcher(kode, {10, 103})) {
    fejl.Sektion = "KAO specifikation";
    const TVirkPersonRec& p = s.Person(nr);
    std::vector<TFelt> f;
    for (const TKAOSpec* spec : {&p.KAOSpecPrimo, &p.KAOSpecUltimo}) {
      for (int i = 0; i < 8; ++i) f.push_back({321 + i, spec->V[i]});
      f.push_back({329, spec->V[9]});
    }
    if (!Fortegn(s, f, fejl)) return false;
  }
  if (Matcher(kode, {9, 103})) {
    fejl.Sektion = "KAO oplysninger";
    const TVirkPersonRec& p = s.Person(nr);
    if (!Fortegn(s, {{301, p.KAOErhvervsaktiverPrimo}, {302, p.KAOFinansielleAktiverPrimo},
                     {303, p.KAOVarekreditorerPrimo}, {307, p.KAOErhvervsaktiverUltimo},
                     {308, p.KAOFinansielleAktiverUltimo}, {309, p.KAOVarekreditorerUltimo}}, fejl))
      return false;
  }
  return true;
}

bool CheckIndtastSektion(const TVirkSession& s, int kode, int nr, TVirkFejl& fejl) {
  fejl = TVirkFejl{};
  fejl.Sektion = "Inddata";
  if (Matcher(kode, {21, 100})) {
    fejl.Sektion = "Virksomhedsstamdata";
    const TVirkRecord& v = s.Virk(nr);
    const double andel = v.EjerandelPerson1, maaneder = v.AntalMaaneder;
    const double afstaaet = v.AfstaaetAndel, omdannet = v.Hale.OmdannetAndel;
    if (TrimBlanks(v.VirkNavnZedi.Get()).empty()) return Fejl(fejl, 1, "Virksomhedsnavn skal altid udfyldes"), false;
    if (andel > 100 || andel < 0) return Fejl(fejl, 2, "Person 1's andel skal være 0 - 100 %"), false;
    if (maaneder > 18 || maaneder < 0) return Fejl(fejl, 3, "Antal måneder skal være 0 - 18 (inkl)"), false;
    if (v.Afstaaet && (afstaaet > 100 || afstaaet < 1))
      return Fejl(fejl, 4, "Der kan højst afståes 100% og mindst 1%"), false;
    if (v.Hale.Omdannet) {
      if (omdannet > 100 || omdannet < 1) return Fejl(fejl, 5, "Der kan højst omdannes 100% og mindst 1%"), false;
      if (afstaaet + omdannet > 100) return Fejl(fejl, 6, "Omdannet og afstået andel kan højst udgøre 100% tilsammen"), false;
      if (v.Hale.KontantVaerdiVederlag < 0 && omdannet < 100)
        return Fejl(fejl, 7, "Negativ værdi af vederlag kun tilladt ved total omdannelse (alle virksomheder)"), false;
    }
  }
  if (Matcher(kode, {4, 101})) {
    fejl.Sektion = "Virksomhedsskema";
    const TVirkRecord& v = s.Virk(nr);
    if (v.SkemaTekst(10034) + v.SkemaTekst(10052) < 0)
      return Fejl(fejl, 10052, "Finansieringsindtægter + korrektion må ikke være negativ"), false;
    if (v.SkemaTekst(10035) - v.SkemaTekst(10053) < 0)
      return Fejl(fejl, 10053, "Finansieringsudgifter - korrektion må ikke være negativ"), false;
    bool bevaegelse = false;
    for (int32_t t : {10085, 10087, 10088, 10089, 10090, 10091, 10092})
      bevaegelse = bevaegelse || ZeroIfTiny(v.SkemaTekst(t)) != 0;
    if (bevaegelse && std::abs(v.SkemaTekst(10093) - v.SkemaTekst(10094)) > 0.5)
      return Fejl(fejl, 10092, "Egenkapital beregnet skal svare til overført fra balance"), false;
  }
  if (Matcher(kode, {0, 2})) fejl.Sektion = "Hovedtal";
  if (Matcher(kode, {5, 102, 20})) {
    fejl.Sektion = "VSO oplysninger";
    const TVsoBlok& v = kode == 20 ? s.Virk(nr).VirkVSOOplysninger : s.Person(nr).VSOOplysninger;
    const double primo = v.V[vsoIndskudskontoPrimo];
    if (primo < 0 && primo + v.V[vsoReguleringNegativIndskudskonto] > 0.5)
      return Fejl(fejl, 20223, "Regulering kan ikke overstige negativ indskudskonto"), false;
  }
  if (Matcher(kode, {13, 104, 12, 103})) {
    fejl.Sektion = Matcher(kode, {13, 104}) ? "Overskudsdisponering PSL" : "Overskudsdisponering KAO";
    const TVirkPersonRec& p = s.Person(nr);
    const double overfoert = p.OverfoertMedarbejdendeAegtefaelle;
    if (overfoert != 0) {
      if (!IsBeregningTilladt(s))
        return Fejl(fejl, 20900, "Fradrag for medarbejdende ægtefælle må kun udfyldes for samlevende ægtefæller"), false;
      const double graense = MinDouble(RoundByRule(rrHalfAwayFromZero, p.SkattepligtigIndkomstFoerRenter / 2), GetMedarbejdendeLoft());
      if (overfoert > graense)
        return Fejl(fejl, 20900, "Fradrag for medarbejdende ægtefælle må højst være kr " + Kr(graense)), false;
    }
    if (s.DoedsfaldIAaret && p.IndkomstMedarbejdendeAegtefaelle > GetMedarbejdendeLoft())
      return Fejl(fejl, 21010, "Indkomst som medarbejdende ægtefælle må højst være kr " + Kr(GetMedarbejdendeLoft())), false;
  }
  if (Matcher(kode, {9, 103})) {
    fejl.Sektion = "KAO oplysninger";
    const double m = s.Person(nr).KAOMaaneder;
    if (m != 0 && (m > 18 || m < 1)) return Fejl(fejl, 20304, "Periode i behold skal være  1-18 mdr. inkl."), false;
  }
  return true;
}

bool CheckEjendomSektion(const TVirkSession& s, int kode, int virk, int ejendom, TVirkFejl& fejl) {
  fejl = TVirkFejl{};
  fejl.Sektion = "Fortegn";
  if (kode != 0 && kode != 3) return true;
  if (ejendom < 1 || ejendom > 3) throw ERangeError("Ejendom uden for 1..3: " + std::to_string(ejendom));
  fejl.Sektion = "Ejendomsoplysninger";
  const TVirkEjendom& e = s.Virk(virk).Ejendom[ejendom - 1];
  constexpr int32_t kTekst[11] = {101, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112};
  std::vector<TFelt> f;
  for (int i = 0; i < 11; ++i) f.push_back({kTekst[i], e.Beloeb[i]});
  return Fortegn(s, f, fejl);
}

namespace {

// The businesses' checks, then both persons' by the given codes; the first failure is shown.
bool CheckForDisp(const TVirkSession& s, std::initializer_list<int> personKoder) {
  TVirkFejl f;
  for (int i = 1; i <= s.Data().AntalVirk; ++i) {
    if (!CheckVirkSektion(s, 100, i, f) || !CheckIndtastSektion(s, 100, i, f)) {
      ShowVirkBemaerkning(cVirkFejlTitel, f.Nr, f.Sektion, static_cast<uint8_t>(i), f.Tekst1, f.Tekst2, f.Tekst3);
      return false;
    }
  }
  for (int p = 1; p <= 2; ++p) {
    for (int pass = 0; pass < 2; ++pass)
      for (int kode : personKoder) {
        const bool ok = pass == 0 ? CheckVirkSektion(s, kode, p, f) : CheckIndtastSektion(s, kode, p, f);
        if (!ok) {
          TBemaerkning b;
          b.Number = f.Nr;
          b.SetTitle(f.Sektion);
          b.Person = static_cast<uint8_t>(p);
          b.SetLines(f.Tekst1, f.Tekst2, f.Tekst3);
          ShowBemaerkning(cVirkFejlTitel, b);
          return false;
        }
      }
  }
  return true;
}

}  // namespace

bool CheckForDispVSO(const TVirkSession& s) { return CheckForDisp(s, {0, 5}); }
bool CheckForDispKAO(const TVirkSession& s) { return CheckForDisp(s, {0, 10, 9}); }
bool CheckForDispPSL(const TVirkSession& s) { return CheckForDisp(s, {0}); }

bool CheckVSOIndskudHaevninger(const TVirkSession& s, uint8_t first, uint8_t last) {
  for (int p = first; p <= last; ++p) {
    const TVsoBlok& v = s.Person(p).VSOOplysninger;
    if (v.V[vsoPrivateAndele] != 0 || v.V[vsoAaretsIndskud] != 0 || v.V[vsoHaevningerBogfoering] != 0) continue;
    const std::string q = "Indskud og hævninger er ikke indtastet\r\ni VSO oplysninger for person" +
                          FormatAmount(2, 0, false, p) + "!\r\n\r\nEr dette i orden?";
    if (Prompt().Ask(q, TMsgKind::Confirmation, TMsgButtons::YesNo, TModalResult::mrYes) != TModalResult::mrYes)
      return true;
  }
  return false;
}

void CheckVSOFordeling(TVirkSession& s, uint8_t first, uint8_t last, bool& failed) {
  failed = false;
  for (int p = first; p <= last; ++p) {
    const TVirkPersonRec& pr = s.Person(p);
    if (!pr.VSOSpecificeret) continue;
    TVsoBlok sum{};
    for (int i = 1; i <= s.Data().AntalVirk; ++i)
      if (s.Virk(i).DriftPerson == p)
        for (int e = 0; e < cVsoAntal; ++e) sum.V[e] += s.Virk(i).VirkVSOOplysninger.V[e];
    bool forskel = false;
    for (int e = 0; e <= vsoHerafFinansielleAktiverUltimo; ++e) {
      if (e == vsoAfkastgrundlagPrimoAegtefaelle || e == vsoHensatSenereHaevningUltimo) continue;
      // A last-bit difference of the sums is no difference.
      if (ZeroIfTiny(sum.V[e] - pr.VSOOplysninger.V[e]) != 0) forskel = true;
    }
    if (!forskel) continue;
    ShowInformation("VSO oplysninger for person" + FormatAmount(2, 0, false, p) +
                    " er ikke korrekt fordelt på virksomhederne!_VSO oplysningerne, herunder specifikationerne,_"
                    "skal kontrolleres og opdateres.");
    ResetPersonVirkData(s);
    failed = true;
  }
}

void CheckNegativtVederlag(TVirkSession& s, uint8_t first, uint8_t last, bool& failed) {
  failed = false;
  for (int p = first; p <= last; ++p) {
    bool negativ = false;
    for (int i = 1; i <= s.Data().AntalVirk; ++i)
      if (s.Virk(i).DriftPerson == p && s.Virk(i).Hale.KontantVaerdiVederlag < 0) negativ = true;
    if (!negativ || (IsAlleVirkOmdannet100(s, p) && s.Person(p).OrdningSidsteAar == cOrdningVSO)) continue;
    ShowInformation("Person" + FormatAmount(2, 0, false, p) + ":_Negativ kontantværdi af vederlag kun tilladt"
                    "_hvis alle virksomheder omdannes (Virksomhedsstamdata),"
                    "_og hvis VSO blev benyttet sidste år (Basisoplysninger).");
    ResetPersonVirkData(s);
    failed = true;
  }
}
