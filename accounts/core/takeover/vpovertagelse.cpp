// The take-over of the securities program's holdings.
#include "accounts/core/takeover/vpovertagelse.h"

#include <memory>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/vpapir.h"
#include "base/exception.h"
#include "base/exhook.h"
#include "base/inifiles.h"
#include "base/numdate.h"
#include "base/prompt.h"

namespace {

// A holding's share of person 1 as a whole number, the fraction cut off (66,67 % is 66), the one
// value both to place the holding and to keep it.
int64_t HelAndel(const TAPPostObj& h) { return Trunc(static_cast<long double>(h.EjerAndel)); }

// A hand-over pair into the record's pair of the same years.
template <class T, class R>
void Par(R& r, void (T::*set)(int, double), const TBeloebPar& p) {
  T& t = r;
  (t.*set)(1, p.Get(1));
  (t.*set)(2, p.Get(2));
}

// What every kind of holding places alike.
template <class H>
void PlacerFaelles(TVPapirObj& r, const H& h, int64_t andel) {
  r.FraVaerdipapirmodul = 1;
  r.SetTekst(h.GetTekst());
  r.AndelPerson1 = static_cast<uint8_t>(andel);
  int32_t nr = 0;
  r.SENr = IniTextToInt(h.GetTekst2(), nr) ? nr : 0;
  r.SetTekst2(h.GetTekst3());
  r.SetTekst3(h.GetFondsKode());
  Par(r, &TVPapirObj::SetBeloeb1, h.Beholdning);
  Par(r, &TVPapirObj::SetBeloeb3, h.Kursvaerdi);
  Par(r, &TVPapirObj::SetBeloeb4, h.Anskaffelsessum);
  Par(r, &TVPapirObj::SetBeloeb5, h.RealiseretGevinst);
  Par(r, &TVPapirObj::SetBeloeb6, h.TilgangAntal);
  Par(r, &TVPapirObj::SetBeloeb7, h.TilgangKoebspris);
  Par(r, &TVPapirObj::SetBeloeb8, h.AfgangAntal);
  Par(r, &TVPapirObj::SetBeloeb9, h.AfgangSalgspris);
  Par(r, &TVPapirObj::SetBeloeb10, h.KursregAfgang);
  Par(r, &TVPapirObj::SetBeloeb11, h.KursregUltimo);
}

void Placer(TAktieObj& r, const TAPAktieObj& h) {
  if (h.APType >= 1 && h.APType <= 3) r.PapirType = h.APType;
  // An unlisted share reported to the tax authority.
  if (r.PapirType == 2 && h.IndberettetFlag == 1) r.PapirType = 4;
  r.SetKurs(1, h.Kurs);
  Par(r, &TAktieObj::SetAktieBeloeb6, h.UdbytteUdenZedi);
  Par(r, &TAktieObj::SetAktieBeloeb5, h.UdbytteMedZedi);
  Par(r, &TAktieObj::SetAktieBeloeb1, h.ZediKursavanceAktieindk);
  Par(r, &TAktieObj::SetAktieBeloeb2, h.FradragTabAktieindk);
  Par(r, &TAktieObj::SetAktieBeloeb7, h.AktieBeloeb7);
}

void Placer(TObligationObj& r, const TAPObligationObj& h) {
  if (h.APType == 1 || h.APType == 2) r.PapirType = h.APType;
  for (int i = 1; i <= 3; ++i) r.SetKurs(i, h.Kurs.Get(i));
  Par(r, &TObligationObj::SetObliBeloeb1, h.Renteindtaegt);
  Par(r, &TObligationObj::SetObliBeloeb2, h.Handelsrenter);
  Par(r, &TObligationObj::SetObliBeloeb3, h.ZediKursavance);
}

void Placer(TInvesteringObj& r, const TAPInvBevisObj& h) {
  uint8_t type = 2;
  if (h.Indberettet2 == 1 || h.Indberettet2 == 2) type = h.Indberettet2;
  else if (h.Indberettet2 == 0 && (h.Indberettet == 1 || h.Indberettet == 2)) type = h.Indberettet;
  r.PapirType = type;
  if (h.APType >= 1 && h.APType <= 3) r.TypeAktObl = h.APType;
  r.SetKurs(1, h.Kurs);
  Par(r, &TInvesteringObj::SetInvBeloeb5, h.UdlodningAktieMedZedi);
  Par(r, &TInvesteringObj::SetInvBeloeb8, h.UdlodningAktieUdenZedi);
  Par(r, &TInvesteringObj::SetInvBeloeb6, h.UdlodningKapitalMedZedi);
  Par(r, &TInvesteringObj::SetInvBeloeb7, h.UdlodningSkattefriMedZedi);
  Par(r, &TInvesteringObj::SetInvBeloeb9, h.UdlodningKapitalUdenZedi);
  Par(r, &TInvesteringObj::SetInvBeloeb10, h.UdlodningSkattefriUdenZedi);
  Par(r, &TInvesteringObj::SetInvBeloeb1, h.ZediKursavanceAktieindk);
  Par(r, &TInvesteringObj::SetInvBeloeb2, h.FradragTabAktieindk);
  Par(r, &TInvesteringObj::SetInvBeloeb3, h.ZediKursavanceKapitalindk);
  Par(r, &TInvesteringObj::SetInvBeloeb4, h.FradragTabKapitalindk);
  Par(r, &TInvesteringObj::SetInvBeloeb11, h.InvBeloeb11);
  Par(r, &TInvesteringObj::SetInvBeloeb12, h.InvBeloeb12);
  Par(r, &TInvesteringObj::SetInvBeloeb13, h.InvBeloeb13);
}

const TObjList& Beholdninger(const TAPData2PrObj& blok, int art) {
  switch (art) {
    case cVPAktier: return *blok.APAktier;
    case cVPObligationer: return *blok.APObligationer;
    case cVPInvBeviser: return *blok.APInvBeviser;
    default: throw Exception("FindAnlaegVaerdipapirPos: Værdipapirtypen er ikke håndteret");
  }
}

// One kind: every holding, last to first, finds or makes its record (new ones at the top, below
// the placeholder) and overwrites it; then the taken-over records without a holding go.
template <class R, class H>
void TakeOver(TObjList& liste, const TAPData2PrObj& blok, int art) {
  const TObjList& beholdninger = Beholdninger(blok, art);
  if (beholdninger.GetCount() > 0 && liste.GetCount() == 0) liste.Add(std::make_unique<R>());
  for (int32_t i = beholdninger.GetCount() - 1; i >= 0; --i) {
    const auto* h = dynamic_cast<const H*>(beholdninger.GetItem(i));
    if (!h) continue;
    const int64_t andel = HelAndel(*h);
    auto* r = dynamic_cast<R*>(FindTakenOverPapir(h->GetFondsKode(), andel, liste));
    if (!r) {
      r = new R();
      liste.Insert(1, r);
    }
    PlacerFaelles(*r, *h, andel);
    Placer(*r, *h);
  }
  for (int32_t i = liste.GetCount() - 1; i >= 1; --i) {
    auto* r = dynamic_cast<TVPapirObj*>(liste.GetItem(i));
    if (!r || !r->FraVaerdipapirmodul) continue;
    if (FindAnlaegVaerdipapirPos(r->GetTekst3(), r->AndelPerson1, art, blok) >= 0) continue;
    std::unique_ptr<TObjBase> fjernet(r);
    liste.Delete(i);
  }
}

}  // namespace

TVPapirObj* FindTakenOverPapir(const std::string& kode, int64_t andel, const TObjList& liste) {
  for (int32_t i = 0; i < liste.GetCount(); ++i) {
    auto* r = dynamic_cast<TVPapirObj*>(liste.GetItem(i));
    if (r && r->FraVaerdipapirmodul && r->GetTekst3() == kode && r->AndelPerson1 == andel) return r;
  }
  return nullptr;
}

int32_t FindAnlaegVaerdipapirPos(const std::string& kode, int64_t andel, int art, const TAPData2PrObj& blok) {
  const TObjList& beholdninger = Beholdninger(blok, art);
  for (int32_t i = 0; i < beholdninger.GetCount(); ++i) {
    const auto* h = dynamic_cast<const TAPPostObj*>(beholdninger.GetItem(i));
    if (h && h->GetFondsKode() == kode && HelAndel(*h) == andel) return i;
  }
  return -1;
}

void TakeOverAktier(TRKundeObj& k, const TAPData2PrObj& blok) {
  TakeOver<TAktieObj, TAPAktieObj>(*k.Aktier, blok, cVPAktier);
}

void TakeOverObligationer(TRKundeObj& k, const TAPData2PrObj& blok) {
  TakeOver<TObligationObj, TAPObligationObj>(*k.Obligationer, blok, cVPObligationer);
}

void TakeOverInvBeviser(TRKundeObj& k, const TAPData2PrObj& blok) {
  TakeOver<TInvesteringObj, TAPInvBevisObj>(*k.Investeringsbeviser, blok, cVPInvBeviser);
}

bool TakeOverVaerdipapirerMedBesked(TPRKundeSession& s) {
  try {
    TakeOverVaerdipapirer(s);
    return true;
  } catch (std::exception& e) {
    // The program's fault file keeps the refusal with the file and block it names: the customer
    // opens without the holdings, and the next opening refuses them again.
    WriteFaultReport(e);
    ShowError(e.what());
    return false;
  }
}

void TakeOverVaerdipapirer(TPRKundeSession& s) {
  std::unique_ptr<TAPData2PrObj> blok;
  {
    TKVPRKVAnlValidator validator;
    blok = LoadAPData2PrFromFile(s.KundeFil, validator);
  }
  if (!blok) return;
  TRKundeObj& k = s.Kunde();
  TakeOverAktier(k, *blok);
  TakeOverObligationer(k, *blok);
  TakeOverInvBeviser(k, *blok);
}
