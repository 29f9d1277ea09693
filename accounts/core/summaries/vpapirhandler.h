// A securities record kept by its trades: the holding and acquisition sum at the start and end
// of the year, the year's purchases and sales and the realised gain by the average-cost method;
// the opening trade of a carried-over record; the sum line under the trade list and the trade
// form's cell lock. Each operation is one routine over the four kinds; the per-kind names are
// entries over it.
#pragma once

#include <cstdint>
#include <memory>

#include "accounts/core/summaries/sumbase.h"

class TPRKundeSession;
class TVPapirObj;

// The kinds by the trades' kind code.
enum class TVPapirArt : uint8_t { Aktie = 1, Obligation = 2, Pantebrev = 3, Investering = 4 };

// The kind's record list of the open customer; item 0 is a placeholder.
TObjList& VPapirListe(const TPRKundeSession& s, TVPapirArt art);
// Record Nr of the kind's list; a number outside 1..count-1 raises ERangeError.
TVPapirObj& VPapirPost(const TPRKundeSession& s, TVPapirArt art, int32_t nr);
// Prices are per 100 nominal for bonds and mortgage deeds, per unit for shares and certificates.
double KursBasis(TVPapirArt art);

// The trade form's sum line; only person 0 is filled, unsplit and unrounded.
class TSumVPapirTilAfgRecObj : public TSumRaekke<TSumVPapirTilAfgRecObj, TSumRaekkeObj, 5> {
public:
  using TSumRaekke::TSumRaekke;
  const char* ClassName() const override { return "TSumVPapirTilAfgRecObj"; }
  enum : int { BeholdningUltimo, BeholdningPrimo, AnskaffelsessumUltimo, AnskaffelsessumPrimo, Realiseret };
};

// Row N is record N.
class TSumVPapirTilAfgObj : public TSumListe<TSumVPapirTilAfgRecObj> {
public:
  const char* ClassName() const override { return "TSumVPapirTilAfgObj"; }
  KV_SUM_KOLONNE(BeholdningUltimo)
  KV_SUM_KOLONNE(BeholdningPrimo)
  KV_SUM_KOLONNE(AnskaffelsessumUltimo)
  KV_SUM_KOLONNE(AnskaffelsessumPrimo)
  KV_SUM_KOLONNE(Realiseret)

private:
  using TSumListe::GetTekst;
  using TSumListe::SetTekst;
};

// The kind's trade summary slot of the session.
std::unique_ptr<TSumVPapirTilAfgObj>& VPapirHandelSumSlot(TPRKundeSession& s, TVPapirArt art);

// Record Nr's trades put in date order and their values or prices made from their principle
// (a sale's value negative), then the record's holdings [1] and [2], acquisition sums [1] and
// [2], realised [1] and this year's purchases and sales from the trades dated up to the income
// year's last day; those before its first day make the opening position.
void BeregnVPapirHandler(TPRKundeSession& s, TVPapirArt art, int32_t nr);
// A carried-over record with an opening holding whose one trade is empty gets it as the trade
// "Primo overført fra sidste år", dated the day before the income year; true when it did.
bool OverfoerPrimoVPapir(TPRKundeSession& s, TVPapirArt art, int32_t nr);
// The kind's trade summary, which must be in its slot, cleared and filled in row Nr.
void BeregnVPapirHandelSum(TPRKundeSession& s, TVPapirArt art, int32_t nr);
// Trade Handel (1 the first) of record Nr has its value entered, so its price is derived; false
// when there is no such trade.
bool IsHandelVaerdiIndtastetVPapir(const TPRKundeSession& s, TVPapirArt art, int32_t nr, int32_t handel);

void BeregnObligationHandler(TPRKundeSession& s, int32_t nr);
void BeregnPantebrevHandler(TPRKundeSession& s, int32_t nr);
void BeregnAktieHandler(TPRKundeSession& s, int32_t nr);
void BeregnInvesteringHandler(TPRKundeSession& s, int32_t nr);
bool OverfoerPrimoObligation(TPRKundeSession& s, int32_t nr);
bool OverfoerPrimoPantebrev(TPRKundeSession& s, int32_t nr);
bool OverfoerPrimoAktie(TPRKundeSession& s, int32_t nr);
bool OverfoerPrimoInvestering(TPRKundeSession& s, int32_t nr);
void BeregnObligationHandelSum(TPRKundeSession& s, int32_t nr);
void BeregnPantebrevHandelSum(TPRKundeSession& s, int32_t nr);
void BeregnAktieHandelSum(TPRKundeSession& s, int32_t nr);
void BeregnInvesteringHandelSum(TPRKundeSession& s, int32_t nr);
bool IsHandelVaerdiIndtastetObligation(const TPRKundeSession& s, int32_t nr, int32_t handel);
bool IsHandelVaerdiIndtastetPantebrev(const TPRKundeSession& s, int32_t nr, int32_t handel);
bool IsHandelVaerdiIndtastetAktie(const TPRKundeSession& s, int32_t nr, int32_t handel);
bool IsHandelVaerdiIndtastetInvestering(const TPRKundeSession& s, int32_t nr, int32_t handel);
