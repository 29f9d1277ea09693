// The personal-tax-law disposal and the steps every disposal shares: the person's result area,
// the year's ceilings, the caps of the co-working-spouse amounts and the income totals.
#pragma once

#include <cstdint>

#include "business/core/virksession.h"

inline constexpr uint16_t cVirkIndkomstAar = 2009;

double GetMedarbejdendeLoft(uint16_t aar = cVirkIndkomstAar);
double GetKapitalafkastPILoft(uint16_t aar = cVirkIndkomstAar);

void PrepareDispositionResultat(TVirkSession& s, uint8_t first, uint8_t last);
void SumPersonligIndkomst(TVirkSession& s, int person);
// Both persons, whatever the interval.
void SumDispositionResultat(TVirkSession& s);
void CapOverfoertMedarbejdendeLige(TVirkSession& s, int person);
void CapOverfoertMedarbejdende(TVirkSession& s, int person);
void CapIndkomstMedarbejdende(TVirkSession& s, int person);

void PreparePSLBeregning(TVirkSession& s, uint8_t first, uint8_t last);
void CapPSLMedarbejdende(TVirkSession& s, uint8_t first, uint8_t last);
void PreparePSLMedCap(TVirkSession& s, uint8_t first, uint8_t last);
void CalcPSL(TVirkSession& s, uint8_t first, uint8_t last);
void CalcPSLFull(TVirkSession& s, uint8_t first, uint8_t last);
