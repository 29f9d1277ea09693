// The accounts printouts' shared routines: the default texts of the statement and specification
// headings, the grey of last year's column and the readers of the print settings, one of which
// also keeps the graphic-print flag. The page header and footer sections are the print form's
// (kit/printer/printkomp.h).
#pragma once

#include <cstdint>
#include <string>

struct TPRPrintContext;

// Settings by name from the context's container; Fallback when there is no container or no such
// setting. A setting of another kind raises.
bool PRBoolSetting(const TPRPrintContext* context, const std::string& name, bool fallback);
int32_t PRIntSetting(const TPRPrintContext* context, const std::string& name, int32_t fallback);
std::string PRStringSetting(const TPRPrintContext* context, const std::string& name, const std::string& fallback);

// A font size setting's points; 10 when it is no whole number.
int32_t PRFontSize(const std::string& text);

bool IsSpecMaksimerTekst(const TPRPrintContext* context);
bool IsAdskilKolonner(const TPRPrintContext* context);
bool IsSpecFlytOverskrift(const TPRPrintContext* context);
// The setting "Grafik", kept in the context's GrafikOn as well.
bool ReadGrafik(TPRPrintContext* context);

// Heading kinds: 0 income statement, 1 wealth statement, 2 capital explanation, 3 specifications,
// 4 specification heading, 5 the wealth statement's specification heading.
// The text of a cell; person 1 or 2 of a couple adds "_" and that person's name to the title.
std::string DefaultHeadingText(const TPRPrintContext* context, uint8_t kind, uint8_t cell, int32_t person);

// Grey of Percent (0 white, 100 black; outside the scale its nearest end) as a colour value
// 0x00BBGGRR.
int32_t GreyShade(int32_t percent);
// "BaggrundExAar" x 10 percent when "RasterExAar" is on, else white.
int32_t LastYearShade(const TPRPrintContext* context);
