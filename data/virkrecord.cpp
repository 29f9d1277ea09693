// Range-checked access to the business records.
#include "data/virkrecord.h"

#include <algorithm>
#include <iterator>

namespace {

void CheckIndeks(int i, int antal, const char* hvad) {
  if (i < 0 || i >= antal)
    throw ERangeError(std::string(hvad) + " uden for 0.." + std::to_string(antal - 1) + ": " + std::to_string(i));
}

// The schedule's rows that carry an amount: text number and place in the schedule.
struct TSkemaRaekke {
  int TekstNr;
  int Indeks;
};
constexpr TSkemaRaekke kSkemaRaekker[] = {
    {10025, 0},  {10026, 1},  {10027, 2},  {10028, 3},  {10029, 4},  {10030, 5},  {10031, 6},
    {10032, 7},  {10033, 8},  {10034, 9},  {10035, 10}, {10036, 11}, {10038, 12}, {10039, 13},
    {10042, 15}, {10043, 16}, {10044, 17}, {10045, 18}, {10046, 19}, {10047, 20}, {10049, 21},
    {10050, 22}, {10051, 23}, {10052, 24}, {10053, 25}, {10054, 26}, {10057, 27}, {10058, 28},
    {10059, 29}, {10060, 30}, {10061, 31}, {10063, 32}, {10064, 33}, {10065, 34}, {10066, 35},
    {10067, 36}, {10068, 37}, {10070, 38}, {10071, 39}, {10074, 40}, {10075, 41}, {10076, 42},
    {10077, 43}, {10078, 44}, {10079, 45}, {10080, 46}, {10081, 47}, {10082, 48}, {10083, 49},
    {10085, 50}, {10086, 51}, {10087, 52}, {10088, 53}, {10089, 54}, {10090, 55}, {10091, 56},
    {10092, 57}, {10093, 58}, {10094, 59}, {10095, 60}, {10096, 61}};

}  // namespace

void CheckVirkPerson(int person) {
  if (person < 1 || person > 2) throw ERangeError("Person uden for 1..2: " + std::to_string(person));
}

#define KV_GRUPPE(T, antal, hvad)                     \
  double T::Get(int k) const {                        \
    CheckIndeks(k, antal, hvad);                      \
    return V[k];                                      \
  }                                                   \
  void T::Set(int k, double v) {                      \
    CheckIndeks(k, antal, hvad);                      \
    V[k] = v;                                         \
  }
KV_GRUPPE(TBeloeb7, 9, "Satsbeløb")
KV_GRUPPE(TBeloeb5, 7, "Satsbeløb")
KV_GRUPPE(TVsoBlok, cVsoAntal, "VSO-element")
KV_GRUPPE(THovedtalBlok, cHovedtalAntal, "Hovedtal")
KV_GRUPPE(TKAOSpec, cKAOSpecAntal, "KAO-specifikation")
#undef KV_GRUPPE

TVirkPersonRec& TVirkKundeRecord::P(int person) {
  CheckVirkPerson(person);
  return Person[person - 1];
}

const TVirkPersonRec& TVirkKundeRecord::P(int person) const {
  CheckVirkPerson(person);
  return Person[person - 1];
}

double TVirkRecord::Skema(int i) const {
  CheckIndeks(i, cSkemaAntal, "Skemabeløb");
  return SkemaBeloeb[i];
}

void TVirkRecord::SetSkema(int i, double v) {
  CheckIndeks(i, cSkemaAntal, "Skemabeløb");
  SkemaBeloeb[i] = v;
}

int TVirkRecord::SkemaIndeks(int tekstNr) {
  const auto* r = std::find_if(std::begin(kSkemaRaekker), std::end(kSkemaRaekker),
                               [&](const TSkemaRaekke& x) { return x.TekstNr == tekstNr; });
  if (r == std::end(kSkemaRaekker)) throw ERangeError("Ingen skemarække med tekst " + std::to_string(tekstNr));
  return r->Indeks;
}
