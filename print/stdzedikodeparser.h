// The suite's standard print codes of page headers and footers: the open customer's names and
// CPR numbers, the customer file, the firm data, the program's title, the date and time of the
// printout's language; and the expansion of one header or footer cell with its page number
// and page count. Every module fills the same record of values from its own customer data.
#pragma once

#include <cstdint>
#include <string>

#include "data/firmaoplrec.h"
#include "print/prtparse.h"

class TKundeSession;
struct TStamdataRec;

// What the codes are filled from: plain values, taken once for a printout, so that every cell
// of every page reads the same customer without opening anything.
struct TZediKodeKilde {
  std::string Navn1, Navn2;      // the customer's names; empty without a customer
  std::string CprNr1, CprNr2;    // formatted CPR numbers
  bool Enlig = true;             // civil status 2: the joined codes hold person 1 only
  std::string FirmaNavn;
  TFirmaOplRec FirmaOpl{};
  // The customer file's name (no folder), a temporary name for an unsaved customer: the
  // customer number is it without its extension, the serial number its last character.
  std::string KundeFil;
  std::string LoebenummerTekst;  // the text of the serial number
  uint8_t Language = 0;          // 0 Danish, 1 English: the date and time formats
};

// The program's firm name (the start switch), as the codes show it.
std::string ZediFirmaNavn();

// A customer's codes from its master data, with the program's firm name.
TZediKodeKilde ZediKodeKildeAf(const TStamdataRec& st, const TFirmaOplRec& firma, const std::string& kundeFil,
                               const std::string& loebenummerTekst, uint8_t language);
// The tax customer of S (none: the customer's codes are empty).
TZediKodeKilde ZediKodeKildeAf(TKundeSession* s, const std::string& kundeFil, uint8_t language);

class TStdZediKodeParser : public TPrtTextParser {
public:
  // The date and time are those of this moment.
  TStdZediKodeParser(TPrintDlg& dialog, const TZediKodeKilde& kilde);
  void InitCodes() override;

private:
  TZediKodeKilde Kilde;
};

// Cell Row (1..9) of page kind Section (0 first page, 1 other pages) with every code replaced,
// "%Side%" by PageNo and "%Sider ialt%" by PageCount. Without a parser one is made on Dialog
// from Kilde for this call.
void ExpandHeaderCodes(TPrintDlg& dialog, uint8_t section, std::string& text, TStdZediKodeParser* parser,
                       int32_t pageCount, int32_t pageNo, int32_t row, const TZediKodeKilde& kilde = {});
