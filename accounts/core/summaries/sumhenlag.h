// The reserves and their deferred tax: each record's computed amounts, the reserves mirrored
// from the business module's saved surplus and cyclical reserves, the summary split by person,
// the form's cell locks and deletion check, and the fixed order of the list. Record numbers are
// 0-based positions of the list, which has no heading item; summary row r belongs to record r - 1.
#pragma once

#include "accounts/core/summaries/sumbase.h"
#include "accounts/core/summaries/virkdata.h"

class TPRKundeSession;
class THenlaeggelseObj;

// Columns 0..2 the reserve primo, regulation, ultimo; 3..5 the deferred tax primo, regulation,
// ultimo; 6 the deferred-tax regulation as a capital regulation, 7 as personal taxes.
class TSumHenlagRecObj : public TSumRaekke<TSumHenlagRecObj, TSumRaekkeObj, 8> {
public:
  using TSumRaekke::TSumRaekke;
  const char* ClassName() const override { return "TSumHenlagRecObj"; }
  // A column outside 0..7 raises "TSumHenlagRecObj: Index out of Bounds".
  double GetTal(uint8_t person, int kolonne) const;
  void SetTal(uint8_t person, int kolonne, double v);
};

class TSumHenlagObj : public TSumListe<TSumHenlagRecObj> {
public:
  const char* ClassName() const override { return "TSumHenlagObj"; }
  using TSumListe::GetCount;
  // A column outside 0..7 raises "TSumHenlagObj: Index out of Bounds" before anything is written.
  double GetTal(uint8_t person, int32_t row, int kolonne) const;
  void SetTal(uint8_t person, int32_t row, double v, int kolonne);
};

// The balance or movement, the deferred tax or its rate, and the rounding to thousands.
void OpdaterHenlaeggelser(TPRKundeSession& s);
// SumHenlaeggelser, with Both also SumHenlaeggelserEx; they must be in their slots.
void BeregnHenlaeggelser(TPRKundeSession& s, bool both);
void BeregnHenlaeggelseRaekke(const TPRKundeSession& s, TSumHenlagObj& sum, int32_t row, int year);
void SummerHenlaeggelser(TSumHenlagObj& sum, int32_t count);

bool IsHenlaeggelseFraVirk(const TPRKundeSession& s, int32_t i);
bool IsHenlaeggelseUltimoBeregnet(const TPRKundeSession& s, int32_t i);
bool IsHenlaeggelseTilAfgangBeregnet(const TPRKundeSession& s, int32_t i);
bool IsUdskudtZediUltimoBeregnet(const TPRKundeSession& s, int32_t i);
// False past the end; false, after the message, when the record has a balance or a deferred tax
// of the year before last.
bool CanDeleteHenlaeggelse(const TPRKundeSession& s, int32_t i);

// ---- The reserves mirrored from the business module: links 1..24 by person, kind and rate ----

THenlaeggelseObj* FindHenlaeggelse(const TPRKundeSession& s, uint16_t link);
THenlaeggelseObj& AddHenlaeggelse(TPRKundeSession& s, uint16_t link);
void ClearHenlaeggelseNu(THenlaeggelseObj& rec);
// This year's and last year's amount of the link's class; false when neither is above 0 or
// the link is outside 1..24.
bool GetVirkHenlaeggelse(const TPRKundeSession& s, uint16_t link, double (&amounts)[2]);
void SetVirkHenlaeggelse(const TPRKundeSession& s, THenlaeggelseObj& rec, uint8_t person, const double (&amounts)[2],
                         double rate);
void OpdaterVirkHenlaeggelser(TPRKundeSession& s);
void SortHenlaeggelser(TPRKundeSession& s);

class THenlagSortObj : public TVirkNrSortObj {
public:
  using TVirkNrSortObj::TVirkNrSortObj;
  const char* ClassName() const override { return "THenlagSortObj"; }
  uint16_t Link(const TObjBase* item) const override;
};
