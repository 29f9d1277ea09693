// The bank summary (balances and the interest for the tax return, split by person), the
// net-interest summary of the interest form, and the bank forms' interest and deletion checks.
#pragma once

#include "accounts/core/summaries/sumbase.h"

class TBankMlmObj;
class TPRKundeSession;

class TSumBankMlmRecObj : public TSumRaekke<TSumBankMlmRecObj, TSumRaekkeObj, 5> {
public:
  using TSumRaekke::TSumRaekke;
  const char* ClassName() const override { return "TSumBankMlmRecObj"; }
  enum : int { FormuePrimo, FormueUltimo, FormueRegulering, SelvangivelseRenteindtaegt, SelvangivelseRenteudgift };
};

class TSumBankMlmObj : public TSumListe<TSumBankMlmRecObj> {
public:
  const char* ClassName() const override { return "TSumBankMlmObj"; }
  using TSumListe::GetCount;
  KV_SUM_KOLONNE(FormuePrimo)
  KV_SUM_KOLONNE(FormueUltimo)
  KV_SUM_KOLONNE(FormueRegulering)
  KV_SUM_KOLONNE(SelvangivelseRenteindtaegt)
  KV_SUM_KOLONNE(SelvangivelseRenteudgift)
};

// Only person 0 is filled, unsplit and unrounded.
class TSumBankRntRecObj : public TSumRaekke<TSumBankRntRecObj, TSumRaekkeObj, 2> {
public:
  using TSumRaekke::TSumRaekke;
  const char* ClassName() const override { return "TSumBankRntRecObj"; }
  enum : int { NettorenteDetteAar, NettorenteSidsteAar };
};

class TSumBankRntObj : public TSumListe<TSumBankRntRecObj> {
public:
  const char* ClassName() const override { return "TSumBankRntObj"; }
  using TSumListe::GetCount;
  KV_SUM_KOLONNE(NettorenteDetteAar)
  KV_SUM_KOLONNE(NettorenteSidsteAar)
};

// Record numbers are positions 1..n of the bank list. The summaries must be in their slots.

// SumBankMlm, with Both also SumBankMlmEx.
void BeregnBankMlm(TPRKundeSession& s, bool both);
// Row Nr of Sum from the record, year 1 or 2.
void BeregnBankMlmRaekke(TSumBankMlmObj& sum, int32_t nr, const TBankMlmObj& b, int year);
// SumBankRnt.
void BeregnBankRnt(TPRKundeSession& s);
// A carried-over record without a specification gets last year's net interest as last year's
// specified income or expense.
void KopierSidsteAarsNettorente(TPRKundeSession& s, int32_t nr);
// The net interest of both years from the specification; a student loan has no interest income.
void BeregnNettorente(TPRKundeSession& s, int32_t nr);
// BeregnNettorente for every record whose interest is specified.
void BeregnAlleNettorenter(TPRKundeSession& s);
// False past the end of the list.
bool ErRenteSpecificeret(const TPRKundeSession& s, int32_t nr);
bool ErStudielaan(const TPRKundeSession& s, int32_t nr);
// False when a student loan has a positive net interest in a year; each such year is told
// when Vis is set.
bool KontrollerStudielaanRente(const TPRKundeSession& s, int32_t nr, bool vis);
bool CanDeleteBankMlm(const TPRKundeSession& s, int32_t nr);
