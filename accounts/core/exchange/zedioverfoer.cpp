// The write-back of the accounts into the tax data and the tax data's module flags.
#include "accounts/core/exchange/zedioverfoer.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "accounts/core/opgoerelsesstoette.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/records/sknrtabeller.h"
#include "base/numdate.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "data/sfeltobj.h"
#include "data/regnfelter.h"
#include "data/sindobj.h"
#include "data/zedikunde.h"

namespace {

constexpr const char* cBevaredeTekster[] = {"9003", "9013", "9023"};

const char* const cUdbytteBesked =
    "Ved begrænset skattepligt skal Felt 559, Udbytte af danske aktier\r\n"
    "udfyldes i Skattemodulets skærmbillede Begrænset skattepligt.";

[[noreturn]] void Fejl(const std::string& tekst) { throw TOverfoerException(tekst); }

// What a transfer keeps of the tax data, taken before the reset and put back after it.
struct TBevaret {
  std::vector<std::pair<TSFeltObj*, std::unique_ptr<TObjBase>>> Felter;
  std::unique_ptr<TObjBase> Frivillige;
  int32_t KomponentMark = 0;
  TBytePlads Felt0727{};
  TTekstPlads Tekster[3]{};
};

TBevaret Bevar(TSKundeObj& kunde, TKundeRec& rec) {
  TBevaret b;
  if (kunde.IndObj->Frivillige) b.Frivillige = kunde.IndObj->Frivillige->CreateCopy();
  for (const char* nr : RegnBevaredeFelter())
    if (TSFeltObj* f = kunde.FindFeltObj(nr)) b.Felter.emplace_back(f, f->CreateCopy());
  b.KomponentMark = rec.GetKomponentMark();
  b.Felt0727 = rec.RecInd.Bytes("0727");
  for (size_t i = 0; i < std::size(cBevaredeTekster); ++i) b.Tekster[i] = rec.RecInd.Tekst(cBevaredeTekster[i]);
  return b;
}

void Gendan(TPrvdZediKundeObj& blok, TKundeRec& rec, const TBevaret& b) {
  TSKundeObj& kunde = *blok.KundeObj;
  for (const auto& [felt, kopi] : b.Felter) kopi->CopyTo(*felt);
  CopyFelterToRecord(blok, rec);
  rec.SetKomponentMark(b.KomponentMark);
  rec.RecInd.Bytes("0727") = b.Felt0727;
  for (size_t i = 0; i < std::size(cBevaredeTekster); ++i) rec.RecInd.Tekst(cBevaredeTekster[i]) = b.Tekster[i];
  TBytePlads& f2901 = rec.RecInd.Bytes("2901");
  if (f2901.Value[0] == 2) f2901.Value[0] = f2901.Value[1] = 1;
  if (b.Frivillige && kunde.IndObj->Frivillige) b.Frivillige->CopyTo(*kunde.IndObj->Frivillige);
}

// Every entry into its field, rounded, in both columns; an entry outside its group fails.
void SkrivPoster(const TSkOverfoerRec& over, TKundeRec& rec, bool begrSkpl) {
  for (uint8_t p = 1; p <= 2; ++p) {
    rec.RecInd.Bytes("2116").Value[p - 1] = 1;
    int i = 0;
    for (const TSkOverfoerGruppe& g : SkOverfoerGrupper)
      for (size_t k = 0; k < g.SkNumre.size(); ++k, ++i) {
        const TSkNrBeloeb post = over.Post(p, i);
        if (std::find(g.SkNumre.begin(), g.SkNumre.end(), post.SkNr) == g.SkNumre.end())
          Fejl(std::string(g.Navn) + ": SK-nummer ikke fundet: " + std::to_string(post.SkNr));
        const std::string felt = SkNrFelt(post.SkNr, begrSkpl);
        if (felt.empty()) continue;
        const double v = RoundByRule(1, post.Beloeb);
        TFeltCelle& c = rec.RecInd.Belob(felt);
        c.SetBel(p, 1, v);
        c.SetBel(p, 2, v);
      }
  }
}

}  // namespace

// ---- The reader ----

TZediKundeLaeser::TZediKundeLaeser() : FRec(std::make_unique<TKundeRec>()) { std::memset(FRec.get(), 0, sizeof(TKundeRec)); }

TZediKundeLaeser::~TZediKundeLaeser() = default;

bool TZediKundeLaeser::Load(const std::string& kundeFil) {
  TBusyScope travl;
  FBlok.reset();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(kundeFil, ec)) return false;
  try {
    uint16_t version = 0;
    FBlok = LoadZediKundeFromFile(kundeFil, version);
  } catch (const std::exception&) {
    // A damaged tax block reads as none.
    FBlok.reset();
  }
  if (!FBlok || !FBlok->KundeObj || !FBlok->KundeObj->IndObj) {
    FBlok.reset();
    return false;
  }
  CopyFelterToRecord(*FBlok, *FRec);
  return true;
}

bool TZediKundeLaeser::Save(const std::string& kundeFil, const std::vector<TPrvdDataBlockObj*>& medBlokke) {
  TBusyScope travl;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(kundeFil, ec))
    Fejl("SK-fil ikke fundet ved beregning - denne fil skal findes pr. definition!");
  if (!FBlok) Fejl("KundeDataObj = NIL ved skriv til beregning");
  CopyRecordToFelter(*FBlok, *FRec);
  if (medBlokke.empty()) return SaveZediKundeToFile(kundeFil, *FBlok);
  std::vector<TPrvdDataBlockObj*> blokke = medBlokke;
  blokke.push_back(FBlok.get());
  return SaveBlocksToFile(kundeFil, blokke);
}

// ---- The write-back ----

std::string SkNrFelt(int16_t skNr, bool begrSkpl) {
  switch (skNr) {
    case 202: return "1201";
    case 207: return "1207";
    case 210: return "1210";
    case 311: return "1311";
    case 1439: return "0570";
    case 412: return begrSkpl ? "" : "0412";
    case 9412: return begrSkpl ? "0412" : "";
    default: return TPrvdZediKundeObj::FormatFeltNr(skNr);
  }
}

bool OverfoerTilBeregning(TPRKundeSession& s, const TSkOverfoerRec& rec, const std::string& kundeFil,
                          const TBegrAktieGevinst& begrAktieGevinst,
                          const std::vector<TPrvdDataBlockObj*>& medBlokke) {
  TZediKundeLaeser laeser;
  if (TrimBlanks(kundeFil).empty()) Fejl("Det er ikke muligt at læse data fra Skattemodulet");
  if (!laeser.Load(kundeFil)) Fejl("Fatal fejl:  Kunde = NIL under overførsel til beregning!");
  TPrvdZediKundeObj& blok = *laeser.Blok();
  TKundeRec& k = laeser.Rec();
  const bool begrSkpl = s.StamData.FBegrSkpl != 0;

  if (begrSkpl) {
    uint8_t first = 1, last = 1;
    GetPersonRange(s, 0, first, last);
    for (uint8_t p = first; p <= last; ++p)
      if (begrAktieGevinst[p - 1] > 0 && k.RecInd.Belob("0559").GetBel(p, 1) == 0) {
        ShowInfo(cUdbytteBesked);
        break;
      }
  }

  const TBevaret bevaret = Bevar(*blok.KundeObj, k);
  std::memset(k.RecInd.Data, 0, sizeof k.RecInd.Data);
  for (int p = 1; p <= 2; ++p)
    for (int c = 1; c <= 2; ++c) blok.InitKundeFelter(p, c, false);
  Gendan(blok, k, bevaret);
  SkrivPoster(rec, k, begrSkpl);
  // The save's refusal is a failure too, so that no computation is asked for.
  if (!laeser.Save(kundeFil, medBlokke)) Fejl("Skrivning af kundefil lykkedes ikke: " + kundeFil);
  return true;
}

void LaesZediKundeFlag(TPRKundeSession& s) {
  s.ZediHarVirkModul = false;
  s.ZediHarVaerdipapirModul = false;
  TZediKundeLaeser laeser;
  if (!laeser.Load(s.KundeFil)) return;
  s.ZediHarVirkModul = laeser.Blok()->KundeObj->AfhVirksomhedsmodul;
  s.ZediHarVaerdipapirModul = laeser.Blok()->AfhVaerdipapirmodul;
}
