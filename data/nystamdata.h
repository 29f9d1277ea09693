// The master data a new customer starts with: a married couple without deaths, liable for the
// whole income year, members of the national church, at the default address of the settings.
#pragma once

#include <cstdint>
#include <string>

#include "data/stamdatarec.h"

// The shell passes 0, the switch for replacing municipal rates, "2009" and the year's rate of
// limited tax liability. ProgramIniFile is the old INI file of the address settings (may be
// empty). A Kommune or PostNr setting that is no number raises EConvertError.
// The year's default limited-liability percentage, which a new customer starts with.
inline constexpr double cBegrPct2009 = 24.0;

void InitStamdataDefaults(TStamdataRec& rec, int16_t kommuneIndex, uint8_t opdaterSatser,
                          const std::string& yearText, double begrPct,
                          const std::string& operatorInitialer, const std::string& programIniFile);
