// What the accounts' data, entry forms and printouts share: the year constants, the layout version
// of the accounts block, the header and footer file names, the choice lists with their stored
// codes, and the module defaults that new records take.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// The layout version written into the customer's accounts.
inline constexpr int16_t PRVersion = 210;

inline constexpr const char* AarKort = "09";
inline constexpr const char* IndkomstAar = "2009";
inline constexpr const char* NaesteAar = "2010";
inline constexpr const char* SidsteAarKort = "08";
inline constexpr const char* SidsteIndkomstAar = "2008";
inline constexpr const char* Aar2Tilbage = "2007";
inline constexpr const char* Aar3Tilbage = "2006";
inline constexpr const char* Aar4Tilbage = "2005";
inline constexpr const char* Aar5Tilbage = "2004";

// The page-header and page-footer definition files of the accounts module ("HeadPR09.dat",
// "FootPR09.dat").
extern const std::string HeadPRFil;
extern const std::string FootPRFil;

// A choice list of the entry forms: a record stores the code, the form shows the text at the same
// position.
struct TPRValgListe {
  std::span<const char* const> Tekster;
  std::span<const uint8_t> Koder;
};

inline constexpr int PRValgListeAntal = 29;
// List Nr, 1..29; another number is a range error.
const TPRValgListe& PRValgListe(int nr);
// The text of a stored code in list Nr; empty for a code the list does not have.
std::string PRValgTekst(int nr, uint8_t kode);

// The module-wide defaults that record constructors copy into new records. The settings fill
// them at start and whenever the user changes the default principles (a byte default is the
// stored setting plus 1, so that it is already a code).
struct TPRStandarder {
  uint8_t StdAndel = 100;  // person 1's share in per cent
  uint8_t EjdVurd = 1;
  uint8_t PrioKursInput = 1;
  uint8_t PrioVurd = 1;
  uint8_t AnpInput = 1;
  uint8_t VPapirStdInput = 1;
  uint8_t AktInput = 1;
  uint8_t AktTilAfgInput = 1;
  uint8_t OblInput = 1;
  uint8_t OblTilAfgInput = 1;
  uint8_t PanInput = 1;
  uint8_t PanTilAfgInput = 1;
  uint8_t InvInput = 1;
  uint8_t InvTilAfgInput = 1;
  uint8_t VirkInput = 1;
  uint8_t VirkKorrektionVurd = 1;
  uint8_t HenlagInput = 1;
  uint8_t UdsZediInput = 1;
  uint8_t HenlagVurd = 1;
  uint8_t UdsZediVurd = 1;
  uint8_t IndkUdlStd1 = 1;
  uint8_t IndkUdlStd2 = 3;
  uint8_t IndkUdlStd3 = 2;
  uint8_t DivKapStd = 2;
  double UdsZediPctNuAar = 0.0;
  double UdsZediPctExAar = 0.0;
  uint8_t PlacUbeskatIndk = 1;
  uint8_t PlacAktier = 1;
  double NulBeloeb = 0.0;
  double StdKurs = 100.0;
  uint8_t MellemKontoVurd = 1;
  uint8_t PlacUdsZedi = 1;
  uint8_t PlacOpsOver = 1;
};

// The module defaults in force.
TPRStandarder& PRStandarder();

// Puts the module defaults back as they were when the scope began (tests, trial settings).
class TPRStandarderScope {
public:
  TPRStandarderScope() : Old(PRStandarder()) {}
  ~TPRStandarderScope() { PRStandarder() = Old; }
  TPRStandarderScope(const TPRStandarderScope&) = delete;
  TPRStandarderScope& operator=(const TPRStandarderScope&) = delete;

private:
  TPRStandarder Old;
};
