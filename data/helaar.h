// Field access by number on the open customer, and the full-year amounts ("helårsbeløb") of a
// person liable to tax for part of the income year: liable days and months, the part-year
// tests, the fields exempt from conversion, the conversion with its ceilings and the group
// recomputations.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/ejendomrec.h"
#include "data/feltcelle.h"
#include "data/gemkunde.h"
#include "data/kundesession.h"
#include "data/sfeltobj.h"
#include "data/stamdatarec.h"

// The income year the full-year rules count in.
inline constexpr int cHelaarIndkomstAar = 2009;

// ---- Field access (numbers are filled on the left with "0" to four characters) ----

// The value object of a per-person amount field for person and column; of the voluntary
// payments field the person's (column ignored); nullptr for a missing field or another kind.
TSSpcFelt0Obj* GetFeltValueObj(TKundeSession& s, int feltNr, int person, int kolonne);
int GetFeltLineCount(TKundeSession& s, int feltNr, int person, int kolonne);
// Removes the lines of column 1 of the person; a field of another kind raises std::bad_cast,
// a missing field is left alone.
void ClearFeltLines(TKundeSession& s, int person, int feltNr);
void ClearFeltLinesIfPresent(TKundeSession& s, int feltNr, int person);

void FeltObjToCelle(const TSDoubFeltObj& felt, TFeltCelle& celle);
void CelleToFeltObj(const TFeltCelle& celle, TSDoubFeltObj& felt);
// Plain order: person 1 column 1, person 1 column 2, person 2 column 1, person 2 column 2.
void PlainToCelle(const double (&plain)[4], TFeltCelle& celle);
void CelleToPlain(const TFeltCelle& celle, double (&plain)[4]);

// A word whose low byte is person 1's value and high byte person 2's.
uint16_t GetToggFeltWord(const TSToggFeltObj& felt);
uint16_t GetBoolFeltWord(const TSBoolFeltObj& felt);
uint16_t GetByteFeltWord(const TSByteFeltObj& felt);

// ---- Fields of the foreign-income components record ----

// The value object that the components record's object area holds for the field, person and
// section. Fields 16006, 16008, 16080, 16089, 16081 take section 1..2, fields 16043, 16045,
// 16070, 16095, 16071 section 4..19 (else ERangeError); nullptr for any other field and while
// the customer has no components record.
TSSpcFelt0Obj* GetUdlandFeltValueObj(TKundeSession& s, int feltNr, int person, int sektion);
// The same list in a foreign-income object of its own (a window's working copy); nullptr for
// any other field.
TSSpcFelt0Obj* GetUdlandFeltLines(const TSUdlandObj& obj, int feltNr, int person, int sektion);
int GetUdlandFeltLineCount(TKundeSession& s, int feltNr, int person, int sektion);

// ---- Properties and business accounts lines of the open customer (index from 1) ----

int GetEjendomCount(TKundeSession& s, bool& har);
// Zero-fills Rec, then copies property n into it; an index outside the list is a range error.
void GetEjendomRecord(TKundeSession& s, int n, TEjendomRec& rec);
void PutEjendomRecord(TKundeSession& s, int n, const TEjendomRec& rec);
// Appends the line (the list owns it from then on); returns its position from 1.
int AddEjendom(TKundeSession& s, std::unique_ptr<TSSpcEjdObj> linje);
int GetVirkRegnskOplCount(TKundeSession& s, bool& har);
void GetVirkRegnskOplRecord(TKundeSession& s, int n, TVirkRegnskOplRec& rec);
void PutVirkRegnskOplRecord(TKundeSession& s, int n, const TVirkRegnskOplRec& rec);
void AddVirkRegnskOpl(TKundeSession& s);

// Saves the open customer without the master data.
bool SaveKunde(TKundeSession& s, const std::string& folder, const std::string& fileName,
               const TShellKontekst& shell);

// ---- Arithmetic of the foreign-income forms (no rounding) ----

// The products of the pairs, their sum, the share Pct per cent of the sum; the result is the
// share less Fradrag.
double SumProdukter2(const double (&a)[2], const double (&b)[2], double pct, double fradrag, double (&produkter)[2],
                     double& sum, double& andel);
double SumProdukter4(const double (&a)[4], const double (&b)[4], double pct, double fradrag, double (&produkter)[4],
                     double& sum, double& andel);
double Produkt(double a, double b);
// The four products Days x Rate, their total, its share Percent per cent, and the share less
// Credited.
void BeregnSatsBeloeb(double& p1, double& p2, double& p3, double days1, double days2, double rate1, double rate2,
                      double days3, double days4, double rate3, double rate4, double percent, double credited,
                      double& p4, double& total, double& converted, double& net);

// ---- Specification lines (third amount as entered, fourth the full-year amount) ----

void SumSpcLines(const TSSpcFelt0Obj& v, double (&sums)[9]);
// Kind 0: the sum of the third amounts; 1: of the fourth.
double SumSpcLineColumn(const TSSpcFelt0Obj& v, int kind);
void DeleteEmptySpcLines(TSSpcFelt0Obj& v);
void ClearSpcLinesOf(TSSpcFelt0Obj& v);

// ---- Part-year counts and tests ----

int32_t CalcLiableDays(const TStamdataRec& stam, int person);

// ---- A confirmed change of master data ----

// The master data each person's full-year amounts depend on.
struct THelaarGrundlag {
  int32_t Dage[2] = {0, 0};
  bool Uskiftet[2] = {false, false};
  uint8_t Psl14[2] = {0, 0};
  bool Omregn[2] = {false, false};
  bool Begr = false;
};
THelaarGrundlag HelaarGrundlag(const TStamdataRec& stam);
// The persons whose full-year amounts a change from Foer to Nu recomputes: -1 none, 0 both
// (a change of limited liability, too), else the one person.
int HelaarGenberegningPersoner(const THelaarGrundlag& foer, const TStamdataRec& nu);
// A deceased person's liability ends on the death date, as the master data window fills it in.
void KopierDoedsdatoer(TStamdataRec& stam);
// The days from the person's own date (joined or left the church, by the member byte) to the
// income year's end or from its start: the day count "from a date" the rules describe is this
// one, as the only own date of a person is the church date. The calendar-year count without the
// shifted-year mapping is not built: no rule of the program asks for it.
int32_t CalcChurchMemberDays(const TStamdataRec& stam, int person);
int32_t CalcLiableMonths(const TBerParamRec& bp, const TStamdataRec& stam, int person);
int32_t GetLiableDays(const TBerParamRec& bp, const TStamdataRec& stam, int person);
bool IsPartYear(const TStamdataRec& stam, int person);
bool IsPartYearToConvert(const TBerParamRec& bp, const TStamdataRec& stam, int person);
bool IsPartYearEnteredAsHelaar(const TBerParamRec& bp, const TStamdataRec& stam, int person);
bool IsPartYearAny(const TBerParamRec& bp, const TStamdataRec& stam, int person);
// The field's full-year amount is its entered amount.
bool IsFeltExemptFromHelaar(const TBerParamRec& bp, const TStamdataRec& stam, const TIndRec& recInd,
                            int person, int feltNr);
// Exempt, or the person is marked by the master data: column 2 is a copy of column 1.
bool IsHelaarsKopi(TKundeSession& s, const TStamdataRec& stam, int feltNr, int person);

// ---- Conversion ----

// The person's column 2 from column 1, with the field's ceiling.
void CalcHelaarsBeloebPair(TKundeSession& s, int feltNr, TFeltCelle& celle, const TStamdataRec& stam,
                           int person);
void CalcHelaarsBeloebRec(TKundeSession& s, int feltNr, double (&plain)[4], const TStamdataRec& stam,
                          int person);
// One amount, without ceiling.
void CalcHelaarsBeloeb(TKundeSession& s, int feltNr, double& result, const TStamdataRec& stam, int person,
                       double amount);
double GetHelaarsBeloeb(TKundeSession& s, int feltNr, const TStamdataRec& stam, int person, double amount);
// Mode 1 every field, mode 2 only copies, other modes none. With specification lines the
// lines are converted and column 2 is their sum (no ceiling).
void RecalcFeltCelle(TKundeSession& s, TFeltCelle& celle, int feltNr, int mode, int person);
void SumFeltLinesToCelle(TKundeSession& s, TFeltCelle& celle, int feltNr, int person, int kolonne);
// RecalcFeltCelle for a field of the components record: the lines are those of its object area
// for the field, person and section; without lines the plain amounts are converted.
void RecalcUdlandFelt(TKundeSession& s, double (&plain)[4], int feltNr, int sektion, int person, int mode);

// ---- Group recomputations on Kunde, Sum1 and the master data of the session ----

// Routine is the number the group routines are named after (2207, 1243, 5473, 2020, ...);
// an unknown number is a range error.
void RecalcHelaarsGruppe(TKundeSession& s, int routine, int person);
void RecalcHelaarsFelt1201(TKundeSession& s, int person);
void RecalcHelaarsFelt1201Direct(TKundeSession& s, int person);
// Every group routine, in the order of their table.
std::vector<int> HelaarsGruppeRutiner();
