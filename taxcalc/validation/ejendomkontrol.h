// Property validation: the rules of each property of the customer before a computation, and the
// property object's checks in the same rules.
#pragma once

#include <cstdint>

#include "data/ejendom.h"
#include "data/ejendomrec.h"
#include "taxcalc/foreign/udlandkomprec.h"
#include "taxcalc/validation/bemaerkning.h"
#include "taxcalc/validation/kontroldata.h"

// The properties of the customer, 1-based.
int EjendomAntal(const TKontrolData& d);
TEjendomRec EjendomRecord(const TKontrolData& d, int n);

// Days the property is owned in the income year: 30-day months, at most 360.
int32_t EjendomDage(const TKontrolData& d, const TEjendomRec& e);

// The rules of one property; the remark has no person. udlandHoved: the first 560 bytes of the
// foreign-income record (none: no section is set). The record is a copy the check may fill.
bool CheckEjendom(const TKontrolData& d, uint8_t nr, TEjendomRec e, const uint8_t* udlandHoved, TBemaerkning& bem);

// Every property in stored order; ejendomNr gets the failing property's number.
bool CheckEjendomme(const TKontrolData& d, const TUdlandKompRec& udland, TBemaerkning& bem, uint16_t& ejendomNr);

// The property object's checks: the rules above, and in warnings mode the entry check.
class TEjendomKontrol : public IEjendomKontrol {
public:
  explicit TEjendomKontrol(TKontrolData d) : D(d) {}
  int CheckEjendomRecord(uint8_t mode, TEjendomRec& rec, uint16_t& bemNr, std::array<std::string, 3>& linjer,
                         const uint8_t* udlandHoved) override;
  int CheckEjendomAdvarsel(uint8_t mode, TEjendomRec& rec, uint16_t& bemNr,
                           std::array<std::string, 3>& linjer) override;

private:
  TKontrolData D;
};
