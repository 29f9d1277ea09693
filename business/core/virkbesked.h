// The business module's messages ("_" is a line break), its numbered remark box and the names
// of its program titles and its header, footer and help files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr const char* cVirkAarKode = "09";
inline constexpr const char* cVirkTitel2009 = "KV:Zazi 2009 Virksomhedsmodul";
inline constexpr const char* cVirkTitel2008 = "KV:Zazi 2008 Virksomhedsmodul";
inline constexpr const char* cSkatTitel2009 = "KV:Zazi 2009 Skattemodul";
inline constexpr const char* cSkatTitel2008 = "KV:Zazi 2008 Skattemodul";
// The title the checks' remarks carry.
inline constexpr const char* cVirkFejlTitel = "ZEVE2009";

// "HeadVI09.dat", "FootVI09.dat" and "KVVIRK09.chm" for the year code "09".
std::string HeadVIFilNavn(std::string_view aarKode = cVirkAarKode);
std::string FootVIFilNavn(std::string_view aarKode = cVirkAarKode);
std::string VirkHjaelpFilNavn(std::string_view aarKode = cVirkAarKode);

bool AskJaNej(std::string_view tekst);
void ShowAdvarsel(std::string_view tekst);
void ShowInformation(std::string_view tekst);
void ShowFejl(std::string_view tekst);

// The remark's text before its line breaks are made: title (20), "Fejl" and the number in five
// places, the first line, "Virksomhed N" when Virk is above 0, the second line, then the third
// and fourth; each step cut to its length, the whole to 255 Windows-1252 bytes.
std::string VirkBemaerkningTekst(std::string_view titel, uint16_t nr, std::string_view linje1, uint8_t virk,
                                 std::string_view linje2, std::string_view linje3, std::string_view linje4);
void ShowVirkBemaerkning(std::string_view titel, uint16_t nr, std::string_view linje1, uint8_t virk,
                         std::string_view linje2, std::string_view linje3, std::string_view linje4);
// 1 save anyway (Yes), 3 Cancel (also Escape), otherwise 0.
int AskSaveDespiteVirkBemaerkning(std::string_view titel, uint16_t nr, std::string_view linje1, uint8_t virk,
                                  std::string_view linje2, std::string_view linje3, std::string_view linje4);
// A property's error: the location is "Virk. N Ejendom K" cut to 17 characters (empty when both
// numbers are 0). The question answers 1 save anyway (Yes), 3 Cancel, otherwise 0.
std::string EjdFejlTekst(std::string_view titel, uint16_t nr, std::string_view sektion, std::string_view tekst1,
                         std::string_view tekst2, std::string_view tekst3, int ejendom, int virk);
int AskSaveDespiteEjdFejl(std::string_view titel, uint16_t nr, std::string_view sektion, std::string_view tekst1,
                          std::string_view tekst2, std::string_view tekst3, int ejendom, int virk);
