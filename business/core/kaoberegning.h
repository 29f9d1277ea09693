// The capital return scheme KAO: the preparation, the six-step computation with the order of
// taking the cyclical-equalisation reserve to income, the forced taking to income, the negative
// net capital income that can raise the capital return, and the scheme's messages.
#pragma once

#include <cstdint>

#include "business/core/virksession.h"

// Every business of the person ends in the year, by disposal, conversion or both.
bool OphoererTotalt(const TVirkSession& s, int p);
void PrepareKAOBeregning(TVirkSession& s, uint8_t first, uint8_t last);
void PrepareKAOMedOrientering(TVirkSession& s, uint8_t first, uint8_t last);
void HentPSLResultatTilKAO(TVirkSession& s, int spouse);
void FordelIndtaegtsfoertKonj(TVirkSession& s, uint8_t first, uint8_t last);
// FormFlag: 1 when the disposal form computes, 0 in the simulation.
void CalcKAO(TVirkSession& s, uint8_t first, uint8_t last, bool formFlag);
void CalcKAOMedTotaler(TVirkSession& s, uint8_t first, uint8_t last, bool formFlag);
// True when a reserve was taken to income by force.
bool TvungenIndtaegtsfoersel(TVirkSession& s, uint8_t first, uint8_t last, bool formFlag);
bool CalcKAOFull(TVirkSession& s, uint8_t first, uint8_t last);
void CheckKonjHenlaeggelse25(const TVirkSession& s, int person);
void KAOOrienteringer(const TVirkSession& s, uint8_t first, uint8_t last);
// The negative net capital income as a positive amount, 0 when it is not negative.
double NegativNettokapitalindkomst(const TVirkSession& s, uint8_t first, uint8_t last);
double NettoKapitalindkomstVirk(const TVirkSession& s, int person);
