// Sign checks: the amounts of the tax return and of the business-accounts sheets that may not be
// negative, section by section, for each person and column; the remark is 50000 + the field.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/virkregnskoplrec.h"
#include "taxcalc/validation/bemaerkning.h"
#include "taxcalc/validation/kontroldata.h"

// The section codes the entry forms pass; 0 runs every section.
enum : uint8_t {
  cSektionAlle = 0,
  cSektionPersonlig = 1,
  cSektionKapital = 2,
  cSektionLigning = 3,
  cSektionVirksomhed = 4,
  cSektionAktie = 5,
  cSektionUdland = 7,
  cSektionSoemand = 8,
  cSektionUnderskud = 9,
  cSektionBetalt = 10,
  cSektionSkattekort = 11,
  cSektionBegraenset = 12,
  cSektionBemaerkninger = 13,
  cSektionKapForklar = 14,
  cSektionForskudt = 16,
  cSektionDelaar = 17,
  cSektionForsker = 18,
};

// True when Value >= 0; otherwise remark FieldNo + 50000 with the field's text in LineA.
bool CheckIkkeNegativ(uint16_t fieldNo, double value, TBemaerkning& bem);

bool CheckFortegn(const TKontrolData& d, uint8_t sektion, TBemaerkning& bem);

// The sheet's ten checked amounts of the person's column 1.
bool CheckFortegnRegnskabsBlad(int person, const TVirkRegnskOplRec& sheet, TBemaerkning& bem);
// Every sheet for every person (sections 0 and 4 only); SheetNo gets the failing sheet.
bool CheckFortegnRegnskabsopl(const TKontrolData& d, uint8_t sektion, TBemaerkning& bem, uint16_t& sheetNo);

// Every sheet for every person of the loop in sections 0 and 4; at the first sheet SheetCheck
// refuses, SheetNo, Column 1, the person and the sheet's title.
bool RegnskabsbladLoop(const TKontrolData& d, uint8_t sektion, const char* titel, TBemaerkning& bem, uint16_t& sheetNo,
                       const std::function<bool(int, const TVirkRegnskOplRec&, TBemaerkning&)>& sheetCheck);

// The business-accounts sheets of the customer, 1-based.
int RegnskabsbladAntal(const TKontrolData& d);
TVirkRegnskOplRec Regnskabsblad(const TKontrolData& d, int n);

// Runs Rule for column 1 then 2 and, within each, person 1 then person 2 (when present),
// with the remark's person and column set; stops at the first rule that fails.
template <class Rule>
bool PersonKolonneLoop(const TKontrolData& d, TBemaerkning& bem, Rule rule) {
  for (int c = 1; c <= 2; ++c) {
    for (int p = 1; p <= (d.ToPersoner() ? 2 : 1); ++p) {
      bem.Person = static_cast<uint8_t>(p);
      bem.Column = static_cast<uint8_t>(c);
      if (!rule(p, c)) return false;
    }
  }
  return true;
}
