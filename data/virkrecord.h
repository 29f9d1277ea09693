// The business module's two stored records: the customer part (11530 bytes, one per customer,
// with a 5600-byte block per person) and the business record (3419 bytes, at most 20), stored
// byte for byte in the block "VIRKKUNDE"; and the 2008 business record (3403 bytes) read when a
// customer is carried over. Doubles sit at odd offsets: read and write them by value only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/exception.h"
#include "data/shortstr.h"

inline constexpr int cMaxVirk = 20;
inline constexpr int cVirkKundeRecSize = 11530;
inline constexpr int cVirkRecSize = 3419;
inline constexpr int cVirkRec2008Size = 3403;
inline constexpr int cVirkPersonRecSize = 5600;
inline constexpr uint16_t cVirkDataVersion = 100;

// Scheme codes of Ordning and OrdningSidsteAar.
enum : uint8_t { cOrdningVSO = 1, cOrdningKAO = 2, cOrdningPSL = 3, cOrdningIngen = 4 };

// Rate buckets: seven business-tax rates then their sum (and a spare), five reserve rates then
// their sum (and a spare).
inline constexpr int cBeloeb7Antal = 7;
inline constexpr int cBeloeb7Sum = 7;
inline constexpr int cBeloeb5Antal = 5;
inline constexpr int cBeloeb5Sum = 5;
inline constexpr double kSatser7[cBeloeb7Antal] = {50.0, 38.0, 34.0, 32.0, 30.0, 28.0, 25.0};
inline constexpr double kSatser5[cBeloeb5Antal] = {34.0, 32.0, 30.0, 28.0, 25.0};
inline constexpr double cAktuelVirksomhedsskatPct = 25.0;

// Elements of a VSO information area (52 doubles).
enum TVsoElement : int {
  vsoSkattemaessigtIndestaaende = 0, vsoMellemregningIndehaver, vsoHensatFaktiskHaevningPrimo,
  vsoGoodwillOevrigeAktiver, vsoTilgangIndestaaende, vsoAfgangIndestaaende, vsoBeregningsgrundlag,
  vsoBeregningsgrundlagKopi, vsoKorrektionEjendomme, vsoAfkastgrundlagPrimo, vsoHerafFinansielleAktiver,
  vsoAfkastgrundlagPrimoAegtefaelle, vsoIndskudskontoUltimoSidsteAar, vsoKorrektionEjendommeIndskud,
  vsoIndskudsforpligtelseKonj, vsoIndskudskontoPrimo, vsoReguleringNegativIndskudskonto,
  vsoIndskudskontoPrimoEfterRegulering, vsoAaretsIndskud, vsoHaevningerBogfoering, vsoPrivateAndele,
  vsoHaevningerIAlt, vsoSkattemaessigtIndestaaendeUltimo, vsoMellemregningIndehaverUltimo,
  vsoGoodwillOevrigeAktiverUltimo, vsoTilgangIndestaaendeUltimo, vsoAfgangIndestaaendeUltimo,
  vsoBeregningsgrundlagUltimo, vsoKorrektionEjendommeUltimo, vsoAfkastgrundlagUltimo,
  vsoHensatSenereHaevningUltimo, vsoHerafFinansielleAktiverUltimo
};
inline constexpr int cVsoAntal = 52;

// The 13 key figures (of 23 places) of a business and of a person's totals.
enum THovedtal : int {
  htResultatFoerRenter = 0, htRenteindtaegter, htRenteudgifter, htValutakursregulering,
  htAndreFinansieringsposter, htResultat, htKontingentArbejdsgiver, htSkattemaessigtResultat,
  htIndestaaendeEfterModregning, htMellemregning, htSkattemaessigtIndestaaende, htAndenKapitalindkomst,
  htUdlodningInvestering
};
inline constexpr int cHovedtalAntal = 23;
inline constexpr int cHovedtalNavngivne = 13;

inline constexpr int cSkemaAntal = 67;
inline constexpr int cSkema2008Antal = 62;
inline constexpr int cKAOSpecAntal = 10;

#pragma pack(push, 1)

// Groups of amounts inside the records. They are packed (alignment 1), so a reference to one
// inside a record is safe; their doubles are still read and written by value.
struct TBeloeb7 {
  double V[9];  // 50, 38, 34, 32, 30, 28, 25 %, the sum, a spare
  double Get(int k) const;  // 0..8
  void Set(int k, double v);
};
struct TBeloeb5 {
  double V[7];  // 34, 32, 30, 28, 25 %, the sum, a spare
  double Get(int k) const;  // 0..6
  void Set(int k, double v);
};
struct TVsoBlok {
  double V[cVsoAntal];
  double Get(int k) const;  // 0..51
  void Set(int k, double v);
};
struct THovedtalBlok {
  double V[cHovedtalAntal];
  double Get(int k) const;  // 0..22
  void Set(int k, double v);
};
struct TKAOSpec {
  double V[cKAOSpecAntal];
  double Get(int k) const;  // 0..9
  void Set(int k, double v);
};

struct TVirkPersonRec {
  uint8_t Ordning;
  uint8_t OrdningSidsteAar;
  uint8_t VSOAnvendtTidligere;
  TBeloeb7 OpsparetOverskudPrimo;
  TBeloeb5 KonjHenlPrimo;
  TBeloeb7 AfstaaetSidsteAar;
  THovedtalBlok HovedtalSum;  // 
  double Renteindtaegter;
  double Renteudgifter;
  TVsoBlok VSOOplysninger;
  uint8_t VSOSpecificeret;
  double KAOErhvervsaktiverPrimo;
  double KAOFinansielleAktiverPrimo;
  double KAOVarekreditorerPrimo;
  double KAOAfkastgrundlagPrimo;
  TKAOSpec KAOSpecPrimo;
  double KAOMaaneder;
  uint8_t KAOSpecPrimoAngivet;
  double KapitalindkomstUdenforVirk;
  double HerafSkibsvirksomhed;
  double KAOErhvervsaktiverUltimo;
  double KAOFinansielleAktiverUltimo;
  double KAOVarekreditorerUltimo;
  double KAOAfkastgrundlagUltimo;
  TKAOSpec KAOSpecUltimo;
  uint8_t KAOSpecUltimoAngivet;
  uint8_t Reserve1070[160];
  int16_t AntalVirksomheder;
  uint8_t HarVirksomhed;
  uint8_t DispositionGodkendt;  // also "no business data": set for a person without businesses
  double VirksomhedsskatPct;
  // The disposal area (1242 .. 2831).
  double Overskud;
  double Haevning;
  double SkattepligtigIndkomstFoerRenter;
  double OverfoertMedarbejdendeAegtefaelle;
  double OverfoertMedarbejdendeSidst;
  double ResultatFoerModregning;
  double SkattemaessigtResultatIAlt;
  double ResultatEfterOverfoersel;
  double AaretsSkattepligtigeOverskud;
  TBeloeb7 OpsparetOverskudPrimoEkskl;
  TBeloeb7 OpsparetOverskudInkl;
  TBeloeb7 UnderskudModregnet;
  TBeloeb7 UnderskudModregnetNetto;
  double AfkastgrundlagPrimoHerefter;
  TShortStr<5> KapitalafkastPeriode;
  double ForeloebigtKapitalafkast;
  double BegraensetAaretsOverskud;
  double AaretsNegativeNettokapitalindkomst;
  double BeregnetKapitalafkast;
  double TvangshaevningFinansielleAktiver;
  double FaktiskOensketHaevetKapitalafkast;
  double KapitalafkastOverfoertPI;
  double MinimumPersonligIndkomst;
  double HensaettelseUltimoHerfor;
  double MaksimumPersonligIndkomst;
  double HensaettelseUltimoHerforMaksimum;
  double OensketPersonligIndkomst;
  double BeregnetHensaettelseUltimo;
  double OensketHaevningGenindskud;
  double HensaettelseFaktiskUltimoHerefter;
  double AaretsOpsparedeOverskudEkskl;
  TBeloeb7 HaevetOpsparetOverskudPct;
  TBeloeb7 OpsparetOverskudTilBeskatning;
  TBeloeb7 OpsparetOverskudFortsaettende;
  TBeloeb7 FortsaettendeTilBeskatning;
  double AaretsBevaegelseIndskudskonto;
  double IndskudskontoUltimo;
  double TvangHensatFaktiskPrimo;
  double TvangOverfoertMedarbejdende;
  double VirksomhedsskatTeoretisk;
  double HaevetVedAfstaaelse;
  double TvangKapitalafkast;
  double BegraensetTilOverskud;
  double TvangshaevningIAlt;
  double HaevetVedDelafstaaelse;
  double HaevetVedTotalafstaaelse;
  double NegativIndskudskontoPrimo;
  double NegativIndskudskontoUltimo;
  double NegativtAfkastgrundlagPrimo;
  double NegativtAfkastgrundlagUltimo;
  double GrundlagRentekorrektion;
  double RentekorrektionBeregnet;
  double BegraensetNettorenteudgifter;
  double Rentekorrektion11Stk1;
  double SamletHaevning;
  double AaretsOverskud;
  double Stk2HaevetOpsparetOverskud;
  double HaevetPaaIndskudskonto;
  double Stk2AaretsIndskud;
  double Stk2GrundlagRentekorrektion;
  double Rentekorrektion11Stk2;
  double MaksimumMedarbejdende;
  double OpsparingVedMaksimum;
  double OpsparingVedMinimum;
  double ReguleringAfstaaelse;
  double ReguleringOmdannelse;
  double ReduktionOmdannelse;
  double ReguleringIndskudskonto;
  double PositivtOverskud;
  double HaevningEfterHensat;
  double OverskudEfterHaevning;
  double IndskudskontoPrimoResultat;
  double AaretsIndskudResultat;
  double AaretsHaevning;
  double HaevetOpsparetIAlt;
  double AaretsOpsparedeOverskud;
  double OverfoerslerIAlt;
  double OverfoerslerForudHaeveraekkefoelgen;
  double RelevantHaevningRest;
  double OverskudFoerRenterOgHenlaeggelse;
  double HenlaeggelseKonjunktur;
  TBeloeb5 IndtaegtsfoertKonj;
  double KonjHenlUltimo[5];
  uint8_t Reserve2496[336];
  // The result area (2832 .. 3983).
  double PersonligIndkomstVirksomhed;
  double KapitalindkomstVirksomhed;
  double SkattepligtigIndkomstVirksomhed;
  double ResterendeOverskud;
  TBeloeb7 HaevetOpsparetOverskudInkl;  // its sum is HaevetOpsparetOverskudPI
  TBeloeb7 HaevetVedrAfstaaet;
  TBeloeb7 HaevetVedrAfstaaetOmdannet;
  TBeloeb5 IndtaegtsfoertKonjResultat;  // its sum is IndtaegtsfoertKonjIAlt
  double PersonligIndkomstFoerRentekorrektion;
  double IndkomstMedarbejdendeAegtefaelle;
  double Rentekorrektion;
  double KapitalafkastPI;
  double RentekorrektionKapitalindkomst;
  double KapRenteindtaegter;
  double KapRenteudgifter;
  double KapitalafkastTilAegtefaelle;
  double KapitalafkastFraAegtefaelle;
  double EkstraordinaerKapitalindkomst;
  double BeregnetVirksomhedsskat;
  TBeloeb7 VirksomhedsskatUnderskudModregnet;
  TBeloeb7 VirksomhedsskatHaevetOpsparet;
  TBeloeb7 VirksomhedsskatAfstaaet;
  TBeloeb7 VirksomhedsskatAfstaaetOmdannet;
  double KonjZediHenlaeggelse;
  TBeloeb5 KonjZediIndtaegtsfoert;
  double VirksomhedsskatIAlt;
  double SkattefriHensatFaktiskPrimo;
  double SkattefriAaretsVirksomhedsskat;
  double SkattefriHaevningerIAlt;
  double AaretsUnderskud;
  double HaevetVedUnderskudsmodregning;
  double UnderskudIkkeModregnet;
  double IndkomstVirksomhedsbeskatning;
  double PersonligIndkomstSidsteAar;
  double PSLSkattemaessigtResultat;
  double PSLAaretsSkattepligtigeOverskud;
  uint8_t Reserve3664[320];
  uint8_t Reserve3984[1616];

  double KontingentArbejdsgiverforening() const { return HovedtalSum.V[htKontingentArbejdsgiver]; }
  double HaevetOpsparetOverskudPI() const { return HaevetOpsparetOverskudInkl.V[cBeloeb7Sum]; }
  double IndtaegtsfoertKonjIAlt() const { return IndtaegtsfoertKonjResultat.V[cBeloeb5Sum]; }
};

struct TVirkEjendom {
  TShortStr<11> EjdNavn;
  double Beloeb[11];  // KontantAnskaffelsessum .. VaerdiTidlVSO
  uint8_t KorrValgPrimo;
  uint8_t KorrValgTidl;
  uint8_t Reserve[40];
};

// The head, the persons and the tail of the customer part.
struct TVirkKundeRecord {
  uint16_t DataVersion;
  char Navn[80];  // the name's characters, no length byte
  uint16_t OprettetDato;
  TShortStr<3> OprettetAf;
  uint16_t AendretDato;
  TShortStr<3> AendretAf;
  uint16_t NextVirkId;
  TVirkPersonRec Person[2];
  TShortStr<33> Tekst11296;
  uint8_t PrintValg[2][10];
  uint8_t PrintVirk[cMaxVirk];
  uint8_t Reserve11370[160];

  // Person 1 or 2; another number is a range error.
  TVirkPersonRec& P(int person);
  const TVirkPersonRec& P(int person) const;
};

// The fields a 2008 business and a 2009 business share from offset 0 to the schedule.
#define KV_VIRK_HOVED_FELTER                                                                      \
  double DataVersion;                                                                             \
  TShortStr<33> VirkNavnZedi;                                                                     \
  uint16_t VirkId;                                                                                \
  uint8_t Udenlandsk;                                                                             \
  double EjerandelPerson1;                                                                        \
  uint8_t DriftPerson;                                                                            \
  uint8_t Afstaaet;                                                                               \
  double AfstaaetAndel;                                                                           \
  double AntalMaaneder;                                                                           \
  uint8_t Nystartet;                                                                              \
  uint8_t FortsatAdskillelse;                                                                     \
  double KontantNettovederlag;                                                                    \
  uint8_t HovedtalKilde; /* 1 key figures entered, 2 taken from the schedule */                   \
  TShortStr<34> ErhvervsdrivendeAdresse[3];                                                       \
  TShortStr<34> VirksomhedAdresse[3];                                                             \
  TShortStr<45> RevisorAdresse[3];                                                                \
  TShortStr<8> CvrSeNr;                                                                           \
  THovedtalBlok Hovedtal;                                                                       \
  TVirkEjendom Ejendom[3];                                                                        \
  uint8_t Reserve1049[994];                                                                       \
  TVsoBlok VirkVSOOplysninger;

// The fields behind the schedule: in 2009 from offset 2995, in 2008 from 2979.
struct TVirkRecordHale {
  double ReguleringAfstaaelseVirk;
  uint8_t Omdannet;
  double OmdannetAndel;
  uint8_t NedsaetterAnskaffelsessum;
  double KontantVaerdiVederlag;
  double AfkastgrundlagOmdannet;
  double ReguleringOmdannelseVirk;
};

struct TVirkRecord {
  KV_VIRK_HOVED_FELTER
  double SkemaBeloeb[cSkemaAntal];
  TVirkRecordHale Hale;
  uint8_t Reserve3037[382];

  double Skema(int i) const;
  void SetSkema(int i, double v);
  // The amount of a schedule row by its text number (10025 ...); a row without an amount is a
  // range error.
  double SkemaTekst(int tekstNr) const { return Skema(SkemaIndeks(tekstNr)); }
  static int SkemaIndeks(int tekstNr);
};

struct TVirkRecord2008 {
  KV_VIRK_HOVED_FELTER
  double SkemaBeloeb[cSkema2008Antal];
  uint8_t Ukendt2955[24];
  TVirkRecordHale Hale;
  uint8_t Ukendt3021[382];
};

#pragma pack(pop)
#undef KV_VIRK_HOVED_FELTER

static_assert(offsetof(TVirkPersonRec, OrdningSidsteAar) == 1);
static_assert(offsetof(TVirkPersonRec, VSOAnvendtTidligere) == 2);
static_assert(offsetof(TVirkPersonRec, OpsparetOverskudPrimo) == 3);
static_assert(offsetof(TVirkPersonRec, KonjHenlPrimo) == 75);
static_assert(offsetof(TVirkPersonRec, AfstaaetSidsteAar) == 131);
static_assert(offsetof(TVirkPersonRec, HovedtalSum) == 203);
static_assert(offsetof(TVirkPersonRec, HovedtalSum) + 8 * htKontingentArbejdsgiver == 251);
static_assert(offsetof(TVirkPersonRec, Renteindtaegter) == 387);
static_assert(offsetof(TVirkPersonRec, Renteudgifter) == 395);
static_assert(offsetof(TVirkPersonRec, VSOOplysninger) == 403);
static_assert(offsetof(TVirkPersonRec, VSOOplysninger) + 8 * vsoHensatSenereHaevningUltimo == 643);
static_assert(offsetof(TVirkPersonRec, VSOSpecificeret) == 819);
static_assert(offsetof(TVirkPersonRec, KAOErhvervsaktiverPrimo) == 820);
static_assert(offsetof(TVirkPersonRec, KAOAfkastgrundlagPrimo) == 844);
static_assert(offsetof(TVirkPersonRec, KAOSpecPrimo) == 852);
static_assert(offsetof(TVirkPersonRec, KAOMaaneder) == 932);
static_assert(offsetof(TVirkPersonRec, KAOSpecPrimoAngivet) == 940);
static_assert(offsetof(TVirkPersonRec, KapitalindkomstUdenforVirk) == 941);
static_assert(offsetof(TVirkPersonRec, HerafSkibsvirksomhed) == 949);
static_assert(offsetof(TVirkPersonRec, KAOErhvervsaktiverUltimo) == 957);
static_assert(offsetof(TVirkPersonRec, KAOAfkastgrundlagUltimo) == 981);
static_assert(offsetof(TVirkPersonRec, KAOSpecUltimo) == 989);
static_assert(offsetof(TVirkPersonRec, KAOSpecUltimoAngivet) == 1069);
static_assert(offsetof(TVirkPersonRec, AntalVirksomheder) == 1230);
static_assert(offsetof(TVirkPersonRec, HarVirksomhed) == 1232);
static_assert(offsetof(TVirkPersonRec, DispositionGodkendt) == 1233);
static_assert(offsetof(TVirkPersonRec, VirksomhedsskatPct) == 1234);
static_assert(offsetof(TVirkPersonRec, Overskud) == 1242);
static_assert(offsetof(TVirkPersonRec, OverfoertMedarbejdendeAegtefaelle) == 1266);
static_assert(offsetof(TVirkPersonRec, AaretsSkattepligtigeOverskud) == 1306);
static_assert(offsetof(TVirkPersonRec, OpsparetOverskudPrimoEkskl) == 1314);
static_assert(offsetof(TVirkPersonRec, OpsparetOverskudInkl) == 1386);
static_assert(offsetof(TVirkPersonRec, UnderskudModregnet) == 1458);
static_assert(offsetof(TVirkPersonRec, UnderskudModregnetNetto) == 1530);
static_assert(offsetof(TVirkPersonRec, AfkastgrundlagPrimoHerefter) == 1602);
static_assert(offsetof(TVirkPersonRec, KapitalafkastPeriode) == 1610);
static_assert(offsetof(TVirkPersonRec, ForeloebigtKapitalafkast) == 1616);
static_assert(offsetof(TVirkPersonRec, FaktiskOensketHaevetKapitalafkast) == 1656);
static_assert(offsetof(TVirkPersonRec, KapitalafkastOverfoertPI) == 1664);
static_assert(offsetof(TVirkPersonRec, AaretsOpsparedeOverskudEkskl) == 1736);
static_assert(offsetof(TVirkPersonRec, HaevetOpsparetOverskudPct) == 1744);
static_assert(offsetof(TVirkPersonRec, OpsparetOverskudTilBeskatning) == 1816);
static_assert(offsetof(TVirkPersonRec, OpsparetOverskudFortsaettende) == 1888);
static_assert(offsetof(TVirkPersonRec, FortsaettendeTilBeskatning) == 1960);
static_assert(offsetof(TVirkPersonRec, AaretsBevaegelseIndskudskonto) == 2032);
static_assert(offsetof(TVirkPersonRec, TvangHensatFaktiskPrimo) == 2048);
static_assert(offsetof(TVirkPersonRec, HaevetVedDelafstaaelse) == 2104);
static_assert(offsetof(TVirkPersonRec, NegativIndskudskontoPrimo) == 2120);
static_assert(offsetof(TVirkPersonRec, Stk2HaevetOpsparetOverskud) == 2200);
static_assert(offsetof(TVirkPersonRec, Rentekorrektion11Stk2) == 2232);
static_assert(offsetof(TVirkPersonRec, MaksimumMedarbejdende) == 2240);
static_assert(offsetof(TVirkPersonRec, ReguleringIndskudskonto) == 2288);
static_assert(offsetof(TVirkPersonRec, PositivtOverskud) == 2296);
static_assert(offsetof(TVirkPersonRec, RelevantHaevningRest) == 2376);
static_assert(offsetof(TVirkPersonRec, HenlaeggelseKonjunktur) == 2392);
static_assert(offsetof(TVirkPersonRec, IndtaegtsfoertKonj) == 2400);
static_assert(offsetof(TVirkPersonRec, KonjHenlUltimo) == 2456);
static_assert(offsetof(TVirkPersonRec, PersonligIndkomstVirksomhed) == 2832);
static_assert(offsetof(TVirkPersonRec, ResterendeOverskud) == 2856);
static_assert(offsetof(TVirkPersonRec, HaevetOpsparetOverskudInkl) == 2864);
static_assert(offsetof(TVirkPersonRec, HaevetOpsparetOverskudInkl) + 8 * cBeloeb7Sum == 2920);
static_assert(offsetof(TVirkPersonRec, HaevetVedrAfstaaet) == 2936);
static_assert(offsetof(TVirkPersonRec, HaevetVedrAfstaaetOmdannet) == 3008);
static_assert(offsetof(TVirkPersonRec, IndtaegtsfoertKonjResultat) == 3080);
static_assert(offsetof(TVirkPersonRec, IndtaegtsfoertKonjResultat) + 8 * cBeloeb5Sum == 3120);
static_assert(offsetof(TVirkPersonRec, PersonligIndkomstFoerRentekorrektion) == 3136);
static_assert(offsetof(TVirkPersonRec, IndkomstMedarbejdendeAegtefaelle) == 3144);
static_assert(offsetof(TVirkPersonRec, KapitalafkastTilAegtefaelle) == 3192);
static_assert(offsetof(TVirkPersonRec, EkstraordinaerKapitalindkomst) == 3208);
static_assert(offsetof(TVirkPersonRec, BeregnetVirksomhedsskat) == 3216);
static_assert(offsetof(TVirkPersonRec, VirksomhedsskatUnderskudModregnet) == 3224);
static_assert(offsetof(TVirkPersonRec, VirksomhedsskatHaevetOpsparet) == 3296);
static_assert(offsetof(TVirkPersonRec, VirksomhedsskatHaevetOpsparet) + 8 * cBeloeb7Sum == 3352);
static_assert(offsetof(TVirkPersonRec, VirksomhedsskatAfstaaet) == 3368);
static_assert(offsetof(TVirkPersonRec, VirksomhedsskatAfstaaetOmdannet) == 3440);
static_assert(offsetof(TVirkPersonRec, KonjZediHenlaeggelse) == 3512);
static_assert(offsetof(TVirkPersonRec, KonjZediIndtaegtsfoert) == 3520);
static_assert(offsetof(TVirkPersonRec, KonjZediIndtaegtsfoert) + 8 * cBeloeb5Sum == 3560);
static_assert(offsetof(TVirkPersonRec, VirksomhedsskatIAlt) == 3576);
static_assert(offsetof(TVirkPersonRec, SkattefriHaevningerIAlt) == 3600);
static_assert(offsetof(TVirkPersonRec, IndkomstVirksomhedsbeskatning) == 3632);
static_assert(offsetof(TVirkPersonRec, PSLSkattemaessigtResultat) == 3648);
static_assert(offsetof(TVirkPersonRec, PSLAaretsSkattepligtigeOverskud) == 3656);
static_assert(offsetof(TVirkPersonRec, Reserve3984) == 3984);
static_assert(sizeof(TVirkPersonRec) == cVirkPersonRecSize);

static_assert(offsetof(TVirkKundeRecord, Navn) == 2);
static_assert(offsetof(TVirkKundeRecord, OprettetDato) == 82);
static_assert(offsetof(TVirkKundeRecord, OprettetAf) == 84);
static_assert(offsetof(TVirkKundeRecord, AendretDato) == 88);
static_assert(offsetof(TVirkKundeRecord, AendretAf) == 90);
static_assert(offsetof(TVirkKundeRecord, NextVirkId) == 94);
static_assert(offsetof(TVirkKundeRecord, Person) == 96);
static_assert(offsetof(TVirkKundeRecord, Person) + cVirkPersonRecSize == 5696);
static_assert(offsetof(TVirkKundeRecord, Tekst11296) == 11296);
static_assert(offsetof(TVirkKundeRecord, PrintValg) == 11330);
static_assert(offsetof(TVirkKundeRecord, PrintVirk) == 11350);
static_assert(offsetof(TVirkKundeRecord, Reserve11370) == 11370);
static_assert(sizeof(TVirkKundeRecord) == cVirkKundeRecSize);

static_assert(sizeof(TVirkEjendom) == 142);
static_assert(offsetof(TVirkEjendom, Beloeb) == 12);
static_assert(offsetof(TVirkEjendom, KorrValgPrimo) == 100);
static_assert(offsetof(TVirkEjendom, KorrValgTidl) == 101);
static_assert(offsetof(TVirkRecord, VirkNavnZedi) == 8);
static_assert(offsetof(TVirkRecord, VirkId) == 42);
static_assert(offsetof(TVirkRecord, Udenlandsk) == 44);
static_assert(offsetof(TVirkRecord, EjerandelPerson1) == 45);
static_assert(offsetof(TVirkRecord, DriftPerson) == 53);
static_assert(offsetof(TVirkRecord, Afstaaet) == 54);
static_assert(offsetof(TVirkRecord, AfstaaetAndel) == 55);
static_assert(offsetof(TVirkRecord, AntalMaaneder) == 63);
static_assert(offsetof(TVirkRecord, Nystartet) == 71);
static_assert(offsetof(TVirkRecord, FortsatAdskillelse) == 72);
static_assert(offsetof(TVirkRecord, KontantNettovederlag) == 73);
static_assert(offsetof(TVirkRecord, HovedtalKilde) == 81);
static_assert(offsetof(TVirkRecord, ErhvervsdrivendeAdresse) == 82);
static_assert(offsetof(TVirkRecord, VirksomhedAdresse) == 187);
static_assert(offsetof(TVirkRecord, RevisorAdresse) == 292);
static_assert(offsetof(TVirkRecord, CvrSeNr) == 430);
static_assert(offsetof(TVirkRecord, Hovedtal) == 439);
static_assert(offsetof(TVirkRecord, Ejendom) == 623);
static_assert(offsetof(TVirkRecord, Reserve1049) == 1049);
static_assert(offsetof(TVirkRecord, VirkVSOOplysninger) == 2043);
static_assert(sizeof(TVirkRecordHale) == 42);
static_assert(offsetof(TVirkRecordHale, Omdannet) == 8);
static_assert(offsetof(TVirkRecordHale, NedsaetterAnskaffelsessum) == 17);
static_assert(offsetof(TVirkRecordHale, KontantVaerdiVederlag) == 18);
static_assert(offsetof(TVirkRecordHale, AfkastgrundlagOmdannet) == 26);
static_assert(offsetof(TVirkRecordHale, ReguleringOmdannelseVirk) == 34);
static_assert(offsetof(TVirkRecord, SkemaBeloeb) == 2459);
static_assert(offsetof(TVirkRecord, Hale) == 2995);
static_assert(offsetof(TVirkRecord, Hale) + offsetof(TVirkRecordHale, Omdannet) == 3003);
static_assert(offsetof(TVirkRecord, Hale) + offsetof(TVirkRecordHale, KontantVaerdiVederlag) == 3013);
static_assert(offsetof(TVirkRecord, Hale) + offsetof(TVirkRecordHale, ReguleringOmdannelseVirk) == 3029);
static_assert(sizeof(TVirkRecord) == cVirkRecSize);
static_assert(offsetof(TVirkRecord2008, VirkVSOOplysninger) == 2043);
static_assert(offsetof(TVirkRecord2008, DriftPerson) == 53);
static_assert(offsetof(TVirkRecord2008, Ukendt2955) == 2955);
static_assert(offsetof(TVirkRecord2008, Hale) == 2979);
static_assert(offsetof(TVirkRecord2008, Hale) + offsetof(TVirkRecordHale, Omdannet) == 2987);
static_assert(offsetof(TVirkRecord2008, Hale) + offsetof(TVirkRecordHale, OmdannetAndel) == 2988);
static_assert(sizeof(TVirkRecord2008) == cVirkRec2008Size);

// Throws a range error unless the person is 1 or 2.
void CheckVirkPerson(int person);
static_assert(sizeof(TBeloeb7) == 72 && sizeof(TBeloeb5) == 56 && sizeof(TVsoBlok) == 416);
static_assert(sizeof(THovedtalBlok) == 184 && sizeof(TKAOSpec) == 80);
