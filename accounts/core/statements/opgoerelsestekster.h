// The texts of the income statement, balance sheet and capital account lines, by the kind
// number each node holds within its group. The specifications find the line they belong to by
// comparing texts, so a text is kept exactly, blanks included. A kind outside a table gives the
// empty text.
#pragma once

#include <cstdint>
#include <string>

class TPRKundeSession;

// Income statement: its sections.
std::string GetIndOpgTekst(uint8_t art);
// Income statement: the parts of personal income.
std::string GetIndPerTekst(uint8_t art);
// Income statement: the lines of personal income.
std::string GetIndPerIndTekst(uint8_t art);
// Income statement: the deductions in personal income.
std::string GetIndPerFraTekst(uint8_t art);
// Income statement: the lines of capital income.
std::string GetIndKaITekst(uint8_t art);
// Income statement: the property lines ("Værelses- og sommerhusudlejning " keeps its blank).
std::string GetIndKaIEjdTekst(uint8_t art);
// Income statement: the partnership share lines.
std::string GetIndKaIAnpTekst(uint8_t art);
// Income statement: the interest income lines.
std::string GetIndKaIRenteITekst(uint8_t art);
// Income statement: the interest expense lines.
std::string GetIndKaIRenteUTekst(uint8_t art);
// Income statement: the itemised deductions.
std::string GetIndLigTekst(uint8_t art);
// Income statement: the share income lines.
std::string GetIndAktTekst(uint8_t art);
// Balance sheet: the two sides; Total appends " I ALT", to any kind.
std::string GetForOpgTekst(uint8_t art, bool total);
// Balance sheet: the asset lines.
std::string GetForAktivTekst(uint8_t art);
// Balance sheet: the parts of the liabilities side; Total appends " I ALT" to the debt and the
// provisions, not to the equity.
std::string GetForPassivTekst(uint8_t art, bool total);
// Balance sheet: the provision line and the equity lines; the total flag is not looked at.
std::string GetForHensatTekst(uint8_t art, bool total);
std::string GetForEgenkapTekst(uint8_t art, bool total);
// Balance sheet: the debt lines.
std::string GetForGaldTekst(uint8_t art);
// Capital account: the movement of equity.
std::string GetKapForTekst(uint8_t art);
// Capital account: the income and its use; the taxes are those of the income year.
std::string GetKapIndTekst(uint8_t art);
// Capital account: the taxes of each person, named by the open customer's master data (0 person 1,
// 1 person 2).
std::string GetKapIndZediTekst(const TPRKundeSession& s, uint8_t art);
// Capital account: the private consumption lines.
std::string GetKapIndForbrugTekst(uint8_t art);
