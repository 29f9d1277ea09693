// The unattended test computation's figures, reference file and report.
#include "taxcalc/trials/testberegning.h"

#include <cmath>
#include <limits>

#include "base/clock.h"
#include "base/cp1252.h"
#include "base/exception.h"
#include "base/numdate.h"
#include "base/osutil.h"
#include "base/prompt.h"
#include "base/sysmulti.h"
#include "platform/atomicfile.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/trials/referencetal.h"

namespace {

double Figur(int f, const PersonResultat& b, const PersonResultat& h, const TBoZediResultat& bo,
             const TFremfoertUnderskud& u, int i) {
  switch (f) {
    case 0: return b.ZediIAlt;
    case 1: return b.Topskat;
    case 2: return b.Mellemskat;
    case 3: return 0;
    case 4: return h.ZediIAlt;
    case 5: return h.Topskat;
    case 6: return h.Mellemskat;
    case 7: return 0;
    case 8: return b.UdlLempInd;
    case 9: return b.EjdZediFoerNedslag;
    case 10: return b.EjenZedi;
    case 11: return b.UdbZediLowIAlt;
    case 12: return b.UdbZediHighIAlt;
    case 13: return u.Fremfoert[0].FremfoertFraAar[i] + u.Fremfoert[0].FremfoertFraTidligere[i];
    case 14: return u.Fremfoert[1].FremfoertFraAar[i] + u.Fremfoert[1].FremfoertFraTidligere[i];
    // The pair the computation sums as the contributions (BruttoZediSm): the total already holds the
    // business part, AMBidragVirk.
    case 15: return b.AMBidragIAlt + b.SaerBidragIAlt;
    case 16: return b.Rest;
    case 17: return b.TraekPct;
    case 18: return b.MdlFradr;
    case 19: return b.FriKort;
    case 20: return b.BZediRate;
    case 21: return bo.Felt25593;
    case 22: return bo.BoZediEfterFradrag;
    case 23: return bo.Felt25554;
    case 24: return bo.Felt25590;
    default: return bo.Felt25591;
  }
}

int32_t Hel(double x) {
  const int64_t r = Round(x);
  if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max())
    throw ERangeError("Beløbet kan ikke gemmes som referencetal");
  return static_cast<int32_t>(r);
}

std::string Pad(std::string s, std::size_t n) {
  s.resize(n, ' ');
  return s;
}

std::string Overskrift(const TTestRapport& r, const char* udfald) {
  return "KV:Zazi 2009 - Kunde nr. " + r.KundeNr + " - " + std::string() + udfald;
}

void FyldStore(TReferenceStore& s, const TTestRecord& rec) {
  for (int f = 0; f < 26; ++f)
    for (int p = 1; p <= 2; ++p) s.SetReferenceInt(TestNoegle(f, p), Hel(rec[f * 2 + p - 1]));
}

// Appends Text to the report, or says in Fejl why not. The report is often in a folder a group
// shares: a link planted at its name is refused, never appended through.
bool Tilfoej(const std::string& file, const std::string& text, std::string& fejl) {
  const int err = AppendToFile(file, Utf8ToCp1252(text), false);
  if (err != 0) fejl = WriteFailedText(file, err);
  return err == 0;
}

bool GemReference(TReferenceStore& s, const std::string& file, std::string& fejl) {
  int err = 0;
  if (s.SaveReferenceFile(file, &err)) return true;
  fejl = WriteFailedText(file, err);
  return false;
}

}  // namespace

std::string TestNoegle(int figur, int person) {
  return std::string(cReferenceNavne.at(static_cast<std::size_t>(figur))) + "_" + std::to_string(person);
}

void FillTestRecord(TTestRecord& rec, const TResultatPar& helAar, const std::array<TBoZediResultat, 2>& bo,
                    const TFremfoertUnderskud& underskud, const TResultatPar& bResult) {
  for (int f = 0; f < 26; ++f)
    for (int p = 1; p <= 2; ++p)
      rec[f * 2 + p - 1] = Figur(f, bResult[p], helAar[p], bo[p - 1], underskud, p - 1);
}

bool WriteTestReference(const TTestRecord& rec, const std::string& referenceFile, std::string& fejl) {
  TReferenceStore s;
  s.InitReferenceStore();
  FyldStore(s, rec);
  const bool ok = GemReference(s, referenceFile, fejl);
  s.DoneReferenceStore();
  return ok;
}

std::string WriteTestDateLine(const TTestRapport& r) {
  const double t = r.Tidspunkt;
  const std::string dato = DateNumToStr(TodayDateNum(), ".", false).substr(0, 8);
  const long sek = std::lround((t - std::floor(t)) * 86400.0) % 86400;
  char klokken[16];
  std::snprintf(klokken, sizeof klokken, "%02ld:%02ld:%02ld", sek / 3600, sek / 60 % 60, sek % 60);
  return "  Dato : " + Pad(dato, 8) + "  -  Klokken : " + Pad(klokken, 8) + "\r\n";
}

std::string WriteTestSection(const TTestRecord& rec, const TTestRapport& r) {
  std::string s = Overskrift(r, " - fil skrevet") + "\r\n" + WriteTestDateLine(r);
  for (int p = 1; p <= r.Personer; ++p)
    for (int f = 0; f < 26; ++f)
      s += "  Beregnet " + Pad(TestNoegle(f, p), cReferenceNoegleMax) + " : " +
           FormatAmount(10, 0, true, rec[f * 2 + p - 1]) + "\r\n";
  return s + "\r\f\r\n";
}

bool RunTestCompare(const TTestRecord& rec, const TTestRapport& r, bool deviationsOnly, std::string& fejl) {
  if (!Tilfoej(r.ReportFile, "", fejl)) return false;
  TReferenceStore s;
  s.InitReferenceStore();
  bool ok = true;
  if (!s.LoadReferenceFile(r.ReferenceFile)) {
    if (AskYesNo("Fil med referencetal ikke fundet.\r\n\r\nSkal fil med beregnede skatter skrives?")) {
      FyldStore(s, rec);
      const bool gemt = GemReference(s, r.ReferenceFile, fejl);
      if (gemt) ShowInfo("Filen er skrevet");
      ok = Tilfoej(r.ReportFile, WriteTestSection(rec, r), fejl) && gemt;
    }
  } else {
    std::array<int32_t, 52> forventet{};
    bool afviger = false;
    for (int f = 0; f < 26; ++f)
      for (int p = 1; p <= 2; ++p) {
        const int k = f * 2 + p - 1;
        forventet[k] = s.GetReferenceInt(TestNoegle(f, p), 0);
        if (!ReferenceTalOk(rec[k], forventet[k])) afviger = true;
      }
    std::string tekst;
    if (afviger) {
      tekst = Overskrift(r, " - beregning afviger") + "\r\n" + WriteTestDateLine(r);
      for (int p = 1; p <= r.Personer; ++p)
        for (int f = 0; f < 26; ++f) {
          const int k = f * 2 + p - 1;
          tekst += "  Forventet / Beregnet " + Pad(TestNoegle(f, p), cReferenceNoegleMax) + " : " +
                   FormatAmount(10, 0, true, forventet[k]) + " : " + FormatAmount(10, 0, true, rec[k]) + "\r\n";
        }
      tekst += "\r\f\r\n";
    } else if (!deviationsOnly) {
      tekst = Overskrift(r, " - beregning OK") + "\r\n" + WriteTestDateLine(r) + "\r\n";
    }
    if (!tekst.empty()) ok = Tilfoej(r.ReportFile, tekst, fejl);
  }
  s.DoneReferenceStore();
  return ok;
}

void SetTestPrintFlags(uint8_t mode, TTestPrintFlags& flags, int person, bool carry, bool full, uint8_t art,
                       const TDataKilde& k) {
  flags.fill(false);
  auto saet = [&flags](int n) { flags[static_cast<std::size_t>(n - 1)] = true; };
  const TBerParamRec& b = k.BerParam;
  if (full) {
    switch (art) {
      case 3:
        // One person carries both persons' amounts: he alone gets the return flags.
        if (b.Doedsfald != 0 && b.UskiftetBo != 0) {
          if (carry) {
            saet(2);
            saet(5);
          }
        } else {
          saet(2);
        }
        break;
      case 4:
        saet(1);
        if (mode == 2) saet(2);
        break;
      case 5:
        saet(3);
        break;
      case 6:
        if (b.SkiftetBo != 0 && person == b.EfterlevendePerson) saet(4);
        break;
      default:
        break;
    }
    if (art != 2) {
      if (HasBeregningsBeloeb(k, person, 1)) saet(8);
      if (k.Zedi && HasEjerandelForPerson(*k.Zedi, person, 2, 2)) saet(6);
    }
  }
  if ((carry || full) && art != 2 && art <= 7) {
    if (const auto rec = LagretUdlandRecord(k.Zedi)) {
      for (int linje = 1; linje <= 19; ++linje) {
        if (HasVirkDataForPerson(*rec, linje, person)) saet(6);
        if (HasUdlandKompBeloeb(*rec, linje, person)) saet(7);
      }
    }
  }
}
