// The business module's data in the accounts.
#include "accounts/core/summaries/virkdata.h"

#include <filesystem>

#include "accounts/core/opgoerelsesstoette.h"
#include "accounts/core/prkonst.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/records/bank.h"
#include "accounts/core/records/virktal.h"
#include "accounts/core/summaries/sumhenlag.h"
#include "accounts/core/summaries/sumvirktal.h"
#include "base/numdate.h"
#include "base/prompt.h"

namespace {

enum : int { cFormue = 0, cSkatResultat, cPrivat, cHaevning, cIndskud, cDriftResultat = 6 };
// The schedule rows of the operating result and wealth, and the business's own private movements.
enum : int { cSkemaDriftResultat = 11, cSkemaDriftFormue = 37, cSkemaIndskud1 = 52, cSkemaIndskud2 = 53,
             cSkemaHaevning = 54, cSkemaPrivat = 55 };
constexpr int cSkemaPrivatBevaegelser[] = {50, 52, 53, 54, 55, 56, 57};

const char* const cLaesefejl = "Der er opstået en fejl ved læsning af virksomhedsdata.";

TObjList& VirkListe(const TPRKundeSession& s) {
  KV_REQUIRE(s.Kunde().VirksomhedsTal != nullptr, "a record list of the accounts is missing");
  return *s.Kunde().VirksomhedsTal;
}

TObjList& Tilgodehavender(const TPRKundeSession& s) {
  KV_REQUIRE(s.Kunde().Tilgodehavender != nullptr, "a record list of the accounts is missing");
  return *s.Kunde().Tilgodehavender;
}

// Where SetVirkTalFraVirk takes the private movements from.
enum class TPrivatKilde { Ingen, Person, Virksomhed, Skema };

TPrivatKilde PrivatKilde(const TPRKundeSession& s, const TVirkRecord& v) {
  if (s.VirkKundeRec && (v.DriftPerson == 1 || v.DriftPerson == 2)) {
    const TVirkPersonRec& p = s.VirkKundeRec->P(v.DriftPerson);
    if (p.Ordning == cOrdningVSO && (p.VSOSpecificeret != 0 || p.AntalVirksomheder < 2))
      return p.AntalVirksomheder > 1 ? TPrivatKilde::Virksomhed : TPrivatKilde::Person;
  }
  for (int k : cSkemaPrivatBevaegelser)
    if (ZeroIfTiny(v.Skema(k)) != 0) return TPrivatKilde::Skema;
  return TPrivatKilde::Ingen;
}

int32_t CvrNummer(const std::string& t) {
  if (t.empty() || t.size() > 8 || t.find_first_not_of("0123456789") != std::string::npos) return 0;
  return static_cast<int32_t>(std::stol(t));
}

void SetIdentitet(TVirkIdentitet& id, const TVirkRecord& v, uint8_t ejer) {
  id.SENr = v.CvrSeNr.Get();
  id.Ejer = ejer;
  id.Faelle = static_cast<uint8_t>(3 - v.DriftPerson);
  for (size_t k = 0; k < 3; ++k) {
    id.Virksomhed[k] = v.VirksomhedAdresse[k].Get();
    id.Revisor[k] = v.RevisorAdresse[k].Get();
  }
}

}  // namespace

bool InitVirkData(TPRKundeSession& s) {
  if (!s.VirkDataLoaded) {
    s.VirkKundeRec = std::make_unique<TVirkKundeRecord>();
    std::memset(static_cast<void*>(s.VirkKundeRec.get()), 0, sizeof(TVirkKundeRecord));
    s.VirkRecords.clear();
    s.VirkDataLoaded = true;
  }
  return s.VirkDataLoaded;
}

void FreeVirkData(TPRKundeSession& s) {
  if (!s.VirkDataLoaded) return;
  s.VirkKundeRec.reset();
  s.VirkKunde.reset();
  s.VirkRecords.clear();
  s.VirkDataLoaded = false;
}

bool LoadVirkData(TPRKundeSession& s, const std::string& fileName) {
  std::error_code ec;
  if (!std::filesystem::exists(fileName, ec)) return true;
  TBusyScope busy;
  s.VirkKunde.reset();
  try {
    std::unique_ptr<TPrvdVirkKundeObj> blok = LoadVirkKundeFromFile(fileName);
    if (!blok) blok = std::make_unique<TPrvdVirkKundeObj>();
    if (!s.VirkKundeRec) InitVirkData(s);
    blok->GetRecords(*s.VirkKundeRec, s.VirkRecords);
    s.VirkKunde = std::move(blok);
    return true;
  } catch (const std::exception& e) {
    // What could not be read, and where, is told with it: the file and the byte of the damage.
    ShowWarning(std::string(cLaesefejl) + "\r\n\r\n" + FileErrorText(fileName, "Virksomhedsdata", e));
    return false;
  }
}

const TVirkRecord* FindVirk(const TPRKundeSession& s, uint16_t nr) {
  for (const TVirkRecord& v : s.VirkRecords)
    if (v.VirkId == nr) return &v;
  return nullptr;
}

TVirkTalObj* FindVirkTal(const TPRKundeSession& s, uint16_t link) { return FindVirkLink<TVirkTalObj>(VirkListe(s), link); }

bool VirkPrivatFraVirk(const TPRKundeSession& s, const TVirkRecord& virk) {
  return PrivatKilde(s, virk) != TPrivatKilde::Ingen;
}

void SetVirkTalFraVirk(const TPRKundeSession& s, TVirkTalObj& rec, const TVirkRecord& virk) {
  rec.SetTekst(virk.VirkNavnZedi.Get());
  rec.AndelPerson1 = virk.DriftPerson == 1 ? 100 : 0;
  rec.SENr = CvrNummer(virk.CvrSeNr.Get());
  rec.VirkNr = virk.VirkId;
  rec.SetTal(1, cSkatResultat, virk.Hovedtal.Get(htResultat) + virk.Hovedtal.Get(htAndenKapitalindkomst) +
                                   virk.Hovedtal.Get(htUdlodningInvestering));
  if (virk.HovedtalKilde == 2) {
    rec.SetTal(1, cDriftResultat, virk.Skema(cSkemaDriftResultat));
    rec.SetTal(1, cFormue, virk.Skema(cSkemaDriftFormue));
    rec.InputPrincip = 2;
  }
  switch (PrivatKilde(s, virk)) {
    case TPrivatKilde::Person: {
      const TVsoBlok& vso = s.VirkKundeRec->P(virk.DriftPerson).VSOOplysninger;
      rec.SetTal(1, cPrivat, vso.Get(vsoPrivateAndele));
      rec.SetTal(1, cIndskud, vso.Get(vsoAaretsIndskud));
      rec.SetTal(1, cHaevning, vso.Get(vsoHaevningerBogfoering));
      break;
    }
    case TPrivatKilde::Virksomhed:
      rec.SetTal(1, cPrivat, virk.VirkVSOOplysninger.Get(vsoPrivateAndele));
      rec.SetTal(1, cIndskud, virk.VirkVSOOplysninger.Get(vsoAaretsIndskud));
      rec.SetTal(1, cHaevning, virk.VirkVSOOplysninger.Get(vsoHaevningerBogfoering));
      break;
    case TPrivatKilde::Skema:
      rec.SetTal(1, cPrivat, virk.Skema(cSkemaPrivat));
      rec.SetTal(1, cIndskud, virk.Skema(cSkemaIndskud1) + virk.Skema(cSkemaIndskud2));
      rec.SetTal(1, cHaevning, virk.Skema(cSkemaHaevning));
      break;
    case TPrivatKilde::Ingen: break;
  }
}

TVirkTalObj& AddVirkTalFraVirk(TPRKundeSession& s, const TVirkRecord& virk) {
  auto r = std::make_unique<TVirkTalObj>();
  TVirkTalObj& ny = *r;
  VirkListe(s).Add(std::move(r));
  SetVirkTalFraVirk(s, ny, virk);
  return ny;
}

void OpdaterVirkTalFraVirk(TPRKundeSession& s) {
  if (!s.VirkDataLoaded) return;
  s.VirkIdentiteter = {};
  bool foerste[2] = {false, false};
  const size_t antal = std::min(s.VirkRecords.size(), static_cast<size_t>(cMaxVirk));
  for (size_t k = 0; k < antal; ++k) {
    const TVirkRecord& v = s.VirkRecords[k];
    if (v.VirkId == 0) continue;
    SetIdentitet(s.VirkIdentiteter[k], v, v.DriftPerson);
    const int p = v.DriftPerson == 1 ? 0 : 1;
    if (!foerste[p]) {
      SetIdentitet(s.VirkIdentiteter[static_cast<size_t>(p == 0 ? cVirkIdentitetP1 : cVirkIdentitetP2)], v, 0);
      foerste[p] = true;
    }
    if (TVirkTalObj* r = FindVirkTal(s, v.VirkId)) SetVirkTalFraVirk(s, *r, v);
    else AddVirkTalFraVirk(s, v);
  }
  const TObjList& l = VirkListe(s);
  for (int32_t i = l.GetCount() - 1; i >= 0; --i) {
    TVirkTalObj& r = SumPost<TVirkTalObj>(l, i);
    if (r.VirkNr != 0 && !FindVirk(s, r.VirkNr)) r.VirkNr = 0;
  }
  SortVirkTal(s);
}

std::string TVirkNrSortObj::GetSortKey(const TObjBase* item) const {
  return FormatIntWidth(Link(item), 5) + FormatIntWidth(Liste.IndexOf(item), 4);
}

uint16_t TVirkSortObj::Link(const TObjBase* item) const {
  const auto* r = dynamic_cast<const TVirkTalObj*>(item);
  KV_REQUIRE(r != nullptr, "the business list holds an item that is no business figures record");
  return r->VirkNr;
}

void SortEfterLink(TObjList& liste, const TVirkNrSortObj& sortObj) {
  liste.SortBy(sortObj, true);
  if (liste.GetCount() <= 1 || sortObj.Link(liste.GetLast()) == 0) return;
  while (sortObj.Link(liste.GetItem(0)) == 0) liste.Move(0, liste.GetCount() - 1);
}

void SortVirkTal(TPRKundeSession& s) {
  TObjList& l = VirkListe(s);
  SortEfterLink(l, TVirkSortObj(l));
}

// ---- Current accounts ----

TDivKapObj* FindMellemregning(const TPRKundeSession& s, uint8_t person, int32_t& index) {
  const TObjList& l = Tilgodehavender(s);
  for (int32_t i = 1; i < l.GetCount(); ++i) {
    auto* r = dynamic_cast<TDivKapObj*>(l.GetItem(i));
    if (r && r->Mellemregning == person) {
      index = i;
      return r;
    }
  }
  index = -1;
  return nullptr;
}

uint8_t GetMellemregningAndel(uint8_t person) { return person == 2 ? 0 : 100; }

bool GetVirkMellemregning(const TPRKundeSession& s, uint8_t person, double (&amounts)[2]) {
  amounts[0] = amounts[1] = 0;
  if (!s.ZediHarVirkModul || !s.VirkKundeRec) return false;
  const TVirkPersonRec& p = s.VirkKundeRec->P(person);
  if (p.Ordning == cOrdningVSO) {
    amounts[0] = p.VSOOplysninger.Get(vsoMellemregningIndehaverUltimo);
    amounts[1] = p.VSOOplysninger.Get(vsoMellemregningIndehaver);
    return true;
  }
  if (p.OrdningSidsteAar == cOrdningVSO) {
    amounts[1] = p.VSOOplysninger.Get(vsoMellemregningIndehaver);
    return true;
  }
  return false;
}

void OpdaterMellemregninger(TPRKundeSession& s) {
  if (!s.VirkDataLoaded) return;
  TObjList& l = Tilgodehavender(s);
  for (uint8_t p : {uint8_t{2}, uint8_t{1}}) {
    int32_t index = -1;
    TDivKapObj* r = FindMellemregning(s, p, index);
    double a[2];
    if (GetVirkMellemregning(s, p, a)) {
      if (r) {
        r->SetBeloeb(1, a[0]);
        if (r->Overfoert == 0) r->SetBeloeb(2, a[1]);
      } else if (a[0] != 0 || a[1] != 0) {
        if (l.GetCount() == 0) l.Add(std::make_unique<TDivKapObj>());
        auto ny = std::make_unique<TDivKapObj>();
        ny->Mellemregning = p;
        ny->VurdPrincip = PRStandarder().MellemKontoVurd;
        ny->SetTekst(AddPersonNavn(s, p, "Mellemregningskonto"));
        ny->AndelPerson1 = GetMellemregningAndel(p);
        ny->SetBeloeb(1, a[0]);
        ny->SetBeloeb(2, a[1]);
        l.Insert(1, ny.release());
      }
    } else if (r) {
      if (r->Overfoert != 0) {
        r->SetBeloeb(1, 0);
      } else {
        l.Delete(index);
        delete r;
      }
    }
  }
}

bool IsMellemregningFraVirk(const TPRKundeSession& s, int32_t i) {
  const TObjList& l = Tilgodehavender(s);
  if (i < 1 || i >= l.GetCount() || !s.ZediHarVirkModul) return false;
  const auto* r = dynamic_cast<const TDivKapObj*>(l.GetItem(i));
  return r && r->Mellemregning != 0;
}

// ---- Opening and carry-forward ----

void AabnVirkData(TPRKundeSession& s) {
  if (!s.ZediHarVirkModul) return;
  InitVirkData(s);
  // A block that could not be read must not unlink or remove what was mirrored before.
  if (LoadVirkData(s, s.KundeFil)) {
    OpdaterVirkTalFraVirk(s);
    OpdaterMellemregninger(s);
  } else {
    FreeVirkData(s);
  }
  OpdaterVirkTal(s);
  OpdaterVirkHenlaeggelser(s);
  OpdaterHenlaeggelser(s);
}

void OpdaterVirkDataEfterOverfoersel(TPRKundeSession& s) {
  if (!s.ZediHarVirkModul || !s.VirkDataLoaded) return;
  OpdaterVirkTalFraVirk(s);
  OpdaterMellemregninger(s);
  OpdaterVirkHenlaeggelser(s);
}
