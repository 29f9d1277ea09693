#include "data/datkonto.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr int cPerson2Forskydning = 5600;
constexpr int cEjendomStart = 623, cEjendomLaengde = 142;

std::vector<TImportKonto> ByggKatalog() {
  std::vector<TImportKonto> k;
  k.reserve(256);  // the helpers hand out pointers into it
  const auto tekst = [&](uint16_t nr, const char* t, int byte, uint8_t laengde) {
    TImportKonto d;
    d.Konto = nr, d.Tekst = t, d.Art = TKontoArt::Tekst, d.Byte = byte, d.Laengde = laengde, d.Spoerg = true;
    k.push_back(d);
  };
  const auto janej = [&](uint16_t nr, const char* t, int byte) {
    TImportKonto d;
    d.Konto = nr, d.Tekst = t, d.Art = TKontoArt::JaNej, d.Byte = byte, d.Spoerg = true;
    k.push_back(d);
  };
  const auto beloeb = [&](uint16_t nr, std::string t, int byte, double def, bool skaleret, bool spoerg) {
    TImportKonto d;
    d.Konto = nr, d.Tekst = std::move(t), d.Art = TKontoArt::Beloeb, d.Byte = byte;  // Byte -1: checked only
    d.Default = def, d.Skaleret = skaleret, d.Spoerg = spoerg;
    k.push_back(d);
    return &k.back();
  };
  const auto interval = [](TImportKonto* d, double min, double max, const char* t) {
    d->HarInterval = true, d->Min = min, d->Max = max, d->IntervalTekst = t;
  };
  constexpr double kUendelig = std::numeric_limits<double>::infinity();

  // Group 1: identification and master data of a business.
  {
    TImportKonto cvr;
    cvr.Konto = 1000, cvr.Tekst = "CVR/SE-nr.", cvr.Art = TKontoArt::Tekst, cvr.Byte = 430, cvr.Laengde = 8;
    k.push_back(cvr);
    TImportKonto* andel = beloeb(1020, "Hvis I/S: % del af I/S tal", -1, 0, false, false);
    andel->Heltal = true;
    interval(andel, 0, 100, " skal være mellem 0 og 100");
  }
  tekst(5000, "Virksomhedens navn(i KV:Zazi)", 8, 33);
  tekst(5010, "Virksomhedens navn", 187, 34);
  tekst(5020, "Virksomhedens adresse", 222, 34);
  tekst(5030, "Virksomhedens postnr. og by", 257, 34);
  tekst(5070, "Revisors navn", 292, 45);
  tekst(5080, "Revisors adresse", 338, 45);
  tekst(5090, "Revisors postnr. og by", 384, 45);
  {
    TImportKonto* d = beloeb(5110, "Hvilken person driver virksomheden", 53, 1, false, true);
    d->Art = TKontoArt::Byte, d->Heltal = true;
    interval(d, 1, 2, " skal være 1 eller 2");
  }
  interval(beloeb(5130, "Person 1´s ejerandel(ægtefælle ejer resten)", 45, 100, false, true), 0, 100,
           " skal være mellem 0 og 100");
  janej(5140, "Udenlandsk virksomhed", 44);
  beloeb(5150, "Hvis udenlandsk: Land (ISO-kode)", -1, 0, false, false)->Art = TKontoArt::Ingen;
  interval(beloeb(5160, "Antal måneder i året", 63, 12, false, true), 0, 18, " skal være mellem 0 og 18");
  janej(5170, "Virksomheden afstået i året", 54);
  interval(beloeb(5180, "Afstået andel i %", 55, 0, false, true), 0, 100, " skal være mellem 0 og 100");
  janej(5190, "Fortsat adskillelse fra privatøkonomi", 72);
  interval(beloeb(5200, "Kontant nettovederlag", 73, 0, true, true), 0, kUendelig, " skal være >= 0");
  janej(5250, "Skattefri virksomhedsomdannelse i år", 3003);
  interval(beloeb(5260, "Omdannet andel i pct", 3004, 0, false, true), 0, 100, " skal være mellem 0 og 100");
  janej(5270, "Opsp. overskud nedsætter aktie anskaf.sum", 3012);
  beloeb(5280, "Kontant værdi af vederlag", 3013, 0, true, true);
  beloeb(5290, "Afkastgrundlag omdannet virksomhedsdel", 3021, 0, true, true);

  // Group 2: the business schedule and its tax corrections (-1: a result, not stored).
  static const struct {
    uint16_t Konto;
    const char* Tekst;
    int Byte;
  } kSkema[] = {
      {2100, "Nettoomsætning", 2459}, {2205, "Vareforbrug", 2467}, {2210, "Produktionsløn", 2475},
      {2240, "Andre stykomkostninger", 2483}, {2300, "Øvrig løn, gage m.m.", 2491},
      {2370, "Øvrige omkostninger", 2499}, {2380, "Driftsøkonomiske afskrivninger", 2507},
      {2400, "Sekundære og ekstraordinære indtægter", 2515}, {2405, "Sekundære og ekstraordinære udgifter", 2523},
      {2430, "Finansieringsindtægter", 2531}, {2435, "Finansieringsudgifter", 2539},
      {2440, "AndenKapitalindkomst", 2939}, {2445, "Udlodning", 2947}, {2499, "Driftsøkonomisk resultat", -1},
      {2520, "Anlægsaktiver", 2675}, {2553, "Varebeholdning", 2683}, {2554, "Igangværende arbejder", 2691},
      {2565, "Tilgodehavender for salg og tjenesteydelser", 2699}, {2585, "Øvrige omsætningsaktiver", 2707},
      {2600, "Leverandører varer og tjenesteydelser", 2715}, {2605, "Kortfristet gæld i øvrigt", 2731},
      {2612, "Langfristet gæld", 2739}, {2625, "Hensættelser", 2747}, {2799, "Egenkapital ultimo", -1},
      {3100, "Korrektion nettoomsætning", 2579}, {3205, "Korrektion vareforbrug", 2587},
      {3210, "Korrektion produktionsløn", 2595}, {3240, "Korrektion andre stykomkostninger", 2603},
      {3300, "Korrektion øvrig løn, gage m.m.", 2611}, {3370, "Korrektion øvrige omkostninger", 2619},
      {3400, "Korrektion sekundære og ekstraordinære indtægter", 2635},
      {3405, "Korrektion sekundære og ekstraordinære udgifter", 2643},
      {3430, "Korrektion finansieringsindtægter", 2651}, {3435, "Korrektion finansieringsudgifter", 2659},
      {3499, "Skattemæssigt resultat", -1}, {3553, "Korrektion varebeholdning", 2779},
      {3554, "Korrektion igangværende arbejder", 2787},
      {3565, "Korrektion tilgodehavnende salg og tjenesteydelser", 2795},
      {3585, "Korrektion øvrige omsætningsaktiver", 2803},
      {3600, "Korrektion leverandører varer og tjenesteydelser", 2811},
      {3605, "Korrektion kortfristet gæld i øvrigt", 2827}, {3612, "Korrektion langfristet gæld", 2835},
      {3625, "Korrektion hensættelser", 2843}, {3799, "Skattemæssig egenkapital", -1},
      {3870, "Skattemæssige afskrivninger", 2563}, {3886, "Skattemæssige værdier af anlægsaktiver", 2771},
      {4020, "Arbejdsgiverkontingent", 2627}, {4030, "Mellemregning", 2723},
  };
  for (const auto& s : kSkema) beloeb(s.Konto, std::string("Virksomhedsskema ") + s.Tekst, s.Byte, 0, true, false);

  // Group 3: the VSO account of the business.
  static const struct {
    uint16_t Konto;
    const char* Tekst;
    int Byte;
  } kVso[] = {
      {6010, "VSO Indskud", 2187}, {6020, "VSO Hævninger iflg. bogføring", 2195}, {6030, "VSO Private andele", 2203},
      {6100, "VSO Primo Skattemæssigt indestående i virksomhed", 2043},
      {6110, "VSO Primo Mellemregning med indehaver", 2051}, {6120, "VSO Primo Hensat til senere hævning", 2059},
      {6130, "VSO Primo Goodwill og øvrige aktiver", 2067}, {6140, "VSO Primo Tilgang indestående i øvrigt", 2075},
      {6150, "VSO Primo Afgang indestående i øvrigt", 2083}, {6160, "VSO Primo Korrektion til ejendomme", 2107},
      {6170, "VSO Primo Finansielle aktiver", 2123}, {6180, "VSO Primo Indskudskonto ultimo sidste år", 2139},
      {6310, "VSO Ultimo Goodwill og øvrige aktiver", 2235}, {6320, "VSO Ultimo Tilgang indestående i øvrigt", 2243},
      {6330, "VSO Ultimo Afgang indestående i øvrigt", 2251}, {6340, "VSO Ultimo Korrektion til ejendomme", 2267},
      {6350, "VSO Ultimo Finansielle aktiver", 2291},
  };
  for (const auto& s : kVso) beloeb(s.Konto, s.Tekst, s.Byte, 0, true, true);

  // Groups 4 and 5, per person: the account's last digit.
  static const char* const kPct7[] = {"50%", "38%", "34%", "32%", "30%", "28%", "25%"};
  static const char* const kPct5[] = {"34%", "32%", "30%", "28%", "25%"};
  for (int p = 1; p <= 2; ++p) {
    const std::string person = "Person " + std::to_string(p) + " ";
    const int fp = (p - 1) * cPerson2Forskydning;
    const auto nr = [&](int base) { return static_cast<uint16_t>(base + p); };
    {
      TImportKonto* d = beloeb(nr(7010), person + "VSO/KAO/PSL i året", 96 + fp, 0, false, true);
      d->Art = TKontoArt::Byte, d->Heltal = true;
      interval(d, 1, 3, " skal være mellem 1 og 3");
      d = beloeb(nr(7020), person + "VSO/KAO/PSL/NEJ sidste år", 97 + fp, 0, false, true);
      d->Art = TKontoArt::Byte, d->Heltal = true;
      interval(d, 1, 4, " skal være mellem 1 og 4");
      janej(nr(7030), (person + "VSO anvendt i 4 års perioden før sidste år").c_str(), 98 + fp);
    }
    for (int i = 0; i < 7; ++i)
      beloeb(nr(7110 + 10 * i), person + "Opsparet overskud primo (" + kPct7[i] + ")", 99 + 8 * i + fp, 0, false, true);
    static const int kKonj[] = {7200, 7300, 7400, 7500, 7600};
    for (int i = 0; i < 5; ++i)
      beloeb(nr(kKonj[i]), person + "Henlæggelse til konjunkturudligning primo (" + kPct5[i] + ")",
             171 + 8 * i + fp, 0, false, true);
    for (int i = 0; i < 7; ++i)
      beloeb(nr(7310 + 10 * i), person + "Vedr. afstået virksomhed sidste år (" + kPct7[i] + ")", 227 + 8 * i + fp, 0,
             false, true);
    static const struct {
      const char* Tekst;
      int Primo, Ultimo;
    } kKao[] = {
        {"Værdi af ejendom", 948, 1085}, {"Værdi af bil", 956, 1093}, {"Driftsmidler", 964, 1101},
        {"Finansielle aktiver", 972, 1109}, {"Varedebitorer", 980, 1117}, {"Varelager", 988, 1125},
        {"Nettoværdi af igangværende arbejde", 996, 1133}, {"Varekreditorer", 1004, 1141},
        {"Øvrige aktiver", 1020, 1157},
    };
    for (int i = 0; i < 9; ++i) {
      beloeb(nr(8010 + 10 * i), person + "Primo - " + kKao[i].Tekst, kKao[i].Primo + fp, 0, false, true);
      beloeb(nr(8310 + 10 * i), person + "Ultimo - " + kKao[i].Tekst, kKao[i].Ultimo + fp, 0, false, true);
    }
  }

  // Group 6: properties 1-3 of the business, the account's last digit.
  static const char* const kEjendom[] = {
      "Kontant anskaffelsessum", "Ombygningsudgifter før 1/1-86", "Ombygningsudgifter 1/1-86 - 31/12 sidste år",
      "Ombygningsudgifter i året", "Afgang fra ejendom pr. ultimo sidste år", "Afgang fra ejendom i året",
      "Ejendomsvurdering 1/1-86 (18. alm. vurdering)", "Ejendomsvurdering primo året ekskl. byrder",
      "Formueværdi primo", "Formueværdi ultimo", "Ejd. værdi ved tidligere anvendelse af VSO",
  };
  for (int j = 1; j <= 3; ++j) {
    const std::string ejendom = "Ejendom " + std::to_string(j) + " - ";
    const int start = cEjendomStart + cEjendomLaengde * (j - 1);
    tekst(static_cast<uint16_t>(9000 + j), (ejendom + "Ejendommens navn").c_str(), start, 11);
    for (int i = 0; i < 11; ++i)
      beloeb(static_cast<uint16_t>(9010 + 10 * i + j), ejendom + kEjendom[i], start + 12 + 8 * i, 0, true, false);
  }
  std::sort(k.begin(), k.end(), [](const TImportKonto& a, const TImportKonto& b) { return a.Konto < b.Konto; });
  return k;
}

const std::vector<TImportKonto>& Katalog() {
  static const std::vector<TImportKonto> k = ByggKatalog();
  return k;
}

}  // namespace

const TImportKonto* FindImportKonto(uint16_t konto) {
  const auto& k = Katalog();
  const auto it = std::lower_bound(k.begin(), k.end(), konto,
                                   [](const TImportKonto& d, uint16_t n) { return d.Konto < n; });
  return it != k.end() && it->Konto == konto ? &*it : nullptr;
}

int GetKontoGruppe(int konto) {
  if ((konto >= 1000 && konto <= 1999) || (konto >= 5000 && konto <= 5999)) return 1;
  if (konto >= 2000 && konto <= 4999) return 2;
  if (konto >= 6000 && konto <= 9999) return konto / 1000 - 3;
  return 0;
}

bool IsIgnoreretStamKonto(uint16_t konto) {
  static const uint16_t kIgnoreret[] = {1010, 1030, 1040, 1101, 1102, 1111, 1112, 1121, 1122, 1131, 1132, 1141, 1142,
                                        1151, 1152, 1161, 1162, 1171, 1172, 1181, 1182, 1191, 1192, 1201, 1202, 1500,
                                        1510, 1520, 1530, 5040, 5050, 5060, 5100, 5210, 5220, 5230, 5240};
  return std::find(std::begin(kIgnoreret), std::end(kIgnoreret), konto) != std::end(kIgnoreret);
}

std::string ImportColumnText(uint16_t konto) {
  const TImportKonto* d = FindImportKonto(konto);
  return d ? d->Tekst : std::string();
}

int ImportKontoAntal() { return static_cast<int>(Katalog().size()); }
