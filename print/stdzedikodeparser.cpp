#include "print/stdzedikodeparser.h"

#include <chrono>
#include <cmath>
#include <memory>

#include "base/clock.h"
#include "base/numdate.h"
#include "base/progpaths.h"
#include "base/regini.h"
#include "base/tpstring.h"
#include "data/kundesession.h"
#include "print/prtformats.h"

namespace {

// The date and time of day of a moment in the printout's formats.
void DateAndTime(TDateTime t, const TPrintFormats& f, std::string& date, std::string& time) {
  if (!std::isfinite(t) || t < -693593.0 || t > 2958465.0) return;
  const double day = std::floor(t);
  const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::year{1899} / 12 / 30} +
                                        std::chrono::days{static_cast<int64_t>(day)}};
  const int secs = static_cast<int>(std::floor((t - day) * 86400.0 + 0.0005)) % 86400;
  date = FormatPrintDate(f, int(unsigned(ymd.day())), int(unsigned(ymd.month())), int(ymd.year()));
  time = FormatPrintTime(f, secs / 3600, secs / 60 % 60, secs % 60, false);
}

}  // namespace

std::string ZediFirmaNavn() {
  const std::string& firma = RunValues().FirmaNavn;
  return firma.substr(0, firma.find('\0'));
}

TZediKodeKilde ZediKodeKildeAf(const TStamdataRec& st, const TFirmaOplRec& firma, const std::string& kundeFil,
                               const std::string& loebenummerTekst, uint8_t language) {
  TZediKodeKilde k;
  k.Navn1 = st.Navn1.Get();
  k.Navn2 = st.Navn2.Get();
  k.CprNr1 = CprToStr(st.CprNr1);
  k.CprNr2 = CprToStr(st.CprNr2);
  k.Enlig = st.CivilSt == 2;
  k.FirmaNavn = ZediFirmaNavn();
  k.FirmaOpl = firma;
  k.KundeFil = kundeFil;
  k.LoebenummerTekst = loebenummerTekst;
  k.Language = language;
  return k;
}

TZediKodeKilde ZediKodeKildeAf(TKundeSession* s, const std::string& kundeFil, uint8_t language) {
  if (!s || !s->RecordsExist()) {
    TZediKodeKilde k;
    k.FirmaNavn = ZediFirmaNavn();
    k.KundeFil = kundeFil;
    k.Language = language;
    return k;
  }
  const TSKundeObj* kunde = s->ZediKunde().KundeObj.get();
  const std::string tekst = kunde && kunde->Kommentar ? kunde->Kommentar->GetValue() : std::string();
  return ZediKodeKildeAf(s->StamData().Rec, s->FirmaOpl(), kundeFil, tekst, language);
}

TStdZediKodeParser::TStdZediKodeParser(TPrintDlg& dialog, const TZediKodeKilde& kilde)
    : TPrtTextParser(dialog), Kilde(kilde) {
  InitCodes();
}

void TStdZediKodeParser::InitCodes() {
  std::string dato, klokken;
  DateAndTime(Now(), PrintFormatsOf(Kilde.Language), dato, klokken);
  const TZediKodeKilde& k = Kilde;
  const TFirmaOplRec& f = k.FirmaOpl;
  const std::string& fil = k.KundeFil;
  const struct { const char* Name; std::string Value; } codes[] = {
      {"Dato", dato},
      {"Cpr-numre", k.Enlig ? k.CprNr1 : k.CprNr1 + " - " + k.CprNr2},
      {"Cpr-nummer person 1", k.CprNr1},
      {"Cpr-nummer person 2", k.CprNr2},
      {"Firmaemail", f.FirmaEMail.Get()},
      {"Firmafax", f.FirmaFax.Get()},
      {"Firmanavn", k.FirmaNavn},
      {"Firmatelefon", f.FirmaTlf.Get()},
      {"Firmaadresse 1", f.FirmaAdr1.Get()},
      {"Firmaadresse 2", f.FirmaAdr2.Get()},
      {"Klokken", klokken},
      {"Kundenavne", k.Enlig ? k.Navn1 : k.Navn1 + " og " + k.Navn2},
      {"Kundenavn 1", k.Navn1},
      {"Kundenavn 2", k.Navn2},
      {"Kundenummer", RemoveDotAndExt(fil)},
      {"Løbenummer", fil.empty() ? std::string() : fil.substr(fil.size() - 1)},
      {"Løbenummer tekst", k.LoebenummerTekst},
      {"Programnavn", ApplicationTitle()},
  };
  for (const auto& c : codes)
    Parser.Koder().AddKode(std::make_unique<TKode>(c.Name, std::string("%") + c.Name + "%", c.Value));
}

void ExpandHeaderCodes(TPrintDlg& dialog, uint8_t section, std::string& text, TStdZediKodeParser* parser,
                       int32_t pageCount, int32_t pageNo, int32_t row, const TZediKodeKilde& kilde) {
  std::unique_ptr<TStdZediKodeParser> own;
  if (!parser) {
    own = std::make_unique<TStdZediKodeParser>(dialog, kilde);
    parser = own.get();
  }
  parser->GetCellText(section, row, text);
  ReplaceKodeText(text, "%Side%", std::to_string(pageNo));
  ReplaceKodeText(text, "%Sider ialt%", std::to_string(pageCount));
}
