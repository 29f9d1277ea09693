// Bonds, mortgage deeds, shares and investment certificates: the recomputation of a record's
// holding, prices, market value and price adjustments, and the summaries per person (market
// values, the tax return's income and gains by type, the price adjustments and the cash
// movement). Each operation is one routine over the kinds; the per-kind names are entries.
#pragma once

#include <cstdint>

#include "accounts/core/summaries/sumbase.h"
#include "accounts/core/summaries/sumlikvidmidl.h"
#include "accounts/core/summaries/vpapirhandler.h"

class TObligationObj;
class TPanteBrevObj;
class TAktieObj;
class TInvesteringObj;

class TSumObligationRecObj : public TSumRaekke<TSumObligationRecObj, TSumFormueBaseObj, 8> {
public:
  using TSumRaekke::TSumRaekke;
  const char* ClassName() const override { return "TSumObligationRecObj"; }
  enum : int {
    SelvangivelseRenter = FormueRegulering + 1,
    SelvangivelseKursavance,
    KursreguleringAfgang,
    KursreguleringUltimo,
    LikvidBevaegelse
  };
};

class TSumObligationObj : public TSumLikvidMidlListe<TSumObligationRecObj> {
public:
  const char* ClassName() const override { return "TSumObligationObj"; }
  KV_SUM_KOLONNE(SelvangivelseRenter)
  KV_SUM_KOLONNE(SelvangivelseKursavance)
  KV_SUM_KOLONNE(KursreguleringAfgang)
  KV_SUM_KOLONNE(KursreguleringUltimo)
  KV_SUM_KOLONNE(LikvidBevaegelse)
};

// The mortgage deeds' summary has the bonds' columns.
class TSumPantebrevObj : public TSumObligationObj {};

class TSumAktieRecObj : public TSumRaekke<TSumAktieRecObj, TSumFormueBaseObj, 21> {
public:
  using TSumRaekke::TSumRaekke;
  const char* ClassName() const override { return "TSumAktieRecObj"; }
  enum : int {
    SelvangivelseAktieindkomst = FormueRegulering + 1,
    SelvangivelseDanskUdbytte,
    Kursavance,
    KursavanceKapitalregulering,
    KursavanceIndkomst,
    KursreguleringAfgang,
    KursreguleringAfgangKapitalregulering,
    KursreguleringAfgangIndkomst,
    KursreguleringUltimo,
    KursreguleringUltimoKapitalregulering,
    KursreguleringUltimoIndkomst,
    LikvidBevaegelse,
    UdbytteNoteretDanskDepot,
    UdbytteUnoteretEjIndberettet,
    UdbytteNoteretEjDanskDepot,
    UdbytteUnoteretIndberettet,
    AktieindkomstNoteret,
    AktieindkomstUnoteret
  };
};

class TSumAktieObj : public TSumLikvidMidlListe<TSumAktieRecObj> {
public:
  const char* ClassName() const override { return "TSumAktieObj"; }
  KV_SUM_KOLONNE(SelvangivelseAktieindkomst)
  KV_SUM_KOLONNE(SelvangivelseDanskUdbytte)
  KV_SUM_KOLONNE(Kursavance)
  KV_SUM_KOLONNE(KursavanceKapitalregulering)
  KV_SUM_KOLONNE(KursavanceIndkomst)
  KV_SUM_KOLONNE(KursreguleringAfgang)
  KV_SUM_KOLONNE(KursreguleringAfgangKapitalregulering)
  KV_SUM_KOLONNE(KursreguleringAfgangIndkomst)
  KV_SUM_KOLONNE(KursreguleringUltimo)
  KV_SUM_KOLONNE(KursreguleringUltimoKapitalregulering)
  KV_SUM_KOLONNE(KursreguleringUltimoIndkomst)
  KV_SUM_KOLONNE(LikvidBevaegelse)
  KV_SUM_KOLONNE(UdbytteNoteretDanskDepot)
  KV_SUM_KOLONNE(UdbytteUnoteretEjIndberettet)
  KV_SUM_KOLONNE(UdbytteNoteretEjDanskDepot)
  KV_SUM_KOLONNE(UdbytteUnoteretIndberettet)
  KV_SUM_KOLONNE(AktieindkomstNoteret)
  KV_SUM_KOLONNE(AktieindkomstUnoteret)
};

class TSumInvesteringRecObj : public TSumRaekke<TSumInvesteringRecObj, TSumFormueBaseObj, 19> {
public:
  using TSumRaekke::TSumRaekke;
  const char* ClassName() const override { return "TSumInvesteringRecObj"; }
  enum : int {
    SelvangivelseAktieindkomst = FormueRegulering + 1,
    SelvangivelseKapitalIndk,
    UdlodningAktieMedZedi,
    UdlodningAktieUdenZedi,
    UdlodningKapitalMedZedi,
    UdlodningSkattefriMedZedi,
    UdlodningKapitalUdenZedi,
    UdlodningKapitalUdenZediAktiebaseret,
    UdlodningKapitalUdenZediObligationsbaseret,
    UdlodningKapitalUdenZediAndet,
    UdlodningSkattefriUdenZedi,
    KursreguleringAfgang,
    KursreguleringUltimo,
    LikvidBevaegelse,
    UdlodningAktieMedZediIndberettet,
    UdlodningAktieMedZediEjIndberettet
  };
};

class TSumInvesteringObj : public TSumLikvidMidlListe<TSumInvesteringRecObj> {
public:
  const char* ClassName() const override { return "TSumInvesteringObj"; }
  KV_SUM_KOLONNE(SelvangivelseAktieindkomst)
  KV_SUM_KOLONNE(SelvangivelseKapitalIndk)
  KV_SUM_KOLONNE(UdlodningAktieMedZedi)
  KV_SUM_KOLONNE(UdlodningAktieUdenZedi)
  KV_SUM_KOLONNE(UdlodningKapitalMedZedi)
  KV_SUM_KOLONNE(UdlodningSkattefriMedZedi)
  KV_SUM_KOLONNE(UdlodningKapitalUdenZedi)
  KV_SUM_KOLONNE(UdlodningKapitalUdenZediAktiebaseret)
  KV_SUM_KOLONNE(UdlodningKapitalUdenZediObligationsbaseret)
  KV_SUM_KOLONNE(UdlodningKapitalUdenZediAndet)
  KV_SUM_KOLONNE(UdlodningSkattefriUdenZedi)
  KV_SUM_KOLONNE(KursreguleringAfgang)
  KV_SUM_KOLONNE(KursreguleringUltimo)
  KV_SUM_KOLONNE(LikvidBevaegelse)
  KV_SUM_KOLONNE(UdlodningAktieMedZediIndberettet)
  KV_SUM_KOLONNE(UdlodningAktieMedZediEjIndberettet)
};

// Every record of the kind from its trades or its entered amounts: holding, acquisition sum and
// realised gain, then price and market value by the input principle and this year's two price
// adjustments. A record taken over from the securities program stays as it is while the
// customer depends on that program (mortgage deeds are never taken over). Shares also lose
// their third and fourth own pairs, taken over or not.
void OpdaterVPapirer(TPRKundeSession& s, TVPapirArt art);
void OpdaterObligationer(TPRKundeSession& s);
void OpdaterPantebreve(TPRKundeSession& s);
void OpdaterAktier(TPRKundeSession& s);
void OpdaterInvesteringer(TPRKundeSession& s);

// Person P's price adjustment of record Nr on the year's disposals (Afgang) or on the year-end
// holding, against the average price of the opening holding and year Year's purchases; 0 when
// there are none. Not rounded.
double KursreguleringVPapir(const TVPapirObj& v, TVPapirArt art, uint8_t person, int year, bool afgang);
double KursreguleringAfgangObligation(const TPRKundeSession& s, int32_t nr, uint8_t person, int year);
double KursreguleringUltimoObligation(const TPRKundeSession& s, int32_t nr, uint8_t person, int year);
double KursreguleringAfgangPantebrev(const TPRKundeSession& s, int32_t nr, uint8_t person, int year);
double KursreguleringUltimoPantebrev(const TPRKundeSession& s, int32_t nr, uint8_t person, int year);
double KursreguleringAfgangAktie(const TPRKundeSession& s, int32_t nr, uint8_t person, int year);
double KursreguleringUltimoAktie(const TPRKundeSession& s, int32_t nr, uint8_t person, int year);
double KursreguleringAfgangInvestering(const TPRKundeSession& s, int32_t nr, uint8_t person, int year);
double KursreguleringUltimoInvestering(const TPRKundeSession& s, int32_t nr, uint8_t person, int year);

// The kind's summary, with Both also last year's, which then has no market values; the slots
// must hold their objects. Row N is record N, row 0 the total.
void BeregnObligationer(TPRKundeSession& s, bool both);
void BeregnPantebreve(TPRKundeSession& s, bool both);
void BeregnAktier(TPRKundeSession& s, bool both);
void BeregnInvesteringer(TPRKundeSession& s, bool both);
// Row Nr of Sum from the record, year 1 or 2, without the market values.
void BeregnObligationRaekke(TSumObligationObj& sum, int32_t nr, const TObligationObj& o, int year);
void BeregnPantebrevRaekke(TSumPantebrevObj& sum, int32_t nr, const TPanteBrevObj& p, int year);
void BeregnAktieRaekke(TSumAktieObj& sum, int32_t nr, const TAktieObj& a, int year);
void BeregnInvesteringRaekke(TSumInvesteringObj& sum, int32_t nr, const TInvesteringObj& i, int year);

// The entry forms' cell locks; false past the end of the list.
bool IsFoertVedHandlerVPapir(const TPRKundeSession& s, TVPapirArt art, int32_t nr);
bool IsKursvaerdiIndtastetVPapir(const TPRKundeSession& s, TVPapirArt art, int32_t nr);
bool IsUdenPrimoVPapir(const TPRKundeSession& s, TVPapirArt art, int32_t nr);
bool IsFoertVedHandlerObligation(const TPRKundeSession& s, int32_t nr);
bool IsFoertVedHandlerPantebrev(const TPRKundeSession& s, int32_t nr);
bool IsFoertVedHandlerAktie(const TPRKundeSession& s, int32_t nr);
bool IsFoertVedHandlerInvestering(const TPRKundeSession& s, int32_t nr);
bool IsKursvaerdiIndtastetObligation(const TPRKundeSession& s, int32_t nr);
bool IsKursvaerdiIndtastetPantebrev(const TPRKundeSession& s, int32_t nr);
bool IsKursvaerdiIndtastetAktie(const TPRKundeSession& s, int32_t nr);
bool IsKursvaerdiIndtastetInvestering(const TPRKundeSession& s, int32_t nr);
bool IsUdenPrimoObligation(const TPRKundeSession& s, int32_t nr);
bool IsUdenPrimoPantebrev(const TPRKundeSession& s, int32_t nr);
bool IsUdenPrimoAktie(const TPRKundeSession& s, int32_t nr);
bool IsUdenPrimoInvestering(const TPRKundeSession& s, int32_t nr);
bool IsSkattefriObligation(const TPRKundeSession& s, int32_t nr);
