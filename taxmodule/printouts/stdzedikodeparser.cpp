#include "taxmodule/printouts/stdzedikodeparser.h"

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

TStdZediKodeParser::TStdZediKodeParser(TPrintDlg& dialog, const TZediKodeKilde& kilde)
    : TPrtTextParser(dialog), Kilde(kilde) {
  InitCodes();
}

void TStdZediKodeParser::InitCodes() {
  std::string dato, klokken;
  DateAndTime(Now(), PrintFormatsOf(Kilde.Language), dato, klokken);
  std::string cpr1, cpr2, navn1, navn2, kommentar;
  bool single = true;
  std::string adr1, adr2, tlf, fax, email;
  if (TKundeSession* s = Kilde.Session; s && s->RecordsExist()) {
    const TStamdataRec& st = s->StamData().Rec;
    cpr1 = CprToStr(st.CprNr1);
    cpr2 = CprToStr(st.CprNr2);
    navn1 = st.Navn1.Get();
    navn2 = st.Navn2.Get();
    single = st.CivilSt == 2;
    const TSKundeObj* k = s->ZediKunde().KundeObj.get();
    if (k && k->Kommentar) kommentar = k->Kommentar->GetValue();
    const TFirmaOplRec& f = s->FirmaOpl();
    adr1 = f.FirmaAdr1.Get();
    adr2 = f.FirmaAdr2.Get();
    tlf = f.FirmaTlf.Get();
    fax = f.FirmaFax.Get();
    email = f.FirmaEMail.Get();
  }
  std::string firma = RunValues().FirmaNavn;
  firma = firma.substr(0, firma.find('\0'));
  const std::string kundeFil = Kilde.KundeFil;
  const struct { const char* Name; std::string Value; } codes[] = {
      {"Dato", dato},
      {"Cpr-numre", single ? cpr1 : cpr1 + " - " + cpr2},
      {"Cpr-nummer person 1", cpr1},
      {"Cpr-nummer person 2", cpr2},
      {"Firmaemail", email},
      {"Firmafax", fax},
      {"Firmanavn", firma},
      {"Firmatelefon", tlf},
      {"Firmaadresse 1", adr1},
      {"Firmaadresse 2", adr2},
      {"Klokken", klokken},
      {"Kundenavne", single ? navn1 : navn1 + " og " + navn2},
      {"Kundenavn 1", navn1},
      {"Kundenavn 2", navn2},
      {"Kundenummer", RemoveDotAndExt(kundeFil)},
      {"Løbenummer", kundeFil.empty() ? std::string() : kundeFil.substr(kundeFil.size() - 1)},
      {"Løbenummer tekst", kommentar},
      {"Programnavn", ApplicationTitle()},
  };
  for (const auto& c : codes)
    Parser.Koder().AddKode(std::make_unique<TKode>(c.Name, c.Value, std::string("%") + c.Name + "%"));
}

void ExpandHeaderCodes(TPrintDlg& dialog, uint8_t section, std::string& text, TStdZediKodeParser* parser,
                       int32_t pageCount, int32_t pageNo, int32_t row, const TZediKodeKilde& kilde) {
  std::unique_ptr<TStdZediKodeParser> own;
  if (!parser) {
    own = std::make_unique<TStdZediKodeParser>(dialog, kilde);
    parser = own.get();
  }
  parser->GetCellText(section, row, text);
  ReplacePattern(text, "%Side%", std::to_string(pageNo));
  ReplacePattern(text, "%Sider ialt%", std::to_string(pageCount));
}
