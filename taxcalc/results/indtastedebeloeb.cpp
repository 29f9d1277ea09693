// Entered-amount totals.
#include "taxcalc/results/indtastedebeloeb.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "base/exception.h"
#include "data/helaar.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/virkberegning.h"
#include "taxcalc/validation/udlandkontrol.h"
#include "taxcalc/validation/udlandland.h"

namespace {

// Added in this order; block 92 of the derived sums and the two terms of 1221 - 0435 sit
// between them (see FeltListe).
constexpr const char* kFelterFoer92[] = {"0202", "5304", "0207", "0210", "0212", "0229", "0243", "0250", "0253",
                                         "0256", "0260", "0416", "0426", "0425", "0433", "0477", "0214", "0217",
                                         "0218", "0233", "0239", "0247", "0249", "0254", "0481", "0483", "0485",
                                         "0489", "0411", "0417", "0419", "0439", "0449", "0472", "0501", "0505",
                                         "0502"};
constexpr const char* kFelterEfter92[] = {"0310", "0312", "0316"};
constexpr const char* kFelterMellem[] = {"0213", "0237", "0246"};
constexpr const char* kFelterSidst[] = {
    "0438", "0473", "0488", "0531", "0331", "0235", "0593", "0605", "0215", "0825", "0931", "0275", "0280",
    "0431", "0432", "0434", "1230", "0440", "0445", "0835", "0261", "0266", "7266", "0258", "0259", "0568",
    "0569", "0519", "0267", "0272", "0450", "0274", "0453", "0506", "0508", "0595", "0874", "0917", "0918",
    "0919", "0923", "0427", "0559", "0475"};
constexpr const char* kAndenListe[] = {"0892", "0893", "9000", "9010", "9020", "1017"};
constexpr const char* kTredjeListe[] = {"0203", "0206", "0208", "0209", "0211", "0220", "0422", "0424"};

// Signed members: +1 added, -1 subtracted.
struct TLed {
  std::size_t Ofs;
  int Fortegn;
};
constexpr TLed kLoenLed[] = {
    {loen::Loen, 1},           {loen::Loen2, 1},         {loen::LoenUdenAM, 1},
    {loen::LoenBagud, 1},      {loen::LoenBagud2, 1},    {loen::LoenBagudUdenAM, 1},
    {loen::FagligtKontingent, 1}, {loen::Befordringsfradrag, 1}, {loen::Standardfradrag, 1},
    {loen::FradragKost, 1},    {loen::FradragLogi, 1},   {loen::AndreFradrag, 1},
    {loen::ArbAdmKapitalpension, 1}, {loen::Bundfradrag, -1}, {loen::ObligSocialeBidrag, -1}};
constexpr TLed kLandFoersteDel[] = {
    {land::LoenDansk, 1},           {land::LoenMedAM, 1},           {land::LoenUdenAM, 1},
    {land::LoenBagudDansk, 1},      {land::LoenBagudMedAM, 1},      {land::LoenBagudUdenAM, 1},
    {land::Bestyrelseshonorar, 1},  {land::PrivatPension, 1},       {land::OffentligPension, 1},
    {land::SocialPension, 1},       {land::UdbytteNaeringsaktier, 1}, {land::Royalty, 1},
    {land::AndenIndkomst, 1},       {land::ArbAdmKapitalpension, 1}, {land::ObligSocialeBidrag, -1},
    {land::AndenPersonligIndkomst, 1}, {land::Udbytte, 1},          {land::Renteindtaegter, 1},
    {land::Renteudgifter, 1},       {land::AndenKapitalindkomst, 1}, {land::Kapitalvaerdistigning, 1},
    {land::AndreFradragKapital, 1}, {land::FagligtKontingent, 1},   {land::Befordringsfradrag, 1},
    {land::Standardfradrag, 1},     {land::FradragKost, 1},         {land::FradragLogi, 1},
    {land::AndreFradrag, 1},        {land::Bundfradrag, -1},        {land::FormueAktierUdl, 1},
    {land::FormueIndestaaendeUdl, 1}, {land::FormueGaeldUdl, 1},    {land::BetaltZediOevrigt, 1},
    {land::UdbytteskatUdenDepot, 1}, {land::BetaltZediUdbytter, 1}, {land::BetaltZediRenter, 1},
    {land::BetaltZediKapital, 1},   {land::BetaltZediRoyalty, 1},   {land::UdbytteNoteretUdenDepot, 1},
    {land::GevinstNoterede, 1},     {land::UdbytteUnoteret, 1},     {land::GevinstUnoterede, 1}};
constexpr TLed kLandAndenDel[] = {
    {land::BetaltZediVirk, 1},     {land::VirkOverskud, 1},      {land::VirkNettorente, 1},
    {land::VirkKontingent, 1},     {land::VirkKapitalafkast, 1}, {land::VirkIndkomst, 1},
    {land::VirkRentekorrektion, 1}, {land::VirkFormueAktier, 1}, {land::VirkFormueEjendom, 1},
    {land::VirkFormueIndestaaende, 1}, {land::VirkFormueGaeld, 1}, {land::CFCIndkomst, 1},
    {land::UnderliggendeSelskabsskat, 1}};

template <class B, std::size_t N>
double SumLed(const B& blok, const TLed (&led)[N], int p, int c) {
  double sum = 0;
  for (const TLed& l : led) sum += l.Fortegn * blok.Bel(l.Ofs, p, c);
  return sum;
}

bool Vaelger(int32_t valg, int n) { return valg == 0 || valg == n; }

double Udland(TKundeSession& s, int32_t sektion, int32_t del, int p, int c) {
  TPrvdZediKundeObj& zedi = s.ZediKunde();
  TKundeRec& kunde = s.Kunde();
  const int32_t mark = kunde.GetKomponentMark();
  const bool harBlok = zedi.UdlandActive && zedi.UdlandObj != nullptr;
  if (mark <= 0 && !harBlok) return 0;
  auto rec = std::make_unique<TUdlandKompRec>();
  std::memset(rec.get(), 0, sizeof *rec);
  try {
    LoadVirkBeregningRecord(*rec, mark, zedi, kunde);
  } catch (const Exception&) {
    std::memset(rec.get(), 0, sizeof *rec);  // a record that cannot be read counts as empty
  }
  kunde.SetKomponentMark(mark);  // a total reads; it leaves the marker as it was
  if (!HasVirkData(*rec, p == 1, p == 2, false, false)) return 0;
  const bool foerste = del == cTotalBeggeDele || del == cTotalFoersteDel;
  const bool anden = del == cTotalBeggeDele || del == cTotalAndenDel;
  double sum = 0;
  for (int n = 1; n <= cSidsteLandSektion; ++n) {
    if (!Vaelger(sektion, n) || GetUdlandSektionFlag(rec->Hoved, n, p) == 0) continue;
    if (n <= 2) {
      if (foerste) sum += SumLed(rec->Blok33AFor(n), kLoenLed, p, c);
    } else if (n >= cForsteLandSektion) {
      if (foerste) sum += SumLed(rec->Land(n), kLandFoersteDel, p, c);
      if (anden) sum += SumLed(rec->Land(n), kLandAndenDel, p, c);
    }
  }
  return sum;
}

}  // namespace

double SumRegnskabsblade(TKundeSession& s, int p) {
  CheckPersonKolonne(p, 1);
  bool har = false;
  const int n = GetVirkRegnskOplCount(s, har);
  double sum = 0;
  auto rec = std::make_unique<TVirkRegnskOplRec>();
  for (int i = 1; i <= n; ++i) {
    GetVirkRegnskOplRecord(s, i, *rec);
    for (const TFeltCelle& f : rec->BelobFelter) sum += f.GetBel(p, 1);
  }
  return sum;
}

double SumEjendomsBeloeb(TKundeSession& s, int32_t ejendom, int p) {
  CheckPersonKolonne(p, 1);
  bool har = false;
  const int n = GetEjendomCount(s, har);
  double sum = 0;
  auto e = std::make_unique<TEjendomRec>();
  for (int i = 1; i <= n; ++i) {
    if (!Vaelger(ejendom, i)) continue;
    GetEjendomRecord(s, i, *e);
    // The record has no mark for a property left out of the totals, so none is.
    double andel, udlSkat, vaerdi2001, vaerdi2002, vaerdiOkt, hele[3], udlZedi, formue, inde, gaeld;
    std::memcpy(&andel, &e->Andel[p - 1], sizeof andel);
    if (!(andel > 0) || e->Art <= cEjendomIngen) continue;
    std::memcpy(&udlSkat, &e->UdlSkatBetalt, sizeof udlSkat);
    std::memcpy(&vaerdi2001, &e->Vaerdi2001, sizeof vaerdi2001);
    std::memcpy(&vaerdi2002, &e->Vaerdi2002, sizeof vaerdi2002);
    std::memcpy(&vaerdiOkt, &e->VaerdiOktober, sizeof vaerdiOkt);
    std::memcpy(hele, e->HeleVaerdi, sizeof hele);
    std::memcpy(&udlZedi, &e->UdlZedi[p - 1], sizeof udlZedi);
    std::memcpy(&formue, &e->FormueVaerdi[p - 1], sizeof formue);
    std::memcpy(&inde, &e->FormueInde[p - 1], sizeof inde);
    std::memcpy(&gaeld, &e->FormueGaeld[p - 1], sizeof gaeld);
    sum += vaerdi2001 + vaerdi2002 + vaerdiOkt + hele[0] + hele[1] + hele[2] + udlSkat +
           e->KapIndk.GetBel(p, 1) + udlZedi + formue + inde + gaeld;
  }
  return sum;
}

double SumIndtastedeBeloeb(TKundeSession& s, int32_t feltListe, int32_t ejendom, int32_t sektion, int32_t del,
                           int32_t andenListe, int32_t tredjeListe, int p, int c) {
  CheckPersonKolonne(p, c);
  TIndRec& f = s.Kunde().RecInd;
  auto F = [&](const char* nr) { return f.Belob(nr).GetBel(p, c); };
  double sum = 0;
  if (feltListe == cTotalTil) {
    for (const char* nr : kFelterFoer92) sum += F(nr);
    sum += s.Sum1().Blok(92).GetBel(p, c);
    for (const char* nr : kFelterEfter92) sum += F(nr);
    const double d = F("1221") - F("0435");
    sum += std::max(0.0, d);
    for (const char* nr : kFelterMellem) sum += F(nr);
    sum += -std::min(0.0, d);
    for (const char* nr : kFelterSidst) sum += F(nr);
    sum += SumRegnskabsblade(s, p);
  }
  if (andenListe == cTotalTil)
    for (const char* nr : kAndenListe) sum += F(nr);
  if (tredjeListe == cTotalTil)
    for (const char* nr : kTredjeListe) sum += F(nr);
  sum += Udland(s, sektion, del, p, c);
  sum += SumEjendomsBeloeb(s, ejendom, p);
  return sum;
}

double IndtastetTotal(TKundeSession& s, int kode, int32_t valg, int p, int c) {
  struct TKode {
    int Kode;
    int32_t Felt, Ejendom, Sektion, Del, Anden, Tredje;
  };
  constexpr int32_t til = cTotalTil, fra = cTotalFra, alle = 0, ingen = -1, sel = 1 << 30;
  static constexpr TKode kKoder[] = {
      {20090, fra, ingen, sel, cTotalBeggeDele, fra, til},
      {20091, til, alle, alle, cTotalBeggeDele, til, til},
      {20092, til, ingen, ingen, cTotalBeggeDele, fra, fra},
      {20093, fra, sel, ingen, cTotalBeggeDele, fra, fra},
      {20094, fra, ingen, sel, cTotalFoersteDel, fra, fra},
      {20095, fra, ingen, sel, cTotalAndenDel, fra, fra},
      {20096, fra, ingen, sel, cTotalBeggeDele, til, fra},
  };
  CheckPersonKolonne(p, c);
  for (const TKode& k : kKoder) {
    if (k.Kode != kode) continue;
    auto v = [&](int32_t x) { return x == sel ? valg : x; };
    auto total = [&](int person) {
      return SumIndtastedeBeloeb(s, k.Felt, v(k.Ejendom), v(k.Sektion), k.Del, k.Anden, k.Tredje, person, c);
    };
    return s.BerParam().UskiftetBo ? total(p) + total(3 - p) : total(p);
  }
  throw ERangeError("Ukendt printkode for indtastede beløb: " + std::to_string(kode));
}
