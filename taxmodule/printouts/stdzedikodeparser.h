// The tax module's print codes of page headers and footers: the open customer's names and CPR
// numbers, the customer file, the firm data, the program's title, the date and time of the
// printout's language; and the expansion of one header or footer cell with its page number
// and page count.
#pragma once

#include <cstdint>
#include <string>

#include "print/prtparse.h"

class TKundeSession;

// What the codes are filled from.
struct TZediKodeKilde {
  TKundeSession* Session = nullptr;  // none: the customer's codes are empty
  std::string KundeFil;              // the customer file in use, a temporary name for an unsaved customer
  uint8_t Language = 0;              // 0 Danish, 1 English: the date and time formats
};

class TStdZediKodeParser : public TPrtTextParser {
public:
  // The values are those of this moment.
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
