// The firm's own data for print headers.
#pragma once

#include "data/shortstr.h"

#pragma pack(push, 1)
struct TFirmaOplRec {
  TShortStr<40> FirmaAdr1;
  TShortStr<40> FirmaAdr2;
  TShortStr<8> FirmaTlf;
  TShortStr<8> FirmaFax;
  TShortStr<40> FirmaEMail;
};
#pragma pack(pop)

static_assert(sizeof(TFirmaOplRec) == 141);
