// The business module's data as the accounts read them: the business block of the customer file
// loaded at opening, the business-figures records and the owners' current accounts mirrored from
// it, the fixed order of the business figures, and the table of business identities that the
// merge codes read. Nothing here writes the business block back.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/objlist.h"
#include "data/virkrecord.h"

class TPRKundeSession;
class TVirkTalObj;
class TDivKapObj;

// One business as the merge codes see it; empty for a business number 0.
struct TVirkIdentitet {
  std::string SENr;
  uint8_t Ejer = 0;    // the owner person; 0 in the first-business entries
  uint8_t Faelle = 0;  // the spouse, 3 - owner
  std::array<std::string, 3> Virksomhed;  // name, address, postcode and town
  std::array<std::string, 3> Revisor;
};

// Entries 0..19 the businesses in block order, then the first business of person 1 and of person 2.
inline constexpr int cVirkIdentitetP1 = cMaxVirk;
inline constexpr int cVirkIdentitetP2 = cMaxVirk + 1;
using TVirkIdentiteter = std::array<TVirkIdentitet, cMaxVirk + 2>;

// The loaded flag after allocating the zeroed customer record and emptying the businesses.
bool InitVirkData(TPRKundeSession& s);
void FreeVirkData(TPRKundeSession& s);
// Reads the business block of FileName; a file without one gives an empty block. False, after
// the warning, when the block could not be read: the mirroring must then leave the records alone.
bool LoadVirkData(TPRKundeSession& s, const std::string& fileName);

// The first loaded business with that number, or null.
const TVirkRecord* FindVirk(const TPRKundeSession& s, uint16_t nr);
// The first business-figures record with that link number, or null.
TVirkTalObj* FindVirkTal(const TPRKundeSession& s, uint16_t link);
void SetVirkTalFraVirk(const TPRKundeSession& s, TVirkTalObj& rec, const TVirkRecord& virk);
TVirkTalObj& AddVirkTalFraVirk(TPRKundeSession& s, const TVirkRecord& virk);
// Whether SetVirkTalFraVirk writes the business's private movements.
bool VirkPrivatFraVirk(const TPRKundeSession& s, const TVirkRecord& virk);
// The identity table anew, a record per business, unlinked records for businesses gone, sorted.
void OpdaterVirkTalFraVirk(TPRKundeSession& s);
// Linked records by link number, then the user's own in their earlier order.
void SortVirkTal(TPRKundeSession& s);

// The key of a record list sorted by link: the link number, then the position before the sort.
class TVirkNrSortObj : public TObjListSortBase {
public:
  explicit TVirkNrSortObj(const TObjList& liste) : Liste(liste) {}
  std::string GetSortKey(const TObjBase* item) const override;
  virtual uint16_t Link(const TObjBase* item) const = 0;

private:
  const TObjList& Liste;
};

class TVirkSortObj : public TVirkNrSortObj {
public:
  using TVirkNrSortObj::TVirkNrSortObj;
  const char* ClassName() const override { return "TVirkSortObj"; }
  uint16_t Link(const TObjBase* item) const override;
};

// Sorts by the key, then moves the unlinked records at the front behind the linked ones.
void SortEfterLink(TObjList& liste, const TVirkNrSortObj& sortObj);

// ---- The owners' current accounts among the receivables ----

// The first receivable of the person's current account, with its index (-1 when none).
TDivKapObj* FindMellemregning(const TPRKundeSession& s, uint8_t person, int32_t& index);
uint8_t GetMellemregningAndel(uint8_t person);
// This year's and last year's balance from the business data; false when there are none.
bool GetVirkMellemregning(const TPRKundeSession& s, uint8_t person, double (&amounts)[2]);
void OpdaterMellemregninger(TPRKundeSession& s);
// The receivables form locks a current account that the business module keeps.
bool IsMellemregningFraVirk(const TPRKundeSession& s, int32_t i);

// ---- Opening and carry-forward ----

// The customer opened: the business data loaded and mirrored, then business figures and
// reserves updated. Does nothing unless the business module is in use for the customer.
void AabnVirkData(TPRKundeSession& s);
// After last year's accounts were carried forward, the mirroring once more.
void OpdaterVirkDataEfterOverfoersel(TPRKundeSession& s);
