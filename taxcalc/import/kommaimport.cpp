// The comma-file reader: the run with its snapshot, the keywords, the log and the business
// comma file's customer test. The field-number lines are in kommafelter.cpp.
#include "taxcalc/import/kommaimport.h"

#include <cmath>
#include <cstring>

#include "base/cp1252.h"
#include "base/floattekst.h"
#include "base/linjelaeser.h"
#include "base/numdate.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/sysmulti.h"
#include "base/tpstring.h"
#include "data/helaar.h"
#include "data/kommunenr.h"
#include "data/zedinulstil.h"
#include "platform/atomicfile.h"
#include "platform/folders.h"
#include "taxcalc/import/kommaimportlaeser.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/foreign/udlandindtastning.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/udlandreset.h"
#include "taxcalc/foreign/virkberegning.h"
#include "taxcalc/foreign/virkbeloeb.h"
#include "taxcalc/foreign/virkoverfoersel.h"

namespace {

constexpr int cAar = 2009;

// Everything a run may change, to put back when it fails.
struct TImportSnapshot {
  explicit TImportSnapshot(TKundeSession& s)
      : Kunde(std::make_unique<TKundeRec>(s.Kunde())),
        Sum1(std::make_unique<TSum1Rec>(s.Sum1())),
        VirkOpl(std::make_unique<TVirkRegnskOplRec>(s.VirkOpl())),
        BerParam(std::make_unique<TBerParamRec>(s.BerParam())),
        BerMellem(s.BerMellem()),
        Stam(s.StamData().CreateCopy()),
        Zedi(s.ZediKunde().CreateCopy()),
        NulstilEjendomme(s.ZediKunde().NulstilEjendomme) {}

  void Restore(TKundeSession& s) const {
    s.Kunde() = *Kunde;
    s.Sum1() = *Sum1;
    s.VirkOpl() = *VirkOpl;
    s.BerParam() = *BerParam;
    s.BerMellem() = BerMellem;
    Stam->CopyTo(s.StamData());
    Zedi->CopyTo(s.ZediKunde());
    s.ZediKunde().NulstilEjendomme = NulstilEjendomme;
  }

  std::unique_ptr<TKundeRec> Kunde;
  std::unique_ptr<TSum1Rec> Sum1;
  std::unique_ptr<TVirkRegnskOplRec> VirkOpl;
  std::unique_ptr<TBerParamRec> BerParam;
  std::array<double, 24> BerMellem;
  std::unique_ptr<TObjBase> Stam, Zedi;
  bool NulstilEjendomme;
};

}  // namespace

std::string ImportFejlPrefix(int32_t linje) { return "Importfejl i linje " + std::to_string(linje) + ": "; }

// ---- numbers and values ----

bool ImportTalFraTekst(std::string_view t, double& v) {
  std::size_t i = 0;
  bool minus = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) minus = t[i++] == '-';
  const std::size_t start = i;
  bool cifre = false;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, cifre = true;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, cifre = true;
  }
  if (!cifre) return false;
  std::size_t slut = i;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool eksp = false;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, eksp = true;
    if (!eksp) return false;
    slut = i;
  }
  if (slut != t.size()) return false;
  double x = 0;
  if (!TryPointNumber(t.substr(start), x) || x > 1e15) return false;
  v = minus ? -x : x;
  return true;
}

bool ImportHeltalFraTekst(std::string_view t, int64_t& v) {
  double d = 0;
  if (!ImportTalFraTekst(t, d)) return false;
  v = Round(d);
  return true;
}

// ---- the reader ----

TKommaImportLaeser::TKommaImportLaeser(TKundeSession& s, const TKommaImportValg& valg, bool& afhVirk)
    : S(s), Valg(valg), AfhVirk(afhVirk) {
  Frivillige.InitPeriode(cAar);
}

void TKommaImportLaeser::Rapporter(const std::string& tekst, bool fatal) {
  const std::string besked = ImportFejlPrefix(Linje) + tekst;
  if (Valg.Interaktiv) {
    if (fatal) {
      Prompt().Message(besked + "\r\n\r\nImport af kommasepareretfil afbrydes nu!", TMsgKind::Error);
      Stop = true;
      Resultat = false;
    } else if (Prompt().Ask(besked + "\r\nVælg OK for fortsæt import eller Annuller for afbryd import",
                            TMsgKind::Warning, TMsgButtons::OkCancel, TModalResult::mrOk) != TModalResult::mrOk) {
      Stop = true;
      Resultat = false;
    }
    return;
  }
  Log.push_back("");
  Log.push_back(besked);
  Log.push_back("-------> '" + LinjeTekst + "'" + "<-------");
  Resultat = false;
  if (fatal) Stop = true;
}

namespace {

// "300.000" is 300 here, where the windows' cells read it as 300 000: the file's format stays, and
// the log says how such an amount was read.
bool PunktumOgTreCifre(std::string_view t) {
  const std::size_t p = t.find('.');
  if (p == std::string_view::npos || p == 0 || t[p - 1] < '0' || t[p - 1] > '9') return false;
  std::size_t n = 0;
  while (p + 1 + n < t.size() && t[p + 1 + n] >= '0' && t[p + 1 + n] <= '9') ++n;
  return n == 3;
}

std::string LaestSomTekst(double v) {
  std::string s = FloatToStr(v);
  const std::size_t komma = s.find(',');
  if (s.find('e') != std::string::npos) return s;
  if (komma == std::string::npos) return s + ",00";
  if (s.size() - komma == 2) s += '0';
  return s;
}

}  // namespace

void TKommaImportLaeser::NoterPunktum(std::string_view tekst, double vaerdi) {
  if (!PunktumOgTreCifre(tekst)) return;
  ++PunktumBeloeb;
  Log.push_back("Linje " + std::to_string(Linje) + ": \"" + std::string(tekst) + "\" er læst som " + LaestSomTekst(vaerdi) +
                "; punktum er decimaltegn i kommafiler");
}

void TKommaImportLaeser::RapporterUdeladt(const std::string& tekst) {
  if (Valg.Interaktiv) {
    Rapporter(tekst, false);
    return;
  }
  // One unreadable number must not throw away every amount of the file.
  const bool resultat = Resultat;
  Rapporter(tekst, false);
  Resultat = resultat;
  VaerdiUdeladt = true;
}

void TKommaImportLaeser::InitImportTilstand() {
  TStamdataRec& st = S.StamData().Rec;
  for (int p = 0; p < 2; ++p) {
    st.SkplStart[p] = IndkomstAarStart();
    st.SkplSlut[p] = IndkomstAarSlut();
    S.Kunde().RecInd.Bytes("2901").Value[p] = 1;
  }
  st.FBegrSkpl = 0;
  PersonValgt = false;
  Person = 0;
  Helaar[0] = Helaar[1] = false;
}

bool TKommaImportLaeser::Laes() {
  if (!PathExists(Valg.KommaFil)) {
    ShowWarning("Kan ikke finde den kommaseparerede fil " + Valg.KommaFil + "!");
    return false;
  }
  TLinjeLaeser fil(Valg.KommaFil);
  if (!fil.Open()) {
    ShowWarning("Kan ikke finde den kommaseparerede fil " + Valg.KommaFil + "!");
    return false;
  }
  InitImportTilstand();

  TKundeRec& kunde = S.Kunde();
  TPrvdZediKundeObj& zedi = S.ZediKunde();
  Udland = std::make_unique<TUdlandKompRec>();
  std::memset(Udland.get(), 0, sizeof *Udland);
  if (zedi.UdlandActive && zedi.UdlandObj) {
    LoadVirkBeregningRecord(*Udland, 1, zedi, kunde);
  } else {
    zedi.SetHarUdland(true);
    kunde.SetKomponentMark(1);
    InitVirkBeregningRecord(*Udland);
    StoreVirkBeregningRecord(*Udland, zedi, kunde);
  }

  if (Valg.NulstilData) {
    zedi.NulstilEjendomme = false;
    for (uint8_t p = 1; p <= 2; ++p) InitZediData(S, p, 0, false, "", Valg.Shell.ProgramIniFile);
    for (int p = 1; p <= 2; ++p) ResetVirkOrdningerForImport(p, *Udland);
    TObjList& liste = zedi.GetVirkRegnskOplList();
    liste.Clear(true);
    liste.Add(new TSSpcVirkRegnskOplObj());
  }

  Samler = std::make_unique<TSFrivilligeIndbetalingerAfRestskatObj>();
  std::string linje;
  while (!Stop) {
    try {
      if (!fil.ReadLine(linje)) break;
    } catch (const EInOutError&) {
      Linje = fil.LineNo() + 1;
      LinjeTekst.clear();
      Rapporter("Filen kan ikke læses.", true);
      break;
    }
    Linje = fil.LineNo();
    if (fil.RawLine().empty() || fil.RawLine().compare(0, 3, "REM") == 0) continue;
    LinjeTekst = RemoveChar('\t', linje);
    const std::size_t sep = Valg.Separator.empty() ? std::string::npos : LinjeTekst.find(Valg.Separator);
    if (sep == std::string::npos) {
      Rapporter("Linjen overholder ikke et korrekt format. Det\r\nangivne seperatortegn (" + Valg.Separator +
                    ") findes ikke i linjen!",
                Person == 0);
      continue;
    }
    Key = RemoveBlanks(UpperStr(LinjeTekst.substr(0, sep)));
    Raa = LinjeTekst.substr(sep + Valg.Separator.size());
    Trimmet = TrimBlanks(Raa);
    Upper = UpperStr(Trimmet);
    Compact = RemoveBlanks(Upper);
    if (!Noegleord()) FeltLinje();
  }

  if (Person == 1 || Person == 2) GemFrivillige(Person);
  if (!Stop) {
    TSFrivilligeIndbetalingerAfRestskatObj* mine = zedi.KundeObj->IndObj->Frivillige.get();
    if (mine)
      for (int p = 1; p <= 2; ++p)
        if (Valg.NulstilData || Samler->GetIndbetalinger(p).Count() > 0)
          Samler->GetIndbetalinger(p).CopyTo(mine->GetIndbetalinger(p));
  }
  Samler.reset();

  GemUdlandKomponenter(S, *Udland, true, true);
  Udland.reset();
  return Resultat && !Stop;
}

void TKommaImportLaeser::GemFrivillige(int p) {
  std::string grund;
  Frivillige.StoreFrivilligeIndbetalinger(Samler->GetIndbetalinger(p), grund);
}

bool TKommaImportLaeser::KraeverPerson(const char* tekst) {
  if (PersonValgt) return true;
  Rapporter(tekst, true);
  return false;
}

// The keywords; false when the key is none of them.
bool TKommaImportLaeser::Noegleord() {
  TStamdataRec& st = S.StamData().Rec;
  const int i = Person - 1;
  if (Key == "PERSON") {
    if (Compact != "1" && Compact != "2") {
      Rapporter("Person skal være 1 eller 2.", true);
      return true;
    }
    const int ny = Compact[0] - '0';
    Person = static_cast<uint8_t>(ny);
    PersonValgt = true;
    if (ny != LaestPerson) {
      if (LaestPerson != 0) GemFrivillige(LaestPerson);
      Frivillige.LoadFrivilligeIndbetalinger(Samler->GetIndbetalinger(ny));
      LaestPerson = ny;
      FrivDato = -1;
    }
    return true;
  }
  if (Key == "REGNSKABSOPL") {
    int64_t n = 0;
    if (!ImportHeltalFraTekst(Compact, n)) Rapporter(cKanIkkeLaese, true);
    else if (n < 1 || n > 999) Rapporter("Regnskabsopl skal være mellem 1 og 999", true);
    else RegnskabsOpl = static_cast<int>(n);
    return true;
  }
  if (Key == "BEREGN") {
    uint8_t art = 0;
    if (Compact == "SLUTSKAT") art = 1;
    else if (Compact == "FORSKUDSSKAT") art = 2;
    else Rapporter("Angiv Slutskat eller Forskudsskat.", true);
    if (art != 0 && KraeverPerson("Person skal vælges før beregningstype."))
      S.Kunde().RecInd.Bytes("2901").Value[i] = art;
    return true;
  }
  if (Key == "PERIODE") {
    if (Compact != "HEL" && Compact != "DEL") {
      Rapporter("Angiv Hel (helår) eller Del (delår).", true);
      return true;
    }
    if (!KraeverPerson("Person skal vælges for valg af Hel-/Delår.")) return true;
    const bool hel = Compact == "HEL";
    if (hel && st.SkplStart[i] == IndkomstAarStart() && st.SkplSlut[i] == IndkomstAarSlut())
      Rapporter("Der er valgt Helårsberegning, men der\r\ner ikke valgt nogen afgrænset periode!", false);
    Helaar[i] = hel;
    return true;
  }
  if (Key == "CIVILSTAND") {
    if (Compact == "GIFT") st.CivilSt = 1;
    else if (Compact == "UGIFT") st.CivilSt = 2;
    else if (Compact == "SAMBOENDE") st.CivilSt = 3;
    else Rapporter("Angiv kun Gift, Ugift eller Samboende i feltet.", false);
    return true;
  }
  if (Key == "NAVN") {
    if (KraeverPerson("Vælg person før angivelse af navn.")) (Person == 1 ? st.Navn1 : st.Navn2).Set(Trimmet);
    return true;
  }
  if (Key == "CPR") {
    if (!KraeverPerson("Vælg person før angivelse af cpr. nr.")) return true;
    // Written as the master data show it too: "ddmmåå-nnnn".
    std::string nr = Compact;
    if (nr.size() == 11 && nr[6] == '-') nr.erase(6, 1);
    const int32_t cpr = StrToCpr(nr);
    const bool serieNul = nr.size() >= 4 && nr.compare(nr.size() - 4, 4, "0000") == 0;
    if ((static_cast<uint32_t>(cpr) >> 16) == 0 || ((cpr & 0xFFFF) == 0 && !serieNul)) RapporterUdeladt(cKanIkkeLaese);
    else (Person == 1 ? st.CprNr1 : st.CprNr2) = cpr;
    return true;
  }
  if (Key == "KOMMUNENR") {
    if (!KraeverPerson("Vælg person før angivelse af kommunenr.")) return true;
    int64_t n = 0;
    if (!ImportHeltalFraTekst(Compact, n) || n < 0 || n > 32767) {
      RapporterUdeladt(cKanIkkeLaese);
      return true;
    }
    st.KommuneNr[i] = static_cast<int16_t>(n);
    st.GlKommuneNr[i] = static_cast<int16_t>(n);
    st.KommuneIndex[i] = KommuneNrToIndex(static_cast<int16_t>(n));
    st.AutoKommune[i] = 0;
    st.PersonFlag1640[i] = 0;
    return true;
  }
  if (Key == "POSTNR") {
    if (!KraeverPerson("Vælg person før angivelse af postnr.")) return true;
    int64_t n = 0;
    if (!ImportHeltalFraTekst(Compact, n) || n < 0 || n > 99999) RapporterUdeladt(cKanIkkeLaese);
    else st.PostNr[i] = static_cast<int32_t>(n);
    return true;
  }
  for (int a = 1; a <= 4; ++a)
    if (Key == "ADRESSE_" + std::to_string(a)) {
      if (KraeverPerson("Vælg person før angivelse af adresse")) st.Adresse[i][a - 1].Set(Trimmet);
      return true;
    }
  if (Key == "TLF") {
    if (KraeverPerson("Vælg person før angivelse af tlf.")) st.Telefon[i].Set(Trimmet);
    return true;
  }
  if (Key == "BEGRSKPL") {
    if (Compact != "JA" && Compact != "NEJ") Rapporter("Angiv Ja eller Nej.", true);
    else if (KraeverPerson("Vælg person før valg af begr. skattepligt.")) st.FBegrSkpl = Compact == "JA" ? 1 : 0;
    return true;
  }
  if (Key == "START" || Key == "SLUT") {
    const bool start = Key == "START";
    const uint16_t d = StrToDateNum(LeftStr(Compact, 10));
    if (d == NoDateNum) {
      Rapporter(start ? "Startdato eller dato-format er forkert." : "Slutdato eller dato-format er forkert.", true);
      return true;
    }
    if (!KraeverPerson(start ? "Vælg person før valg af start-delperiode." : "Vælg person før valg af slut-delperiode."))
      return true;
    if (start ? d > st.SkplSlut[i] : d < st.SkplStart[i]) {
      Rapporter("Delperiodes slutdato ligger før startdato.", true);
      return true;
    }
    (start ? st.SkplStart[i] : st.SkplSlut[i]) = d;
    return true;
  }
  if (Key == "FRIVILLIGINDBETALING") {
    const uint16_t d = StrToDateNum(LeftStr(Compact, 10));
    FrivDato = d == NoDateNum ? -1 : d;
    if (d == NoDateNum || !Frivillige.DatoIPeriode(d))
      Rapporter(
          "Frivilligindbetaling skal angives som en gyldig dato.\n\r\n\rDatoformatet skal være dd.mm.åå eller "
          "dd.mm.åååå\n\r\n\rDatoen skal ligge mellem 01.01.2010 og 01.07.2010",
          true);
    return true;
  }
  if (Key == "AFDRAG" || Key == "INDBETALING") {
    const bool afdrag = Key == "AFDRAG";
    double v = 0;
    if (!ImportTalFraTekst(Compact, v)) {
      Rapporter(cKanIkkeLaese, true);
      return true;
    }
    NoterPunktum(Compact, v);
    if (!KraeverPerson(cIngenPerson)) return true;
    if (FrivDato < 0) {
      Rapporter(afdrag ? "Inden der angives et afdrag skal der angives dato for frivillig indbetaling"
                       : "Inden der angives en indbetaling skal der angives dato for frivillig indbetaling",
                true);
      return true;
    }
    const double bel = static_cast<double>(Round(v));
    if (afdrag) Frivillige.AddAfdrag(static_cast<uint16_t>(FrivDato), bel);
    else Frivillige.AddIndbetaling(static_cast<uint16_t>(FrivDato), bel);
    return true;
  }
  if (Key == "LANDLINJE" || Key == "LANDLINIE") {
    int64_t n = 0;
    if (!ImportHeltalFraTekst(Compact, n)) Rapporter(cKanIkkeLaese, true);
    else if (n < 1 || n > 19) Rapporter("Landlinje skal være 1..19", true);
    else LandLinje = static_cast<int>(n);
    return true;
  }
  if (Key == "DBO") {
    Dbo();
    return true;
  }
  return SaerligtFelt();
}

// ---- the run ----

namespace {

std::string StandardLogTitel() {
  const std::string navn = JustFilename(PlatformProgramFile());
  return StripAfterLastDot(navn).empty() ? navn : StripAfterLastDot(navn);
}

void SkrivLog(const TKommaImportValg& valg, const std::vector<std::string>& linjer) {
  if (valg.LogFil.empty() || linjer.empty()) return;
  std::string tekst = (valg.LogTitel.empty() ? StandardLogTitel() + " Version " + GetFileVersionBuildStr("")
                                             : valg.LogTitel) +
                      "\r\n";
  for (const std::string& l : linjer) tekst += l + "\r\n";
  int err = 0;
  if (AtomicWriteFile(valg.LogFil, Utf8ToCp1252(tekst), &err)) return;
  if (err == 0) err = EIO;
  throw EInOutError(err, WriteFailedText(valg.LogFil, err));
}

}  // namespace

bool RunKommaImport(TKundeSession& s, const TKommaImportValg& valg, bool& imported, bool& afhVirksomhedsmodul) {
  imported = false;
  if (!valg.LogFil.empty()) EraseFileOk(valg.LogFil);
  const TImportSnapshot snapshot(s);
  const bool afhFoer = afhVirksomhedsmodul;
  bool ok = false, udeladt = false;
  int punktum = 0;
  {
    TKommaImportLaeser laeser(s, valg, afhVirksomhedsmodul);
    try {
      ok = laeser.Laes();
    } catch (...) {
      snapshot.Restore(s);
      afhVirksomhedsmodul = afhFoer;
      throw;
    }
    udeladt = laeser.VaerdiUdeladt;
    punktum = laeser.PunktumBeloeb;
    SkrivLog(valg, laeser.Log);
  }
  if (ok) {
    for (int p = 1; p <= 2; ++p) ClearFravalgteFelter(s.Kunde().RecInd, p);
    TKundeBeregning beregning(s);
    beregning.InitBeregningFraStamdata();
    beregning.OpdaterEfterGenindlaesning();
    s.ZediKunde().KundeObj->AfhVirksomhedsmodul = afhVirksomhedsmodul;
    if (!SaveCurrentKunde(s, valg.DataFolder, valg.KundeFilNavn, valg.Shell, true)) ok = false;
  }
  if (ok) {
    // A value left out is told in the error window, and the file stays to be looked at there.
    if (udeladt && valg.ShowImportFejl && PathExists(valg.KommaFil)) valg.ShowImportFejl(valg.LogFil, valg.KommaFil);
    else if (valg.SletEfterImport) EraseFileOk(valg.KommaFil);
    imported = true;
    if (!valg.Stille)
      ShowInfo("Indlæsningen af data fra den kommaseparerede fil er foretaget." +
               (punktum == 0 ? std::string()
                             : "\r\n\r\n" + std::to_string(punktum) + " beløb" +
                                   " med punktum og tre cifre efter er læst med punktum som decimaltegn (fx "
                                   "\"300.000\" som 300,00)" + (valg.LogFil.empty() ? "." : "; se " + valg.LogFil + ".")));
    return true;
  }
  snapshot.Restore(s);
  afhVirksomhedsmodul = afhFoer;
  if (!valg.Interaktiv && valg.ShowImportFejl && PathExists(valg.KommaFil))
    valg.ShowImportFejl(valg.LogFil, valg.KommaFil);
  if (!valg.Stille) ShowInfo("Der er ikke indlæst data fra den kommaseparerede fil.");
  return false;
}

// ---- the business comma file ----

bool IsKundeLinje(const std::string& linje, const std::string& separator, const std::string& kvalifikator,
                  const std::string& kundeNr) {
  const std::size_t sep = separator.empty() ? std::string::npos : linje.find(separator);
  std::string v = sep == std::string::npos ? std::string() : UpperStr(linje.substr(sep + separator.size()));
  if (!separator.empty()) v = CopyBefore(v, separator);
  if (kvalifikator.empty()) return UpperStr(v) == UpperStr(kundeNr);
  const std::size_t a = v.find(kvalifikator);
  if (a == std::string::npos) {
    v.clear();
  } else {
    const std::size_t b = v.rfind(kvalifikator);
    v = v.substr(a, b + kvalifikator.size() - a);
    // One leading and one trailing qualifier go; a lone one leaves nothing.
    v = v.size() >= 2 * kvalifikator.size() ? v.substr(kvalifikator.size(), v.size() - 2 * kvalifikator.size())
                                            : std::string();
  }
  return UpperStr(v) == UpperStr(kundeNr);
}

bool FindKundeIVirkFil(const std::string& kundeNr, const std::string& fil, const std::string& separator,
                       const std::string& kvalifikator) {
  if (!PathExists(fil)) return false;
  TLinjeLaeser laeser(fil);
  if (!laeser.Open()) return false;
  std::string linje;
  try {
    while (laeser.ReadLine(linje))
      if (linje.find("1010") != std::string::npos && IsKundeLinje(linje, separator, kvalifikator, kundeNr))
        return true;
  } catch (const EInOutError&) {
    return false;
  }
  return false;
}
