#include "taxmodule/stdzedikodeparser.h"

#include <memory>

#include "base/clock.h"
#include "base/numdate.h"
#include "base/progpaths.h"
#include "base/regini.h"
#include "base/tpstring.h"
#include "data/kundesession.h"
#include "taxmodule/printformats.h"

TStdZediKodeParser::TStdZediKodeParser(TPrintDlg& dialog, const TZediKodeKilde& kilde)
    : TPrtTextParser(dialog), Kilde(kilde) {
  InitCodes();
}

void TStdZediKodeParser::InitCodes() {
  const TDateTime now = Now();
  const TPrintFormats formats = PrintFormatsFor(Kilde.Language);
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
      {"Dato", PrintDateText(now, formats)},
      {"Cpr-numre", single ? cpr1 : cpr1 + " - " + cpr2},
      {"Cpr-nummer person 1", cpr1},
      {"Cpr-nummer person 2", cpr2},
      {"Firmaemail", email},
      {"Firmafax", fax},
      {"Firmanavn", firma},
      {"Firmatelefon", tlf},
      {"Firmaadresse 1", adr1},
      {"Firmaadresse 2", adr2},
      {"Klokken", PrintTimeText(now, formats)},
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
