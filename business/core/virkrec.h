// The routines over the business records: new records, the derived fields the entry forms keep
// current, the per-person sums and the questions about the persons' businesses.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "business/core/virksession.h"

// ---- New records ----
void InitVirkPerson(TVirkSession& s, int person);
// Ny clears the record and stamps its creation; without Ny only the last change is stamped.
void InitVirkKunde(TVirkSession& s, bool ny, const std::string& navn);
void InitVirksomhed(TVirkRecord& rec, const TStamdataRec& stam);
void SetVirkEjerFraStamdata(const TStamdataRec& stam, int person, TVirkRecord& rec);
// A new business in the next slot, filled by InitVirksomhed and numbered from NextVirkId;
// its number, or 0 when 20 businesses exist.
int AddVirksomhed(TVirkSession& s);

// ---- Rate buckets ----
double SumBeloeb7(TBeloeb7 b);
void RoundBeloeb7(TBeloeb7& b);
void BeregnBruttoBeloeb7(const TBeloeb7& src, TBeloeb7& dst);
void BeregnVirkZedi7(const TBeloeb7& src, TBeloeb7& dst);
void CopyBeloeb7(const TBeloeb7& src, TBeloeb7& dst);
double SumBeloeb5(TBeloeb5 b);
void RoundBeloeb5(TBeloeb5& b);
void BeregnVirkZedi5(const TBeloeb5& src, TBeloeb5& dst);
void CopyBeloeb5(const TBeloeb5& src, TBeloeb5& dst);

// ---- Persons and their businesses ----
uint8_t GetFoersteVirkNr(const TVirkSession& s, int person);
uint8_t GetAntalPersoner(const TVirkSession& s);
bool IsFoersteVirkAktiv(const TVirkSession& s);
void UpdateVirkPersonStatus(TVirkSession& s);
void UpdateVirkPersoner(TVirkSession& s);
// The range of persons with business data; empty (2..1) when neither has any.
void GetPersonInterval(const TVirkSession& s, uint8_t& first, uint8_t& last);
bool GetSkiftetBoLevende(const TVirkSession& s, uint8_t& person);
void InitCivilstandStatus(TVirkSession& s);
void ClearIkkeValgteOrdninger(TVirkSession& s, int antalPersoner);
bool IsAlleVirkAfvikletBlandet(const TVirkSession& s, int person);
bool IsAlleVirkOmdannet100(const TVirkSession& s, int person);
bool IsAlleVirkAfstaaet100(const TVirkSession& s, int person);
// The business takes its deposits and withdrawals from its schedule, and some are not 0.
bool HarSkemaBevaegelser(const TVirkRecord& v);
bool IsSkemaBevaegelserAngivet(const TVirkSession& s, int person);
bool HasDeltEjerskab(const TVirkSession& s, int person);
void ClearPersonDisposition(TVirkSession& s);
void ResetPersonVirkData(TVirkSession& s);
// The notice of what a reset took away from the disposal (each "_" a line break): the VSO
// persons' wished personal income, capital return and re-deposit that were given in Foer and are
// 0 now, and the approvals that were given and are withdrawn; empty when nothing was lost.
std::string TabteDispositionsValg(const std::array<TVirkPersonRec, 2>& foer, const TVirkSession& s);
// The persons' blocks as TabteDispositionsValg compares them, taken before a step that may reset.
std::array<TVirkPersonRec, 2> DispositionsFoer(const TVirkSession& s);
// ResetPersonVirkData, and the notice of the choices it took away (empty when none).
std::string ResetPersonVirkDataMedBesked(TVirkSession& s);

// ---- Derived amounts ----
void UpdateVirkSkemaStatus(TVirkSession& s, int virk);
void SumVirkHovedtal(TVirkSession& s, int virk);
void UpdateVirkHovedtalFraSkema(TVirkSession& s);
void SumPersonHovedtal(TVirkSession& s);
// The derived lines of a VSO area under last year's scheme; Virk, when given, is the business
// the area belongs to and gets the spouse's part of its return basis.
void DeriverVsoOplysninger(TVsoBlok& v, uint8_t ordningSidsteAar, double kontingent, const TVirkRecord* virk);
void BeregnPersonVsoGrundlag(TVirkSession& s, int person);
void BeregnAfkastgrundlagAegtefaelle(TVirkSession& s, int person);
void UpdateOverskudsdisponering(TVirkSession& s);
