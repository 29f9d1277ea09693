// The advisory remarks of the entry forms and before the accounts module.
#include "taxcalc/validation/bemaerkninger.h"

#include "data/helaar.h"
#include "taxcalc/validation/fortegn.h"
#include "taxcalc/validation/ordningsvalg.h"

namespace {

bool Koder(uint8_t sektion, std::initializer_list<uint8_t> koder) {
  for (uint8_t k : koder)
    if (sektion == k) return true;
  return false;
}

// The figures a remark was answered on: the customer's fields and master data, the remark's
// number, person and texts (FNV-1a).
uint64_t Aftryk(const TKontrolData& d, const TBemaerkning& bem) {
  uint64_t h = 1469598103934665603ull;
  const auto bytes = [&h](const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  };
  if (d.Felter) bytes(d.Felter->Data, sizeof d.Felter->Data);
  if (d.Stamdata) bytes(d.Stamdata, sizeof *d.Stamdata);
  bytes(&bem.Number, sizeof bem.Number);
  bytes(&bem.Person, sizeof bem.Person);
  for (const std::string& l : {bem.LineA, bem.LineB, bem.LineC}) bytes(l.data(), l.size());
  return h;
}

}  // namespace

bool CheckBemaerkninger(const TKontrolData& d, uint8_t sektion, TBemaerkning& bem, uint8_t& answer) {
  bem.Number = 0;
  bem.Column = 0;
  bem.SetLines({});
  // A remark answered "Ja" holds until the figures it was answered on change.
  auto spoerg = [&]() {
    const std::pair<uint16_t, uint8_t> noegle{bem.Number, bem.Person};
    const uint64_t aftryk = d.GodkendteBemaerkninger ? Aftryk(d, bem) : 0;
    if (d.GodkendteBemaerkninger) {
      const auto it = d.GodkendteBemaerkninger->find(noegle);
      if (it != d.GodkendteBemaerkninger->end() && it->second == aftryk) {
        answer = 1;
        return true;
      }
    }
    answer = static_cast<uint8_t>(AskBemaerkningOk(d.Titel(), bem.Number, bem.Person, bem.LineA, bem.LineB, bem.LineC));
    if (d.GodkendteBemaerkninger) {
      if (answer != 2) (*d.GodkendteBemaerkninger)[noegle] = aftryk;
      else d.GodkendteBemaerkninger->erase(noegle);
    }
    return answer != 2;
  };
  if (Koder(sektion, {cSektionAlle, cSektionVirksomhed})) {
    TBemaerkning o;
    if (!CheckOrdningsvalg(d, 1, o)) {
      bem.Number = o.Number;
      bem.Column = o.Column;
      bem.Person = o.Person;
      bem.SetLines(o.LineA, o.LineB, o.LineC);
      if (!spoerg()) return false;
    }
  }
  const TBerParamRec& k = *d.Kontekst;
  for (int p = 1; p <= (d.ToPersoner() ? 2 : 1); ++p) {
    bem.Person = static_cast<uint8_t>(p);
    auto V = [&](TBelobFelt key, int c = 1) { return d.Bel(key, p, c); };
    auto U = [&](TBelobFelt key) { return Udfyldt(V(key)); };
    auto regel = [&](bool gaelder, uint16_t nr, const char* a, const char* b = "", const char* c = "",
                     bool medPerson = true) {
      if (!gaelder) return true;
      bem.Person = medPerson ? static_cast<uint8_t>(p) : 0;
      bem.Set(nr, a, b, c);
      return spoerg();
    };
    if (Koder(sektion, {0, cSektionLigning})) {
      bool udland = false;
      for (TBelobFelt key : std::initializer_list<TBelobFelt>{"0281", "0283", "0287", "0290", "0293", "0294", "0295",
                                                              "0299", "0271", "0282", "0286", "0288"})
        udland = udland || U(key);
      if (!regel(U("0439") && !(U("0570") && U("3439")) && udland, 300,
                 "Der er indtastet udenlandsk indkomst. Husk derfor at kontingent",
                 "til A-kasse og fagligt kontingent skal indtastes hver for sig",
                 "af hensyn til automatisk fordeling af dansk/udenlandsk andel."))
        return false;
    }
    if (Koder(sektion, {0, cSektionDelaar})) {
      const bool tom = !U("0818") && !U("0819") && !U("0820") && !U("0821");
      if (!regel(IsPartYearEnteredAsHelaar(k, *d.Stamdata, p) && tom, 651,
                 "Der er valgt delårsskattepligt uden omregning PSL § 14 stk. 2.",
                 "Husk derfor også at udfylde felterne 818, 819, 820 og 821 i",
                 "skærmbilledet delårsskattepligt, § 14 stk. 2."))
        return false;
    }
    if (Koder(sektion, {0, cSektionUnderskud})) {
      bool mindre = false;
      for (int c = 1; c <= 2; ++c)
        if (V("0467", c) < V("0455", c)) {
          bem.Column = static_cast<uint8_t>(c);
          mindre = true;
        }
      if (!regel(mindre, 805, "Værdien i felt 467 er mindre end uudnyttet underskud",
                 "i personlig indkomst fra 2002 eller senere - i felt 455."))
        return false;
    }
    if (Koder(sektion, {0, cSektionBegraenset})) {
      const uint8_t land = d.Byte("2902", p);
      if (land == 1 && U("0559") && !U("0754")) bem.Column = 1;
      if (!regel(land == 1 && U("0559") && !U("0754"), 911, "Overgrænsen for beskatning af udbytter er anført med 0."))
        return false;
      if (land > 1 && U("0559")) bem.Column = 1;
      if (!regel(land > 1 && U("0559"), 915, "Dobbeltbeskatningsoverenskomsten KAN indeholde regler om",
                 "subsidiær beskatningsret. Online-hjælpen indeholder",
                 "information om hvordan dette i givet fald kan håndteres."))
        return false;
      const bool forskud = d.Byte("2901", p) == 2;
      if (forskud && U("0559")) bem.Column = 1;
      if (!regel(forskud && U("0559"), 916, "Der er indtastet udbytter og/eller renteindtægter.",
                 "Disse indkomster forskudsregistreres ikke, og", "skattekortet beregnes uafhængigt heraf."))
        return false;
      const bool par = p == 1 && k.BegrSkattepligt && k.Gift;
      const uint8_t svar2107 = d.Byte("2107", 1);
      const char* c918 = "skærmbilledet for begrænset skattepligtige.";
      const bool person = d.Profil->AdresseBemaerkningPerson;
      if (!regel(par && d.Stamdata->SammeAdresse && svar2107 == 0, 918, "Der er, under stamdata, valgt samme adresse for",
                 "begge ægtefæller, mens der valgt \"Nej\" hertil i", c918, person))
        return false;
      if (!regel(par && !d.Stamdata->SammeAdresse && svar2107 != 0, 919,
                 "Der er, under stamdata, ikke valgt samme adresse for", "begge ægtefæller, mens der valgt \"Ja\" hertil i",
                 c918, person))
        return false;
    }
    const bool afdoed = d.Byte("2901", p) == 1 && k.UskiftetBo && k.AfdoedPerson == p;
    const char* b920 = "men ikke noget aconto betalt AM-bidrag heraf.";
    // The deceased's contribution is computed from the income like anyone's; only what was
    // withheld is set off against it.
    const char* c920 = "AM-bidrag for afdøde beregnes med 8 % af indkomsten.";
    if (Koder(sektion, {0, cSektionPersonlig, cSektionBetalt})) {
      if (!regel(afdoed && (U("0201") || U("0311")) && !U("1358") && !U("3358"), 920,
                 "Der er indtastet lønindkomst for afdøde,", b920, c920))
        return false;
      if (!regel(afdoed && (U("0207") || U("0210")) && !U("2358"), 921, "Der er indtastet B-indkomst for afdøde,", b920,
                 c920))
        return false;
    }
    if (Koder(sektion, {0, cSektionVirksomhed, cSektionBetalt})) {
      const bool virk = Udfyldt(d.Sum1->Blok(17).GetBel(p, 1)) || Udfyldt(d.Sum1->Blok(46).GetBel(p, 1));
      if (!regel(afdoed && virk && !U("4358"), 922, "Der er indtastet indkomst fra virksomhed for afdøde,", b920, c920))
        return false;
    }
  }
  return true;
}

bool CheckFoerRegnskabsmodul(const TKontrolData& d, uint8_t sektion, bool kraeves, bool udfoert) {
  for (int p = 1; p <= (d.ToPersoner() ? 2 : 1); ++p) {
    if (sektion == cSektionAlle && kraeves && !udfoert &&
        AskBemaerkningOk(d.Titel(), 1, static_cast<uint8_t>(p), "Der kan ikke foretages beregning før du har lavet en ny",
                         "overskudsdisponering i virksomhedsmodulet.", "") == 2)
      return false;
    if ((sektion == cSektionAlle || sektion == cSektionBegraenset) && d.Kontekst->BegrSkattepligt &&
        d.Byte("2902", p) == 1 && !Udfyldt(d.Bel("0754", p, 1)) &&
        AskBemaerkningOk(d.Titel(), 917, static_cast<uint8_t>(p), "Overgrænsen for beskatning af udbytter",
                         "anført i skærmbilledet for begrænset skattepligtige", "er anført med 0.") == 2)
      return false;
  }
  return true;
}
