// The mortgage summaries (debt, interest and the capital account's amounts per mortgage and
// person), the market-value, mortgage-credit, raising and redemption summaries, the update that
// derives a mortgage's debt from its parts, and the mortgage forms' tests and line guards.
#pragma once

#include "accounts/core/summaries/sumbase.h"

class TPRKundeSession;

class TSumPrioritetRecObj : public TSumRaekke<TSumPrioritetRecObj, TSumRaekkeObj, 13> {
public:
  using TSumRaekke::TSumRaekke;
  const char* ClassName() const override { return "TSumPrioritetRecObj"; }
  enum : int {
    FormuePrimo, FormueUltimo, FormueRegulering, SelvangivelseRenteudgift, SelvangivelseRenteindtaegt,
    SelvangivelseKurstabsfradrag, SelvangivelseUdlodning, KursreguleringIndfrielse, FormuereguleringKurs,
    ReservefondEjSkattepligtig, KursreguleringOptagelse, LikvidBevaegelse, AndenKapitalIndk
  };
};

class TSumPrioritetObj : public TSumListe<TSumPrioritetRecObj> {
public:
  const char* ClassName() const override { return "TSumPrioritetObj"; }
  using TSumListe::GetCount;
  KV_SUM_KOLONNE(FormuePrimo)
  KV_SUM_KOLONNE(FormueUltimo)
  KV_SUM_KOLONNE(FormueRegulering)
  KV_SUM_KOLONNE(SelvangivelseRenteudgift)
  KV_SUM_KOLONNE(SelvangivelseRenteindtaegt)
  KV_SUM_KOLONNE(SelvangivelseKurstabsfradrag)
  KV_SUM_KOLONNE(SelvangivelseUdlodning)
  KV_SUM_KOLONNE(KursreguleringIndfrielse)
  KV_SUM_KOLONNE(FormuereguleringKurs)
  KV_SUM_KOLONNE(ReservefondEjSkattepligtig)
  KV_SUM_KOLONNE(AndenKapitalIndk)
  KV_SUM_KOLONNE(KursreguleringOptagelse)
  KV_SUM_KOLONNE(LikvidBevaegelse)
};

class TSumPriKursRecObj : public TSumRaekke<TSumPriKursRecObj, TSumRaekkeObj, 2> {
public:
  using TSumRaekke::TSumRaekke;
  const char* ClassName() const override { return "TSumPriKursRecObj"; }
  enum : int { UltimoFormuevaerdi, PrimoFormuevaerdi };
};

class TSumPriKursObj : public TSumListe<TSumPriKursRecObj> {
public:
  const char* ClassName() const override { return "TSumPriKursObj"; }
  using TSumListe::GetCount;
  KV_SUM_KOLONNE(UltimoFormuevaerdi)
  KV_SUM_KOLONNE(PrimoFormuevaerdi)
};

class TSumPriKreditRecObj : public TSumRaekke<TSumPriKreditRecObj, TSumRaekkeObj, 3> {
public:
  using TSumRaekke::TSumRaekke;
  const char* ClassName() const override { return "TSumPriKreditRecObj"; }
  enum : int { SelvangivelseKurstabsfradrag, SelvangivelseReservefond, ReservefondEjSkattepligtig };
};

class TSumPriKreditObj : public TSumListe<TSumPriKreditRecObj> {
public:
  const char* ClassName() const override { return "TSumPriKreditObj"; }
  using TSumListe::GetCount;
  KV_SUM_KOLONNE(SelvangivelseKurstabsfradrag)
  KV_SUM_KOLONNE(SelvangivelseReservefond)
  KV_SUM_KOLONNE(ReservefondEjSkattepligtig)
};

// The raising and the redemption summary.
class TSumPriOptIndRecObj : public TSumRaekke<TSumPriOptIndRecObj, TSumRaekkeObj, 2> {
public:
  using TSumRaekke::TSumRaekke;
  const char* ClassName() const override { return "TSumPriOptIndRecObj"; }
  enum : int { Kursgevinst, Kurstab };
};

class TSumPriOptIndObj : public TSumListe<TSumPriOptIndRecObj> {
public:
  const char* ClassName() const override { return "TSumPriOptIndObj"; }
  using TSumListe::GetCount;
  KV_SUM_KOLONNE(Kursgevinst)
  KV_SUM_KOLONNE(Kurstab)
};

// Mortgage numbers are positions 1..n of the mortgage list. A summary that a routine fills
// must be in its slot.

// Every mortgage: its market value and debt from the market-value part, no opening debt when
// raised this year, no closing debt when redeemed this year, no mortgage-credit amounts unless
// it is a mortgage-credit loan.
void OpdaterPrioriteter(TPRKundeSession& s);
// The market value or the price of both years, and the debt they give.
void BeregnKursvaerdi(TPRKundeSession& s, int32_t nr);
// SumPrioriteter, with Both also SumPrioriteterSidsteAar; the update is not run.
void BeregnPrioriteter(TPRKundeSession& s, bool both);
// The small summaries, this year and person 0 only.
void BeregnPriKurs(TPRKundeSession& s);
void BeregnPriKredit(TPRKundeSession& s);
// Only the losses are rounded to whole kroner.
void BeregnPriOptag(TPRKundeSession& s);
void BeregnPriIndfri(TPRKundeSession& s);
// A carried-over loan without a market-value part gets one from its debt.
void InitKursFraPrioritet(TPRKundeSession& s, int32_t nr);

// False past the end of the list. The two this-year tests change data: a raising or
// redemption of last year clears this year's amounts first, so that it counts in one year only
// (the forms rely on it).
bool ErLaanOptagetDetteAar(TPRKundeSession& s, int32_t nr);
bool ErLaanIndfrietDetteAar(TPRKundeSession& s, int32_t nr);
bool ErLaanOptagetSidsteAar(const TPRKundeSession& s, int32_t nr);
bool ErLaanIndfrietSidsteAar(const TPRKundeSession& s, int32_t nr);
bool HarKursSpec(const TPRKundeSession& s, int32_t nr);
bool ErIkkeRealkredit(const TPRKundeSession& s, int32_t nr);
bool KursvaerdiIndtastes(const TPRKundeSession& s, int32_t nr);
// No mortgage is a mortgage-credit loan.
bool IngenRealkredit(const TPRKundeSession& s);
// False, after the message, while the line carries amounts of the year before last.
bool KanNulstilleKurs(const TPRKundeSession& s, int32_t nr);
bool KanSlettePrioritet(const TPRKundeSession& s, int32_t nr);
