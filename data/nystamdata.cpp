// Master data of a new customer.
#include "data/nystamdata.h"

#include <cstring>

#include "base/numdate.h"
#include "base/regini.h"
#include "base/tpstring.h"
#include "data/kommunenr.h"

namespace {

constexpr const char* cSection = "DefaultAdresse";

int32_t StrToIntStrict(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::size_t j = text.size();
  while (j > i && text[j - 1] == ' ') --j;
  const std::string t = text.substr(i, j - i);
  std::size_t k = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
  if (k == t.size()) throw EConvertError("'" + text + "' is not a valid integer value");
  int64_t v = 0;
  for (; k < t.size(); ++k) {
    if (t[k] < '0' || t[k] > '9') throw EConvertError("'" + text + "' is not a valid integer value");
    v = v * 10 + (t[k] - '0');
    if (v > INT32_MAX) throw EConvertError("'" + text + "' is not a valid integer value");
  }
  return static_cast<int32_t>(t[0] == '-' ? -v : v);
}

bool YearAfter2006(const std::string& yearText) {
  try {
    return StrToIntStrict(yearText) > 2006;
  } catch (const EConvertError&) {
    return false;
  }
}

}  // namespace

void InitStamdataDefaults(TStamdataRec& rec, int16_t kommuneIndex, uint8_t opdaterSatser,
                          const std::string& yearText, double begrPct,
                          const std::string& operatorInitialer, const std::string& programIniFile) {
  std::memset(&rec, 0, sizeof rec);
  rec.CprNr1 = rec.CprNr2 = StrToCpr("1010700000");
  rec.OprOpr.Set(operatorInitialer);
  rec.RetOpr.Set(operatorInitialer);
  rec.OprDato = rec.RetDato = TodayDateNum();
  rec.CivilSt = 1;
  rec.FSamlevAegte = 1;

  const uint16_t first = StrToDateNum("01.01." + yearText);
  const uint16_t last = StrToDateNum("31.12." + yearText);
  for (int p = 0; p < 2; ++p) {
    rec.Medlem[p] = 1;
    rec.IndUdMeldtDato[p] = first;
    rec.BegrPct[p] = begrPct;
    rec.OpdaterSatser[p] = opdaterSatser;
    rec.FEfterLevTilEP[p] = 1;
    rec.SkplStart[p] = first;
    rec.SkplSlut[p] = last;
    rec.DoedDato[p] = last;
    rec.SkaeringsDato[p] = last;
  }
  rec.DodPerson = 1;
  rec.DodSkifte = 1;
  rec.DodSamliv = 1;

  rec.AutoKommune[0] = ReadBoolSetting(0, "", 1, cSection, "AutoSelect", programIniFile, cSection,
                                       "AutoSelect", false, false);
  rec.PostNr[0] = StrToIntStrict(ReadStrSetting(0, "", 1, cSection, "PostNr", programIniFile, cSection,
                                                "PostNr", false, "8000"));
  rec.ByNavn[0].Set(ReadStrSetting(0, "", 1, cSection, "PostBy", programIniFile, cSection, "PostBy",
                                   false, "Århus C"));
  rec.KommuneNavn[0].Set("");

  rec.RegnskPerFra = first;
  rec.RegnskPerTil = last;
  rec.SkiftetBoArt = 2;
  rec.SammeAdresse = 1;

  if (yearText != "2005") {
    const int32_t n = StrToIntStrict(ReadStrSetting(0, "", 1, cSection, "Kommune", "", "", "", false, "0"));
    for (int p = 0; p < 2; ++p) {
      rec.KommuneNr[p] = static_cast<int16_t>(n);
      rec.KommuneIndex[p] = KommuneNrToIndex(static_cast<int16_t>(n));
    }
    rec.KommuneNrFindes = 1;
    if (YearAfter2006(yearText))
      for (int p = 0; p < 2; ++p) rec.GlKommuneNr[p] = 999;
  } else {
    for (int p = 0; p < 2; ++p) {
      rec.KommuneIndex[p] = kommuneIndex;
      rec.KommuneNr[p] = IndexToKommuneNr(kommuneIndex);
    }
    rec.KommuneNrFindes = 1;
  }
}
