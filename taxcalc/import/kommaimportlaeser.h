// The comma-file reader's state over one run; shared by the keyword and the field-number units.
#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/tpstring.h"
#include "data/sfeltobj.h"
#include "taxcalc/foreign/udlandkomprec.h"
#include "taxcalc/import/kommaimport.h"
#include "taxcalc/sums/frivilligeindbetalinger.h"

// The per-person amount fields of the tax record a field line may set.
inline constexpr int kBeloebFelter[] = {
    200,  203,  205,  206,  208,  209,  211,  212,  213,  214,  215,  216,  217,  218,  220,  226,  227,  229,
    230,  233,  235,  236,  237,  239,  241,  243,  246,  247,  249,  250,  253,  254,  256,  257,  258,  259,
    260,  261,  266,  267,  269,  270,  272,  276,  277,  278,  280,  302,  303,  304,  305,  306,  309,  310,
    312,  315,  316,  317,  331,  334,  335,  336,  337,  338,  339,  341,  352,  353,  355,  356,  360,  364,
    365,  411,  412,  416,  417,  419,  422,  424,  425,  426,  427,  431,  432,  433,  434,  438,  440,  445,
    449,  450,  453,  454,  455,  464,  467,  469,  470,  472,  473,  474,  475,  477,  481,  483,  485,  488,
    489,  501,  502,  505,  506,  508,  519,  530,  531,  532,  533,  546,  547,  559,  568,  569,  570,  576,
    584,  593,  595,  598,  605,  624,  698,  717,  741,  743,  754,  818,  819,  820,  821,  825,  835,  849,
    874,  890,  895,  917,  918,  919,  923,  931,  945,  1006, 1009, 1016, 1017, 1023, 1025, 1026, 1131, 1134,
    1136, 1201, 1202, 1207, 1210, 1304, 1311, 1358, 1892, 1893, 2001, 2003, 2004, 2005, 2021, 2022, 2358, 2892,
    2893, 3439, 3490, 4358, 6204, 7204, 7266, 7358, 9001, 9002, 9011, 9012, 9021, 9022};
static_assert(std::size(kBeloebFelter) == 194);

// Fields that land in another field's block.
inline constexpr TIntPair kAndenBlok[] = {{469, 467}, {470, 454}, {474, 455}, {584, 576}};

inline constexpr const char* cKanIkkeLaese = "Kan ikke læse ledeord, reg.nr. eller beløb i linjen.";
inline constexpr const char* cIngenPerson = "Der er ikke valgt en person.";

// A decimal number with "." as decimal mark, an optional sign and exponent, nothing else.
bool ImportTalFraTekst(std::string_view t, double& v);
// The same, rounded half to even.
bool ImportHeltalFraTekst(std::string_view t, int64_t& v);
std::string RemoveChar(char c, std::string_view t);
// 2 for "J", 1 for "N", 0 otherwise.
uint8_t JaNejTegn(char c);

class TKommaImportLaeser {
public:
  TKommaImportLaeser(TKundeSession& s, const TKommaImportValg& valg, bool& afhVirk);
  // The whole file into the open customer; false when a line failed.
  bool Laes();

  // The log's lines after the title, as written at the end of the run.
  std::vector<std::string> Log;
  // A master-data value (CPR number, municipality, postcode) could not be read and was left out;
  // the rest of the file was read.
  bool VaerdiUdeladt = false;
  // The amounts written with "." and three digits after it ("300.000"), which read as a decimal
  // point here though a user may have meant thousands: each is logged with how it was read.
  int PunktumBeloeb = 0;

private:
  void InitImportTilstand();
  void Rapporter(const std::string& tekst, bool fatal);
  // Logs how Tekst was read when it has a "." with exactly three digits after it.
  void NoterPunktum(std::string_view tekst, double vaerdi);
  // A master-data value left out: asked as a line error when interactive, logged without
  // failing the run otherwise.
  void RapporterUdeladt(const std::string& tekst);
  bool KraeverPerson(const char* tekst);
  void GemFrivillige(int person);
  bool Noegleord();
  bool SaerligtFelt();
  void FeltLinje();
  void Dbo();
  bool ImportBeloebFelt(int nr, double beloeb);
  bool ImportLandLinjeFelt(int nr, double beloeb);
  void ImportRegnskabsOplFelt(int nr, double beloeb);
  void SetFeltBeloeb(TFeltCelle& celle, int nr, double beloeb);
  template <class B>
  void SetLandLinjeBeloeb(B& blok, std::size_t ofs, int nr, double beloeb);
  void OpdaterLandLinje(TLandBlok& blok);
  TVirkRegnskOplRec& RegnskabsOplRecord();
  void GemRegnskabsOpl();

  TKundeSession& S;
  const TKommaImportValg& Valg;
  bool& AfhVirk;

  int32_t Linje = 0;
  bool PersonValgt = false;
  uint8_t Person = 0;
  bool Helaar[2] = {false, false};
  int RegnskabsOpl = 1;
  int LandLinje = 0;
  int32_t FrivDato = 0;
  int LaestPerson = 0;
  bool Stop = false;
  bool Resultat = true;
  std::unique_ptr<TUdlandKompRec> Udland;
  std::unique_ptr<TSFrivilligeIndbetalingerAfRestskatObj> Samler;
  FrivilligeIndbetalingerType Frivillige;
  std::unique_ptr<TVirkRegnskOplRec> Regnskab;

  // The line in hand: as read without TABs, its key and the four forms of its value.
  std::string LinjeTekst, Key, Raa, Trimmet, Upper, Compact;
};
