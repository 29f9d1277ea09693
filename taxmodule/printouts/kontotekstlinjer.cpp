// Account text lines of the estate printouts.
#include "taxmodule/printouts/kontotekstlinjer.h"

#include "base/numdate.h"
#include "base/progpaths.h"
#include "base/tpstring.h"
#include "data/aarsatser.h"
#include "data/ktotxtny.h"
#include "taxcalc/driver/aarstabeller.h"

namespace {

std::string Number(double v) { return FormatAmount(0, 0, true, v); }

}  // namespace

std::string GetKontoTekstFilePath() { return GetExeDirFileName(cKontoTekstFilNavn); }

std::string DaysText(int32_t days, int32_t total) {
  if (days == 0 || total == 0) return {};
  return " (" + std::to_string(days) + " dage / " + std::to_string(total) + " dage)";
}

void KontoTekstMonths(const std::string& ktoFile, int32_t textNo, std::string& line, double months,
                      double monthlyAmount) {
  line = GetKontoTekst(ktoFile, textNo);
  if (months != 0) line += " " + Number(months) + " mdr. á kr. " + Number(monthlyAmount);
}

void KontoTekstDays(const std::string& ktoFile, int32_t textNo, int32_t days, std::string& line, double amount) {
  line = GetKontoTekst(ktoFile, textNo) + " " + DaysText(days, 360) + " * " + Number(amount);
}

void KontoTekstRate(const std::string& ktoFile, int32_t textNo, std::string& line, uint16_t doedDato,
                    uint16_t aar) {
  const TAarTabeller& t = StandardAarTabeller();
  const uint8_t i = GetAarIndex(aar);
  std::string rate;
  if (textNo == 25913 || textNo == 25917)
    rate = Number(doedDato < EncodeDateNum(15, 3, 2006) ? t.BoZediGraense1[i] : t.BoZediGraense2[i]);
  else if (textNo == 25914)
    rate = Number(t.BoZediGraense3[i]);
  line = ReplaceAllStr("xx", rate, GetKontoTekst(ktoFile, textNo));
}

void KontoTekstMonths(int32_t textNo, std::string& line, double months, double monthlyAmount) {
  KontoTekstMonths(GetKontoTekstFilePath(), textNo, line, months, monthlyAmount);
}

void KontoTekstDays(int32_t textNo, int32_t days, std::string& line, double amount) {
  KontoTekstDays(GetKontoTekstFilePath(), textNo, days, line, amount);
}

void KontoTekstRate(int32_t textNo, std::string& line, uint16_t doedDato, uint16_t aar) {
  KontoTekstRate(GetKontoTekstFilePath(), textNo, line, doedDato, aar);
}
