// The accounts' exchange with the tax data of the customer file ("SKATKUNDE"): the scoped
// reader of the tax record, the write-back of the computation request before the tax module
// computes, and the two module flags read when a customer is opened.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "accounts/core/exchange/skoverfoer.h"
#include "base/exception.h"
#include "data/kunderec.h"

class TPrvdDataBlockObj;

class TPRKundeSession;
class TPrvdZediKundeObj;

// The write-back failed; nothing was written.
class TOverfoerException : public Exception {
public:
  using Exception::Exception;
};

// The tax data could not be read for a statement.
class TReadZediException : public Exception {
public:
  using Exception::Exception;
};

// One loaded tax customer block and the tax record copied from it, freed together when the
// reader goes, on every path.
class TZediKundeLaeser {
public:
  TZediKundeLaeser();
  ~TZediKundeLaeser();
  TZediKundeLaeser(const TZediKundeLaeser&) = delete;
  TZediKundeLaeser& operator=(const TZediKundeLaeser&) = delete;

  // Loads the block of KundeFil (replacing one held) and copies its fields into the record; false
  // when the file does not exist or its tax block is missing or cannot be read.
  bool Load(const std::string& kundeFil);
  // The record into the fields, then the block into KundeFil as one new file put in place. Raises
  // TOverfoerException when the file is gone or no block is loaded; false when the file refuses
  // the write.
  // MedBlokke go into the file before the tax data, in the same replacement.
  bool Save(const std::string& kundeFil, const std::vector<TPrvdDataBlockObj*>& medBlokke = {});

  TKundeRec& Rec() { return *FRec; }
  // Null until a block is loaded.
  TPrvdZediKundeObj* Blok() { return FBlok.get(); }

private:
  std::unique_ptr<TKundeRec> FRec;
  std::unique_ptr<TPrvdZediKundeObj> FBlok;
};

// The field of the tax data that takes an SK number's amount: its four-digit number, "" when the
// entry is not stored (412 under limited tax liability, 9412 without it).
std::string SkNrFelt(int16_t skNr, bool begrSkpl);

// Replaces the amounts of KundeFil's tax data with Rec's, keeping the fields the accounts do not
// produce; true when written. Failures raise TOverfoerException and leave the file as it was.
// MedBlokke (the accounts just changed) are written with the tax data in one replacement.
bool OverfoerTilBeregning(TPRKundeSession& s, const TSkOverfoerRec& rec, const std::string& kundeFil,
                          const TBegrAktieGevinst& begrAktieGevinst,
                          const std::vector<TPrvdDataBlockObj*>& medBlokke = {});

// Both flags from the open customer's tax data; cleared when they cannot be read.
void LaesZediKundeFlag(TPRKundeSession& s);
