// The data-model services that are not built yet.
#include "taxcalc/stamtjenester.h"

#include "taxcalc/ikkebygget.h"

int32_t TIkkeByggetStamTjenester::GetLiableDays(int) { throw EIkkeBygget("skattepligtige dage"); }
int32_t TIkkeByggetStamTjenester::CalcLiableMonths(int) { throw EIkkeBygget("skattepligtige måneder"); }
bool TIkkeByggetStamTjenester::HarDelaarsDage(int) { throw EIkkeBygget("delårsdage"); }
bool TIkkeByggetStamTjenester::IsPartYearToConvert(int) { throw EIkkeBygget("delårsomregning"); }
bool TIkkeByggetStamTjenester::IsPartYearEnteredAsHelaar(int) { throw EIkkeBygget("delår indtastet som helår"); }
int32_t TIkkeByggetStamTjenester::TaelKirkeDage(int) { throw EIkkeBygget("kirkedage"); }
int TIkkeByggetStamTjenester::GetAlderFromCpr(uint16_t, const std::string&) { throw EIkkeBygget("alder fra CPR-nummer"); }
int TIkkeByggetStamTjenester::GetPensionsalder(const std::string&) { throw EIkkeBygget("pensionsalder"); }
TKommuneSatser TIkkeByggetStamTjenester::GetKommuneSatser(bool, int16_t) { throw EIkkeBygget("kommunesatser"); }
void TIkkeByggetStamTjenester::SaetBidragsSatsPerson(int, int, int, int, int, int) { throw EIkkeBygget("bidragssatser"); }
void TIkkeByggetStamTjenester::KopierBidragsSatser() { throw EIkkeBygget("bidragssatser"); }
double TIkkeByggetStamTjenester::GetFeltSats(int16_t) { throw EIkkeBygget("sundhedsbidragssats"); }
double TIkkeByggetStamTjenester::GetAarSats(int, int, bool, bool, int) { throw EIkkeBygget("årets bidragssats"); }
bool TIkkeByggetStamTjenester::HasUdlandBeloeb(int, int) { throw EIkkeBygget("forskudt indkomstår"); }
void TIkkeByggetStamTjenester::CalcHelaarsBeloebPair(const char*, TFeltCelle&, int) { throw EIkkeBygget("helårsomregning"); }
