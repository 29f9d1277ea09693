// The printout base's amounts, print rules, line writers and text pickers.
#include <cmath>
#include <cstdlib>

#include "base/cp1252.h"
#include "base/floattekst.h"
#include "base/progpaths.h"
#include "base/tpstring.h"
#include "data/kommunedata.h"
#include "taxcalc/foreign/landetabel.h"
#include "taxmodule/printouts/printglobal.h"
#include "taxmodule/printouts/stamdatatekster.h"

namespace {

std::string Trim(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

std::string TPrintGlobal::FormatBelob(bool negate, double value, uint8_t precision, uint8_t digits) const {
  long double v = value;
  if (negate && value != 0) v = -v;
  const long double a = std::fabs(v);
  // Precision counts significant digits: decimals give way to integer digits. An amount with
  // more integer digits than that still prints whole, so that the print rules read it back.
  const int heltal = a < 1 ? 0 : static_cast<int>(std::floor(std::log10(a))) + 1;
  int dec = digits;
  if (precision > 0 && heltal + dec > precision) dec = std::max(0, precision - heltal);
  const long double r = std::round(a * std::pow(10.0L, dec));  // halves away from zero
  std::string cifre = PointFixedText(r, 0);
  if (static_cast<int>(cifre.size()) <= dec) cifre.insert(0, dec + 1 - cifre.size(), '0');
  std::string hel = cifre.substr(0, cifre.size() - dec);
  std::string decimaler = cifre.substr(cifre.size() - dec) + std::string(digits - dec, '0');
  std::string ud;
  for (std::size_t i = 0; i < hel.size(); ++i) {
    if (i > 0 && (hel.size() - i) % 3 == 0) ud += Formats.ThousandSeparator;
    ud += hel[i];
  }
  if (digits > 0) ud += Formats.DecimalSeparator + decimaler;
  return (r != 0 && v < 0 ? "-" : "") + ud;
}

std::string TPrintGlobal::FormatOgSummer(bool negate, double value, uint8_t precision, uint8_t digits, uint8_t mode,
                                         double& sum) const {
  const double v = negate && value != 0 ? -value : value;
  if (mode == 0) sum = v;
  else if (mode == 1) sum += v;
  else if (mode == 2) sum -= v;
  return FormatBelob(false, v, precision, digits);
}

double TPrintGlobal::VaelgBelob(uint8_t person, bool nul, double amount1, double amount2, bool summer) {
  if (nul) return 0;
  if (summer) return amount1 + amount2;
  return person == 1 ? amount1 : amount2;
}

double TPrintGlobal::VaelgParBelob(const double (&pair)[2], uint8_t person, bool nul, bool summer) {
  CheckPersonKolonne(person, 1);
  if (nul) return 0;
  if (summer) return pair[person - 1] + pair[2 - person];
  return pair[person - 1];
}

double TPrintGlobal::VaelgMatrixBelob(const TFeltCelle& block, uint8_t person, uint8_t kolonne, bool nul,
                                      bool summer) {
  const double egen = block.GetBel(person, kolonne);
  if (nul) return 0;
  if (summer) return egen + block.GetBel(3 - person, kolonne);
  return egen;
}

void TPrintGlobal::GetFaellesFlag(int32_t fieldNo, uint8_t person, bool& summer, bool& nul) const {
  summer = false;
  nul = false;
  if (fieldNo == 20001 && BeregningOpsaetning.FaellesMedAfdoed) {
    summer = person == BeregningOpsaetning.Efterlevende;
    nul = !summer;
  } else if (fieldNo == 20010 && BeregningOpsaetning.SummerPersoner) {
    summer = true;
  }
}

uint8_t TPrintGlobal::GetKolonne(int32_t fieldNo, uint8_t defaultKolonne) {
  if (fieldNo == 20075 || fieldNo == 20076) return 1;
  if (fieldNo == 20077 || fieldNo == 20078) return 2;
  return defaultKolonne;
}

std::string TPrintGlobal::FormatFeltBelob(int32_t fieldNo, uint8_t person, double amount1, double amount2,
                                          uint8_t precision, uint8_t digits, bool negate) const {
  bool summer, nul;
  GetFaellesFlag(fieldNo, person, summer, nul);
  return FormatBelob(negate, VaelgBelob(person, nul, amount1, amount2, summer), precision, digits);
}

std::string TPrintGlobal::FormatParBelob(int32_t fieldNo, const double (&pair)[2], uint8_t person, uint8_t,
                                         uint8_t precision, uint8_t digits, bool negate) const {
  bool summer, nul;
  GetFaellesFlag(fieldNo, person, summer, nul);
  return FormatBelob(negate, VaelgParBelob(pair, person, nul, summer), precision, digits);
}

std::string TPrintGlobal::FormatMatrixBelob(int32_t fieldNo, const TFeltCelle& block, uint8_t person, uint8_t kolonne,
                                            uint8_t precision, uint8_t digits, bool negate) const {
  bool summer, nul;
  GetFaellesFlag(fieldNo, person, summer, nul);
  return FormatBelob(negate, VaelgMatrixBelob(block, person, GetKolonne(fieldNo, kolonne), nul, summer), precision,
                     digits);
}

double TPrintGlobal::LaesBelob(const std::string& text) const {
  std::string t;
  for (char c : Trim(text)) {
    if (c == Formats.ThousandSeparator) continue;
    t += c == Formats.DecimalSeparator ? '.' : c;
  }
  double v = 0;
  if (t.find_first_not_of("+-0123456789.") != std::string::npos || !TryPointNumber(t, v))
    throw EConvertError("'" + Trim(text) + "' er ikke et gyldigt tal");
  return v;
}

void TPrintGlobal::CheckPrintRule(const std::string& text, bool& print, uint8_t rule) const {
  if (print || rule == 7) return;
  const std::string t = Trim(text);
  const bool blank = t.empty();
  switch (rule) {
    case 8: print = true; return;
    case 9: print = !blank; return;
    case 10: print = t == "Ja" || t == "Yes"; return;
    default: break;
  }
  if (blank) {
    print = rule != 3;
    return;
  }
  const double v = LaesBelob(t);
  switch (rule) {
    case 0: print = !UdeladNul || v != 0; break;
    case 1: print = true; break;
    case 2: print = v != 0; break;
    case 3: print = v != 0; break;
    case 4: print = v > 0; break;
    case 5: print = v <= 0; break;
    case 6: print = v >= 0; break;
    default: break;  // above 10: only a blank text
  }
}

std::string TPrintGlobal::CheckTekst(const std::string& text, bool& print, uint8_t kind) const {
  const std::string t = Trim(text);
  if (!print && (kind == 0 || kind == 1 || (kind == 2 && !t.empty()))) print = true;
  return t;
}

bool TPrintGlobal::Passes(const std::string& amount, uint8_t rule) const {
  bool p = false;
  CheckPrintRule(amount, p, rule);
  return p;
}

void TPrintGlobal::AddBelobLinieK1(const std::string& fileName, uint8_t language, int32_t textNo,
                                   const std::string& amount, uint8_t rule, bool force) {
  if (force || Passes(amount, rule))
    HiPrint->AddSection(sk_Body, "LineBelobK1", {GetKontoTekst(fileName, language, textNo), amount});
}

void TPrintGlobal::AddTekstBelobLinieK1(const std::string& text, const std::string& amount, uint8_t rule, bool force) {
  if (force || Passes(amount, rule)) HiPrint->AddSection(sk_Body, "LineBelobK1", {text, amount});
}

void TPrintGlobal::AddBelobLinieK1K2(const std::string& fileName, uint8_t language, int32_t textNo,
                                     const std::string& amount, uint8_t rule, uint8_t kolonne) {
  if (!Passes(amount, rule)) return;
  const std::string label = GetKontoTekst(fileName, language, textNo);
  if (kolonne == 1) HiPrint->AddSection(sk_Body, "LineBelobK1K2", {label, amount, ""});
  else HiPrint->AddSection(sk_Body, "LineBelobK1K2", {label, "", amount});
}

void TPrintGlobal::AddBelobLinie2(const std::string& fileName, uint8_t language, int32_t textNo,
                                  const std::string& amount1, const std::string& amount2, uint8_t rule, bool force) {
  if (force || Passes(amount1, rule) || Passes(amount2, rule))
    HiPrint->AddSection(sk_Body, "LineBelobK1K2", {GetKontoTekst(fileName, language, textNo), amount1, amount2});
}

void TPrintGlobal::AddTekstBelobLinie2(const std::string& text, const std::string& amount1,
                                       const std::string& amount2, uint8_t rule, bool force) {
  if (force || Passes(amount1, rule) || Passes(amount2, rule))
    HiPrint->AddSection(sk_Body, "LineBelobK1K2", {text, amount1, amount2});
}

void TPrintGlobal::AddBelobLinie2Altid(const std::string& fileName, uint8_t language, int32_t textNo,
                                       const std::string& amount1, const std::string& amount2) {
  HiPrint->AddSection(sk_Body, "LineBelobK1K2", {GetKontoTekst(fileName, language, textNo), amount1, amount2});
}

void TPrintGlobal::Add3KolLinie(const std::string& fileName, uint8_t language, int32_t textNo,
                                const std::string& amount1, const std::string& amount2, uint8_t rule, bool force) {
  if (force || Passes(amount1, rule) || Passes(amount2, rule))
    HiPrint->AddSection(sk_Body, "c3Koll", {GetKontoTekst(fileName, language, textNo), amount1, amount2});
}

void TPrintGlobal::Add2TalLinie(const std::string& fileName, uint8_t language, int32_t textNo,
                                const std::string& amount1, const std::string& amount2, uint8_t rule, bool fed) {
  auto passer = [&](const std::string& a) { return !Trim(a).empty() && Passes(a, rule); };
  if (!passer(amount1) && !passer(amount2)) return;
  std::string label = GetKontoTekst(fileName, language, textNo);
  if (fed) label = "#B" + label + "#b";
  HiPrint->AddSection(sk_Body, "cLine2TalKolonner", {label, amount1, amount2});
}

void TPrintGlobal::AddKorte2KolLinie(const std::string& fileName, uint8_t language, int32_t textNo,
                                     const std::string& amount, bool check, uint8_t rule) {
  if (!check || Passes(amount, rule))
    HiPrint->AddSection(sk_Body, "LineKorte2Koll", {GetKontoTekst(fileName, language, textNo), amount});
}

void TPrintGlobal::AddBelobFeltLinie(const std::string& fileName, uint8_t language, int32_t textNo,
                                     const std::string& amount, const std::string& felt, uint8_t rule) {
  if (Passes(amount, rule)) AddBelobFeltLinieAltid(fileName, language, textNo, amount, felt);
}

void TPrintGlobal::AddBelobFeltLinieAltid(const std::string& fileName, uint8_t language, int32_t textNo,
                                          const std::string& amount, const std::string& felt) {
  HiPrint->AddSection(sk_Body, "LineBelobFelt", {GetKontoTekst(fileName, language, textNo), amount, felt});
}

void TPrintGlobal::AddRubrikLinie(const std::string& fileName, uint8_t language, int32_t textNo,
                                  const std::string& rubrik, const std::string& amount, const std::string& felt,
                                  uint8_t rule) {
  if (Passes(amount, rule)) AddRubrikTekstLinie(fileName, language, textNo, rubrik, amount, felt);
}

void TPrintGlobal::AddRubrikLinieFlet(const std::string& fileName, uint8_t language, int32_t textNo,
                                      const std::string& rubrik, const std::string& amount, const std::string& felt,
                                      uint8_t rule, const std::vector<std::string>& values) {
  if (Passes(amount, rule)) AddRubrikTekstLinieFlet(fileName, language, textNo, rubrik, amount, felt, values);
}

void TPrintGlobal::AddRubrikTekstLinie(const std::string& fileName, uint8_t language, int32_t textNo,
                                       const std::string& rubrik, const std::string& amount, const std::string& felt) {
  HiPrint->AddSection(sk_Body, "LineRkBelobFelt", {GetKontoTekst(fileName, language, textNo), rubrik, amount, felt});
}

void TPrintGlobal::AddRubrikTekstLinieFlet(const std::string& fileName, uint8_t language, int32_t textNo,
                                           const std::string& rubrik, const std::string& amount,
                                           const std::string& felt, const std::vector<std::string>& values) {
  HiPrint->AddSection(sk_Body, "LineRkBelobFelt",
                      {FletTekst(GetKontoTekst(fileName, language, textNo), values), rubrik, amount, felt});
}

void TPrintGlobal::AddRubrikLinie2(const std::string& fileName, uint8_t language, const std::string& rubrik,
                                   int32_t textNo, const std::string& amount, const std::string& felt, uint8_t rule) {
  if (Passes(amount, rule))
    HiPrint->AddSection(sk_Body, "cLineRkBelobFelt2", {rubrik, GetKontoTekst(fileName, language, textNo), amount, felt});
}

void TPrintGlobal::AddRubrikTextFelt(const std::string& fileName, uint8_t language, int32_t textNo,
                                     const std::string& rubrik, const std::string& text, const std::string& felt) {
  HiPrint->AddSection(sk_Body, "LineRkTextFelt", {GetKontoTekst(fileName, language, textNo), rubrik, text, felt});
}

void TPrintGlobal::AddBeregning(const char* style, const std::string& fileName, uint8_t language, int32_t textNo,
                                const TBeregningCeller& cells, uint8_t rule, bool checkBoth) {
  bool print = false;
  if (checkBoth) CheckPrintRule(cells[2], print, rule);
  CheckPrintRule(cells[3], print, rule);
  if (!print) return;
  HiPrint->AddSection(sk_Body, style, {GetKontoTekst(fileName, language, textNo), cells[0], cells[1], cells[2], cells[3]});
}

void TPrintGlobal::AddBeregningLinie(const std::string& fileName, uint8_t language, int32_t textNo,
                                     const TBeregningCeller& cells, uint8_t rule) {
  AddBeregning("LineBeregningBelobK1K2", fileName, language, textNo, cells, rule, false);
}
void TPrintGlobal::AddBeregningLinieOg(const std::string& fileName, uint8_t language, int32_t textNo,
                                       const TBeregningCeller& cells, uint8_t rule) {
  AddBeregning("LineBeregningBelobK1ogK2", fileName, language, textNo, cells, rule, false);
}
void TPrintGlobal::AddBeregningLinie2(const std::string& fileName, uint8_t language, int32_t textNo,
                                      const TBeregningCeller& cells, uint8_t rule) {
  AddBeregning("LineBeregningBelobK1K2", fileName, language, textNo, cells, rule, true);
}
void TPrintGlobal::AddBeregningLinieOg2(const std::string& fileName, uint8_t language, int32_t textNo,
                                        const TBeregningCeller& cells, uint8_t rule) {
  AddBeregning("LineBeregningBelobK1ogK2", fileName, language, textNo, cells, rule, true);
}

std::string TPrintGlobal::GetJaNej(bool value) { return Cp1252Truncate(GetBasisTekst(Sprog, value ? 27 : 28), 3); }

std::string TPrintGlobal::GetJaNejByte(uint8_t value) {
  if (value == 1) return Cp1252Truncate(GetBasisTekst(Sprog, 28), 3);
  if (value == 2) return Cp1252Truncate(GetBasisTekst(Sprog, 27), 3);
  return "";
}

std::string TPrintGlobal::GetForskerTekst(bool ordning, uint8_t art) {
  if (!ordning) return GetBasisTekst(Sprog, 89);
  if (art == 0) return GetBasisTekst(Sprog, 90);
  if (art == 1) return GetBasisTekst(Sprog, 91);
  return "";
}

std::string TPrintGlobal::GetBoTekst(uint8_t boArt) {
  return boArt == 1 ? GetBasisTekst(Sprog, 76) : boArt == 2 ? GetBasisTekst(Sprog, 77) : "";
}

std::string TPrintGlobal::GetValgTekst69(uint8_t valg) { return valg <= 2 ? GetBasisTekst(Sprog, 69 + valg) : ""; }

void TPrintGlobal::GetSamlivTekst(uint8_t samliv, std::string& s) {
  if (samliv >= 1 && samliv <= 3) s = GetBasisTekst(Sprog, 72 + samliv);
}

std::string TPrintGlobal::GetBeskatningTekst(uint8_t metode) {
  const int nr = metode == 2 ? 67 : metode == 3 ? 68 : metode == 4 ? 65 : 80;
  return GetBasisTekst(Sprog, nr);
}

std::string TPrintGlobal::GetEjendomTypeTekst(uint8_t type) {
  return type >= 1 && type <= 7 ? GetBasisTekst(Sprog, 79 + type) : "";
}

std::string TPrintGlobal::ProgramVersionTekst() {
  const std::string version = GetFileVersionBuildStr("");
  return version.rfind("..", 0) == 0 ? "NA" : version;
}

std::string TPrintGlobal::GetKommuneNavn(uint8_t person) {
  const TStamdataRec& st = Stamdata();
  CheckPersonKolonne(person, 1);
  if (st.SelvDef[person - 1]) return GetBasisTekst(Sprog, 56);
  if (st.FBegrSkpl) return GetBasisTekst(Sprog, 55);
  return GetPersonKommuneNavn(st, person);
}

std::string TPrintGlobal::GetLempelsesMetodeTekst(const TEjendomRec& ejendom) {
  uint8_t metode = ejendom.LempelseValg;
  if (ejendom.LandKode > 1) {
    TLandOplysninger land;
    GetLandOplysninger(false, true, ejendom.LandKode, false, land);
    metode = land.Metode == cMetodeExemptionNy ? 2 : land.Metode == cMetodeExemptionGl ? 3
             : land.Metode == cMetodeCredit    ? 4
                                               : 1;
  }
  return GetBeskatningTekst(metode);
}

void TPrintGlobal::GetIndkomstKilde(const TUdlandKompRec& rec, uint8_t kilde, std::string& label, std::string& name) {
  name.clear();
  if (kilde == 1 || kilde == 2) {
    name = rec.Blok33AFor(kilde).Tekst().Get();
    label = GetBasisTekst(Sprog, 60 + kilde);
  } else if (kilde == 3) {
    name = GetBasisTekst(Sprog, 63);
    label.clear();
  } else if (kilde == 4) {
    name = rec.Land(4).LandNavn().Get();
    label = GetBasisTekst(Sprog, 64);
  } else if (kilde >= 5 && kilde <= 19) {
    const TLandBlok& blok = rec.Land(kilde);
    name = blok.LandKode() == 1 ? blok.LandNavn().Get() : GetLandeTekst(blok.LandKode());
    const uint8_t art = blok.LempelsesArt();
    const int nr = art == cLempelseExemptionNy ? 67 : art == cLempelseExemptionGl ? 68
                   : art == cLempelseCredit    ? 65
                   : art == cLempelseDanskRet  ? 87
                                               : 0;
    label = nr == 0 ? std::string() : GetBasisTekst(Sprog, nr);
    // The text of a country of two entries names its method, which the label says: once is enough.
    if (blok.LandKode() != 1 && !label.empty() && !name.empty() && name.back() == ')') {
      const std::size_t k = name.rfind(" (");
      if (k != std::string::npos && k > 0) name.resize(k);
    }
  } else if (kilde == 20) {
    // The tax record keeps no reverse-credit country yet, so the name stays empty.
    label = "Omvendt credit";
  }
}

std::string TPrintGlobal::FletTekst(const std::string& text, const std::vector<std::string>& values) {
  std::string ud, rest = text;
  for (const std::string& v : values) {
    const auto aab = rest.find("<<");
    if (aab == std::string::npos) break;
    const auto luk = rest.find(">>", aab + 2);
    if (luk == std::string::npos) break;
    ud += rest.substr(0, aab) + v;
    rest = rest.substr(luk + 2);
  }
  return ud + rest;
}
