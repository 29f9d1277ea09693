// The accounts printouts' shared routines.
#include "accounts/core/statements/prhoved.h"

#include <algorithm>

#include "accounts/core/opgoerelsesstoette.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/statements/prprintkontekst.h"
#include "accounts/core/settings/settings.h"
#include "accounts/core/prkonst.h"

namespace {

TSetting* FindNamed(const TPRPrintContext* context, const std::string& name) {
  if (!context || !context->Settings) return nullptr;
  return context->Settings->FindSetting(name);
}

std::string PersonSuffix(const TPRPrintContext* context, int32_t person) {
  if (!context || !context->Session || (person != 1 && person != 2)) return "";
  if (context->Session->StamData.CivilSt == 2) return "";
  return "_" + GetPersonensNavn(*context->Session, static_cast<uint8_t>(person));
}

}  // namespace

bool PRBoolSetting(const TPRPrintContext* context, const std::string& name, bool fallback) {
  TSetting* s = FindNamed(context, name);
  return s ? SettingAs<TBooleanSetting>(*s).GetValue() : fallback;
}

int32_t PRIntSetting(const TPRPrintContext* context, const std::string& name, int32_t fallback) {
  TSetting* s = FindNamed(context, name);
  return s ? SettingAs<TIntegerSetting>(*s).GetValue() : fallback;
}

std::string PRStringSetting(const TPRPrintContext* context, const std::string& name, const std::string& fallback) {
  TSetting* s = FindNamed(context, name);
  return s ? SettingAs<TStringSetting>(*s).GetValue() : fallback;
}

// A size that is no whole number falls back to the settings' own default of 10 points instead of
// stopping the catalogue's build: that stop left every statement unprintable until the user found
// the one bad setting, and a readable default size loses nothing.
int32_t PRFontSize(const std::string& text) {
  try {
    size_t used = 0;
    const int value = std::stoi(text, &used);
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  return 10;
}

bool IsSpecMaksimerTekst(const TPRPrintContext* context) { return PRBoolSetting(context, "SpecMaksimerTekst", false); }
bool IsAdskilKolonner(const TPRPrintContext* context) { return PRBoolSetting(context, "AdskilKolonner", false); }
bool IsSpecFlytOverskrift(const TPRPrintContext* context) { return PRBoolSetting(context, "SpecFlytOverskrift", false); }

bool ReadGrafik(TPRPrintContext* context) {
  const bool on = PRBoolSetting(context, "Grafik", true);
  if (context) context->GrafikOn = on;
  return on;
}

std::string DefaultHeadingText(const TPRPrintContext* context, uint8_t kind, uint8_t cell, int32_t person) {
  static const char* const cTitles[] = {"Indkomstopgørelse for ", "Formueopgørelse for ", "Kapitalforklaring for "};
  const std::string year = IndkomstAar;
  const std::string lastYear = SidsteIndkomstAar;
  if (kind <= 2) {
    switch (cell) {
      case 1: return cTitles[kind] + year + PersonSuffix(context, person);
      case 2: return "Spec.";
      case 4: return year;
      case 5: return lastYear;
      default: return "";
    }
  }
  if (kind == 3) return cell == 1 ? "Specifikationer" + PersonSuffix(context, person) : "";
  if (kind == 4 || kind == 5) {
    switch (cell) {
      case 0: return kind == 4 ? "Specifikation overskrift" : "Specifikation formueopgørelse standardoverskrift";
      case 1: return "%SPECNR%";
      case 2: return "%SPECTEKST%";
      case 4: return "%DETTEAAR%";
      case 5: return "%SIDSTEAAR%";
      default: return "";
    }
  }
  return "";
}

int32_t GreyShade(int32_t percent) {
  // A setting beyond the scale ("BaggrundExAar" above 10) would give no colour at all.
  percent = std::clamp(percent, 0, 100);
  const int32_t g = 255 - percent * 255 / 100;
  return g | (g << 8) | (g << 16);
}

int32_t LastYearShade(const TPRPrintContext* context) {
  if (!PRBoolSetting(context, "RasterExAar", false)) return GreyShade(0);
  return GreyShade(PRIntSetting(context, "BaggrundExAar", 0) * 10);
}
