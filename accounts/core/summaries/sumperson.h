// The summaries of a person's income and deduction kinds: wages, seafarers' income, staff
// benefits, anniversary and severance payments, recaptured depreciation, the shifted income year
// and the two deduction lists, grouped by SK number; the entry forms' SK-number checks and cell
// locks. These kinds belong to one person each and are summed for one person at a time, without
// a person split. Person is 1 or 2 (another raises ERangeError); a record number is a position of
// the person's list, whose item 0 stands for the heading row.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "accounts/core/summaries/sumbase.h"

class TPersonObj;
class TPRKundeSession;
class TLonIndkObj;

// Person 1 or 2 of the open accounts; another raises ERangeError.
TPersonObj& SumPerson(const TPRKundeSession& s, uint8_t person);

// ---- Summaries ----

// A row of an SK-number summary; the amounts are held under person 0.
class TSumLonIndkRecObj : public TSumRaekke<TSumLonIndkRecObj, TSumRaekkeObj, 4> {
public:
  using TSumRaekke::TSumRaekke;
  const char* ClassName() const override { return "TSumLonIndkRecObj"; }
  void CopyTo(TObjBase& dest) const override;
  enum : int { Indkomst, AMBidrag, AZedi, SPBidrag };
  int16_t SkNr = 0;
};

class TSumFradrRecObj : public TSumRaekke<TSumFradrRecObj, TSumRaekkeObj, 1> {
public:
  using TSumRaekke::TSumRaekke;
  const char* ClassName() const override { return "TSumFradrRecObj"; }
  void CopyTo(TObjBase& dest) const override;
  enum : int { Fradrag };
  int16_t SkNr = 0;
};

// A list of SK-number rows: getters by row give 0 past the end, setters add the rows.
template <class R>
class TSumSkNrListe : public TSumListe<R> {
public:
  using TSumListe<R>::GetCount;
  int16_t GetSkNr(int32_t row) const {
    const R* r = this->FindRaekke(row);
    return r ? r->SkNr : 0;
  }
  void SetSkNr(int32_t row, int16_t v) { this->NyRaekke(row).SkNr = v; }
};

// A getter and a setter of column Navn of an SK-number list, by row.
#define KV_SUM_SKNR_KOLONNE(Navn)                                                   \
  double Get##Navn(int32_t row) const { return this->Get(Raekke::Navn, 0, row); } \
  void Set##Navn(int32_t row, double v) { this->Set(Raekke::Navn, 0, row, v); }

// Row 0 is never filled; rows 1..m the SK groups that hold an amount, in the table's order.
class TSumLonIndkObj : public TSumSkNrListe<TSumLonIndkRecObj> {
public:
  const char* ClassName() const override { return "TSumLonIndkObj"; }
  KV_SUM_SKNR_KOLONNE(Indkomst)
  KV_SUM_SKNR_KOLONNE(AMBidrag)
  KV_SUM_SKNR_KOLONNE(AZedi)
  KV_SUM_SKNR_KOLONNE(SPBidrag)
};

class TSumFradrObj : public TSumSkNrListe<TSumFradrRecObj> {
public:
  const char* ClassName() const override { return "TSumFradrObj"; }
  KV_SUM_SKNR_KOLONNE(Fradrag)
};

// The jubilee summary: line 0 all types ("I alt"), lines 1..3 each type. Column 0 Indkomst,
// 1 HerafPension, 2 HerafTingsgaver.
class TSumJubiIndkObj : public TObjBase {
public:
  const char* ClassName() const override { return "TSumJubiIndkObj"; }
  // Another type gives the empty text and is ignored when set.
  std::string GetTekst(int type) const;
  void SetTekst(int type, const std::string& t);
  // Another type or column gives 0 and is ignored when set.
  double GetTal(int type, int kolonne) const;
  void SetTal(int type, int kolonne, double v);

private:
  std::array<T4KolonneObj, 4> Linjer;
};

// The shifted-income table: seven SK numbers with their texts and amounts.
struct TForskudtPost {
  int16_t SkNr = 0;
  std::string Tekst;
  double Beloeb = 0;
};

class TSumForskudtIndkObj : public TObjBase {
public:
  const char* ClassName() const override { return "TSumForskudtIndkObj"; }
  std::array<TForskudtPost, 7> Poster;
};

// ---- Grouping ----

// One place of an SK table: its number once a record of it was met, and the sums of the year.
struct TLoenGruppe {
  int16_t SkNr = 0;
  double Indkomst = 0, AZedi = 0, AMBidrag = 0, SPBidrag = 0;
};

// One place of a deduction table: the sums of year index 1 and 2; only the year asked is filled.
struct TFradragGruppe {
  int16_t SkNr = 0;
  std::array<double, 2> Fradrag{};
  double Get(int year) const { return Fradrag.at(static_cast<size_t>(year - 1)); }
};

// By place of the wage table (24), year 1 or 2; records of another SK number are left out.
std::vector<TLoenGruppe> GrupperLoenIndkomst(const TPRKundeSession& s, uint8_t person, int year = 1);
// By place of the seafarer table (6); each record of SK 274 is warned of and left out.
std::vector<TLoenGruppe> GrupperSoIndkomst(const TPRKundeSession& s, uint8_t person, int year = 1);
// By place of the table of deductions in personal income (8), year 1 or 2; each record of SK 344
// is warned of.
std::vector<TFradragGruppe> GrupperFradragPersIndk(const TPRKundeSession& s, uint8_t person, int year);
// By place of the itemised deductions' table (12).
std::vector<TFradragGruppe> GrupperLigningsFradrag(const TPRKundeSession& s, uint8_t person, int year);

// The sums of the person's jubilee records of a type (0 all types), year 1 or 2.
struct TJubiSum {
  double Indkomst = 0, HerafPension = 0, HerafTingsgaver = 0;
};
TJubiSum SummerJubiIndkomst(const TPRKundeSession& s, int type, uint8_t person, int year);

// The staff benefits of year 1 and 2.
struct TPersGoderSum {
  double DetteAar = 0, SidsteAar = 0;
};
TPersGoderSum SummerPersGoder(const TPRKundeSession& s, uint8_t person);

// The recaptured depreciation of the year and its taxable part.
struct TGenvundneAfskrivningerSum {
  double Afskrivninger = 0, Skattepligtig = 0;
};
TGenvundneAfskrivningerSum SummerGenvundneAfskrivninger(const TPRKundeSession& s, uint8_t person, int year);

// ---- The forms' summaries; each must be in its slot ----

void BeregnLonIndk(TPRKundeSession& s, uint8_t person);
void BeregnSoIndk(TPRKundeSession& s, uint8_t person);
void BeregnFradragPersIndk(TPRKundeSession& s, uint8_t person);
void BeregnLigningsFradrag(TPRKundeSession& s, uint8_t person);
void BeregnJubiIndk(TPRKundeSession& s, uint8_t person);
// The shared line: "I alt", the benefits of this year and of last year.
void BeregnPersGoder(TPRKundeSession& s, uint8_t person);
// The shared line: "I alt", this year's recaptured depreciation and its taxable part.
void BeregnGenvundneAfskrivninger(TPRKundeSession& s, uint8_t person);

// ---- The shifted income year ----

struct TForskudtLoen {
  double Indkomst = 0, AMBidrag = 0, SPBidrag = 0, Forskerindkomst = 0;
};
// Wages of SK 202 and 311 (334 as the researcher's), and seafarers' income of SK 272, year 1.
TForskudtLoen SummerForskudtLoen(const TPRKundeSession& s, uint8_t person);

// What the computation request takes of a wage record (Soemand: a seafarer's record): the record
// when its SK number has a place in the request, and of such a record's withheld labour-market
// contribution all in a calendar year, in a shifted one only what the shifted year's amounts
// carry. The statements count a record as this, so that their equity is the balance sheet's.
bool IsLoenTilBeregning(int16_t skNr, bool soemand);
// The same for the person: a researcher's wage (SK 334, 335) only under the researcher scheme,
// outside it the computation takes neither the wage nor its contribution.
bool IsLoenTilBeregning(const TPRKundeSession& s, uint8_t person, int16_t skNr, bool soemand);
double GetAMBidragTilBeregning(const TPRKundeSession& s, const TLonIndkObj& r, bool soemand, int year);

// A line of the shifted-income form: the year's amount, the part of it that belongs to last year
// (the form's entry), and the rest.
struct TForskudtLinje {
  double Beloeb1 = 0, Beloeb2 = 0, Beloeb3 = 0;
};
// Sets every first amount, caps the second at it and makes the third the difference.
void BeregnForskudtPoster(const TPRKundeSession& s, uint8_t person, std::array<TForskudtLinje, 7>& linjer);
// The shifted-income table; all seven amounts 0 unless the income year is shifted.
void BeregnForskudtIndkomst(TPRKundeSession& s, uint8_t person);

// ---- Checks: each message is shown once per record, and the amounts are cleared ----

// Every negative wage but on SK 317 is told of; nothing changes.
void KontrollerNegativLoen(const TPRKundeSession& s, uint8_t person);
// SK 1025, 6204, 7204 and 475 only under limited tax liability, 334 and 335 only under the
// researcher scheme.
void KontrollerLoenSkNr(TPRKundeSession& s, uint8_t person);
// Jubilee type 3 only under the researcher scheme.
void KontrollerJubiType3(TPRKundeSession& s, uint8_t person);
// SK 426 not under limited tax liability.
void KontrollerFradragPersIndkSkNr(TPRKundeSession& s, uint8_t person);
// SK 412 not, 427 and 9412 only under limited tax liability.
void KontrollerLigningsFradragSkNr(TPRKundeSession& s, uint8_t person);

// ---- Cell locks: true locks the cell; a lock that answers true first clears the cell's
// amounts (of both years unless said otherwise). False past the end of the list. ----

// Wages: A-tax for SK 475 and group 200.
bool IsLonSkNrUdenAZedi(TPRKundeSession& s, uint8_t person, int32_t nr);
// Wages: an SK number of group 200 or 201, which takes no labour-market contribution.
bool ErLonSkNrUdenAMBidrag(uint16_t skNr);
// Wages: both contributions for groups 200 and 201.
bool IsLonSkNrUdenAMBidrag(TPRKundeSession& s, uint8_t person, int32_t nr);
// Wages: the special pension contribution, always locked; this year's is cleared.
bool ClearLonSPBidrag(TPRKundeSession& s, uint8_t person, int32_t nr);
// Wages: SK 317 may be negative.
bool ErSkNr317(const TPRKundeSession& s, uint8_t person, int32_t nr);
// Seafarers: the days at sea for group 209.
bool IsSoSkNrGruppe209(TPRKundeSession& s, uint8_t person, int32_t nr);
// Seafarers: A-tax for group 203.
bool IsSoSkNrGruppe203(TPRKundeSession& s, uint8_t person, int32_t nr);
// Seafarers: both contributions for group 202.
bool IsSoSkNrGruppe202(TPRKundeSession& s, uint8_t person, int32_t nr);
// Seafarers: the special pension contribution, always locked; this year's is cleared.
bool ClearSoSPBidrag(TPRKundeSession& s, uint8_t person, int32_t nr);
// Jubilee: the gifts in kind for type 3.
bool IsForskerJubilaeum(TPRKundeSession& s, uint8_t person, int32_t nr);
// Deductions in personal income: last year's SK 426 in the income year 2009.
bool LockSkNr426LastYear(TPRKundeSession& s, uint8_t person, int32_t nr);
