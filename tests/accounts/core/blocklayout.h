// A writer of the accounts block's layouts under every block version, field by field as the
// layout tables give them: the accounts object, the person part, the comparison figures, and the
// records of the capital and business lists (properties, bank, cash and other capital lines,
// mortgages, business figures, reserves, income equalisation, partnership shares, assets and
// securities with their trades) written from a record's values.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "accounts/core/records/anpart.h"
#include "accounts/core/records/bank.h"
#include "accounts/core/records/ejendom.h"
#include "accounts/core/records/exaartal.h"
#include "accounts/core/records/indkudl.h"
#include "accounts/core/records/person.h"
#include "accounts/core/records/prioritet.h"
#include "accounts/core/records/prkunde.h"
#include "accounts/core/records/tilafgang.h"
#include "accounts/core/records/virktal.h"
#include "accounts/core/records/vpapir.h"
#include "accounts/core/records/vpapirtilafg.h"
#include "base/cp1252.h"
#include "recordtestutil.h"

inline bool Before120(uint16_t v) { return v == 100 || v == 110 || v == 115; }

// ---- A writer of the layouts, field by field as the tables give them ----

inline TLayout& List(TLayout& l, int items = 0) {
  l.U16(105).Put<int16_t>(static_cast<int16_t>(items));
  for (int i = 0; i < items; ++i) l.U16(102).I32(1000 + i);  // plain integer records
  return l;
}
inline TLayout& StrList(TLayout& l) { return l.U16(111).U16(105).Put<int16_t>(0); }

inline void Pairs(TLayout& l, int n, double base) {
  for (int i = 1; i <= n; ++i) l.Pair(base + i, -(base + i));
}

// A person part as a block of BlokVersion holds it; Extra items in the dropped list.
inline std::string PersonLayout(uint16_t v, int extra = 0) {
  TLayout l;
  l.U16(cIdPerson);
  for (int i = 0; i < 4; ++i) List(l);
  // After the shifted income: the two deduction lists, the dropped one, the depreciation list.
  TLayout lists;
  List(lists);
  List(lists);
  if (v < 155) List(lists, extra);
  List(lists);
  l.U16(cIdForskudtIndk).Prefix(v).D(1).D(2);
  if (Before120(v)) l.D(0);
  l.D(3).D(4).I32(5);
  if (v > 125) l.D(6);
  if (v >= 210) l.D(7).D(8);
  l.Bytes += lists.Bytes;
  auto ambi = [&](uint16_t id) {
    l.U16(id).Prefix(v);
    Pairs(l, 5, 0);
    if (!Before120(v)) Pairs(l, 1, 5);
    if (v >= 175) Pairs(l, 2, 6);
  };
  ambi(cIdZediAmbi);
  ambi(cIdZedi);
  Pairs(l, 1, 90);
  auto bambi = [&](uint16_t id) {
    l.U16(id).Prefix(v);
    Pairs(l, 2, 0);
    if (!Before120(v)) Pairs(l, 2, 2);
    Pairs(l, 1, 4);
  };
  bambi(cIdBZediAmbi);
  bambi(cIdBZedi);
  Pairs(l, 2, 5);
  return l.Bytes;
}

inline std::string ExAarTalLayout(uint16_t v, uint8_t flag, double tal0) {
  TLayout l;
  l.U16(cIdExAarTal);
  if (!Before120(v)) l.U8(flag);
  l.D(tal0);
  for (int i = 1; i < cExAarTalAntal * 2; ++i) l.D(0);
  l.Bytes += std::string(cExAarTalReserve, '\x5a');
  return l.Bytes;
}

// The accounts object of block version BlokV with the stored version Stored: the fields the
// stored version has, with recognisable values; the fourteen table lists as Lister lays them out,
// else two integer records in Ejendomme and the rest empty.
inline std::string KundeLayout(uint16_t blokV, int16_t stored, const std::array<std::string, 14>* lister = nullptr) {
  TLayout l;
  l.U16(cIdRKunde).Text("T1").Put<int16_t>(7).Text("T2").U16(39000).Text("ABC").Text("T3");
  if (Before120(blokV)) l.Bytes += std::string(cPRKundeGammelReserve, '\x11');
  l.Put<int16_t>(stored);
  StrList(l);
  for (int p = 0; p < 3; ++p) l.Bytes += PersonLayout(blokV);
  for (int i = 0; i < 14; ++i) {
    if (lister) l.Bytes += (*lister)[static_cast<size_t>(i)];
    else List(l, i == 0 ? 2 : 0);
  }
  int16_t v = stored;
  if (v == 100) v = 110;
  else {
    l.Bytes += ExAarTalLayout(blokV, 1, 11);
    List(l, 1);
  }
  if (v == 110) v = 115;
  else {
    l.Bytes += ExAarTalLayout(blokV, 0, 22);
    StrList(l);
  }
  if (v != 115) List(l, 1);
  if (v < 155) v = 155;
  else l.Put<int16_t>(180);
  if (v < 165) v = 165;
  else l.U8(1).U8(1);
  if (v < 175) v = 175;
  else {
    l.U8(0);
    List(l, 1);
  }
  if (v >= 185) List(l, 1), List(l, 1);
  if (v >= 200) {
    l.Text("Plan A");
    StrList(l);
  }
  return l.Bytes;
}

// ---- The capital records, from a record's values ----

inline void PrefixOf(TLayout& l, const TBasisObj& r, uint16_t v) {
  if (r.Noter->GetCount() != 0) throw std::logic_error("the layout writer writes no note lines");
  l.Prefix(v, r.Bilag, r.HarNote, r.Overfoert, r.Markeret);
}
inline void TextOf(TLayout& l, const std::string& utf8) { l.Text(Utf8ToCp1252(utf8)); }
// Years 1 and 2, and year 3 where the block has it.
template <class R>
void TripelOf(TLayout& l, const R& r, double (R::*get)(int) const, uint16_t v) {
  l.Pair((r.*get)(1), (r.*get)(2));
  if (v > 155) l.D((r.*get)(3));
}
template <class R>
void PairOf(TLayout& l, const R& r, double (R::*get)(int) const) {
  l.Pair((r.*get)(1), (r.*get)(2));
}
inline void DelAarOf(TLayout& l, const TDelAarPar& d, uint16_t v) {
  if (v <= 155) return;
  for (int i : {1, 2}) {
    const TDelAarObj& a = d[i];
    l.U16(cIdDelAar);
    PrefixOf(l, a, v);
    l.U8(a.InputPrincip).U8(a.OmregnMetode).D(a.AntalDage).D(a.AntalMdr);
    l.Pair(a.Reservepar1.Get(1), a.Reservepar1.Get(2)).Pair(a.Reservepar2.Get(1), a.Reservepar2.Get(2));
  }
}

inline void RecordLayout(TLayout& l, const TObjBase* obj, uint16_t v);

inline void ListLayout(TLayout& l, const TObjList& list, uint16_t v) {
  l.U16(105).Put<int16_t>(static_cast<int16_t>(list.GetCount()));
  for (int32_t i = 0; i < list.GetCount(); ++i) RecordLayout(l, list.GetItem(i), v);
}

inline void KontantOf(TLayout& l, const TKontantObj& r, uint16_t id, uint16_t v) {
  l.U16(id);
  PrefixOf(l, r, v);
  TextOf(l, r.GetTekst());
  l.U8(r.AndelPerson1);
  TripelOf(l, r, &TKontantObj::GetBeloeb, v);
}

template <class R>
void ArterOf(TLayout& l, const R& r, uint16_t id, uint16_t v) {
  l.U16(id);
  PrefixOf(l, r, v);
  for (int k = 0; k <= 2; ++k) {
    l.D(r.GetBeloeb(1, k));
    if (!Before120(v)) l.D(r.GetBeloeb(2, k));
  }
}

// One record as a block of version V holds it.
inline void RecordLayout(TLayout& l, const TObjBase* obj, uint16_t v) {
  if (auto* r = dynamic_cast<const TTilAfgObj*>(obj)) {
    l.U16(cIdTilAfg);
    PrefixOf(l, *r, v);
    TextOf(l, r->GetTekst());
    PairOf(l, *r, &TTilAfgObj::GetTilAfgang);
  } else if (auto* r = dynamic_cast<const TAnskSalgObj*>(obj)) {
    l.U16(cIdAnskSalg);
    PrefixOf(l, *r, v);
    TripelOf(l, *r, &TAnskSalgObj::GetAnskaffelsessum, v);
    PairOf(l, *r, &TAnskSalgObj::GetTilAfgang);
    l.U8(r->TilAfgSpecificeret);
    if (Before120(v)) l.D(r->GetSalgssum(1)).D(r->GetAvance(1));
    else {
      PairOf(l, *r, &TAnskSalgObj::GetSalgssum);
      PairOf(l, *r, &TAnskSalgObj::GetAvance);
    }
    l.U8(r->IBrug);
    ListLayout(l, *r->TilAfgLinjer, v);
    l.D(r->BeregnetAvance);
    DelAarOf(l, r->DelAar, v);
  } else if (auto* r = dynamic_cast<const TUdlejIndtaegtObj*>(obj)) {
    auto* udgift = dynamic_cast<const TUdlejUdgiftObj*>(obj);
    l.U16(udgift ? cIdUdlejUdgift : cIdUdlejIndtaegt);
    PrefixOf(l, *r, v);
    TextOf(l, r->GetTekst());
    PairOf(l, *r, &TUdlejIndtaegtObj::GetBeloeb);
    DelAarOf(l, r->DelAar, v);
    if (udgift) l.U8(udgift->EjFradrag);
  } else if (auto* r = dynamic_cast<const TUdlejObj*>(obj)) {
    l.U16(cIdUdlej);
    PrefixOf(l, *r, v);
    ListLayout(l, *r->Indtaegter, v);
    ListLayout(l, *r->Udgifter, v);
    PairOf(l, *r, &TUdlejObj::GetBeloeb1);
    PairOf(l, *r, &TUdlejObj::GetBeloeb2);
    l.U8(r->GetValg(1));
    if (!Before120(v)) l.U8(r->GetValg(2));
    PairOf(l, *r, &TUdlejObj::GetSumIndtaegter);
    PairOf(l, *r, &TUdlejObj::GetSumUdgifter);
    PairOf(l, *r, &TUdlejObj::GetSumEjFradrag);
  } else if (auto* r = dynamic_cast<const TEjendomObj*>(obj)) {
    l.U16(cIdEjendom);
    PrefixOf(l, *r, v);
    TextOf(l, r->GetTekst());
    l.U8(r->AndelPerson1).U8(r->Type).U8(r->VurdPrincip);
    TripelOf(l, *r, &TEjendomObj::GetEjendomsvaerdi, v);
    if (v < 140) l.Pair(4711, -4711);  // the former pair
    if (v >= 145) PairOf(l, *r, &TEjendomObj::GetFradragKapitalIndk);
    l.U8(r->Udlejes);
    TextOf(l, r->GetEjdNr());
    if (v < 140) {
      TEgenlejObj former;
      former.ParA.Set(1, 12);
      former.Kode = 3;
      RecordLayout(l, &former, v);
    }
    RecordLayout(l, r->AnskSalg.get(), v);
    RecordLayout(l, r->Udlejning.get(), v);
    DelAarOf(l, r->DelAar, v);
  } else if (auto* r = dynamic_cast<const TEgenlejObj*>(obj)) {
    l.U16(cIdEgenlej);
    PrefixOf(l, *r, v);
    l.Pair(r->ParA.Get(1), r->ParA.Get(2)).Pair(r->ParB.Get(1), r->ParB.Get(2)).U8(r->Kode);
  } else if (auto* r = dynamic_cast<const TBankRntObj*>(obj)) {
    l.U16(cIdBankRnt);
    PrefixOf(l, *r, v);
    TextOf(l, r->GetTekst());
    PairOf(l, *r, &TBankRntObj::GetRenteindtaegt);
    PairOf(l, *r, &TBankRntObj::GetRenteudgift);
    DelAarOf(l, r->DelAarA, v);
    DelAarOf(l, r->DelAarB, v);
  } else if (auto* r = dynamic_cast<const TBankMlmObj*>(obj)) {
    l.U16(cIdBankMlm);
    PrefixOf(l, *r, v);
    TextOf(l, r->GetTekst());
    l.U8(r->AndelPerson1).U8(r->Type);
    TripelOf(l, *r, &TBankMlmObj::GetSaldo, v);
    PairOf(l, *r, &TBankMlmObj::GetNettorente);
    l.U8(r->RenterSpecificeret).I32(r->SENr);
    TextOf(l, r->GetKontoNr());
    RecordLayout(l, r->Renter.get(), v);
  } else if (auto* r = dynamic_cast<const TUbeskattetObj*>(obj)) {
    KontantOf(l, *r, cIdUbeskattet, v);
    PairOf(l, *r, &TUbeskattetObj::GetAfgift);
    l.I32(r->SENr).U16(r->OplSeddelNr).U8(r->OplSeddelFelt);
    if (v >= 175) l.U8(r->VurdPrincip);
  } else if (auto* r = dynamic_cast<const TDivKapObj*>(obj)) {
    KontantOf(l, *r, cIdDivKap, v);
    PairOf(l, *r, &TDivKapObj::GetKapitalIndk);
    l.I32(r->SENr);
    TextOf(l, r->GetKontoNr());
    if (v >= 150) l.U8(r->VurdPrincip).U8(r->Mellemregning);
    DelAarOf(l, r->DelAar, v);
  } else if (auto* r = dynamic_cast<const TKontantObj*>(obj)) {
    KontantOf(l, *r, cIdKontant, v);
  } else if (auto* r = dynamic_cast<const TPriOptagObj*>(obj)) {
    ArterOf(l, *r, cIdPriOptag, v);
  } else if (auto* r = dynamic_cast<const TPriIndfriObj*>(obj)) {
    ArterOf(l, *r, cIdPriIndfri, v);
  } else if (auto* r = dynamic_cast<const TKursObj*>(obj)) {
    l.U16(cIdKurs);
    PrefixOf(l, *r, v);
    l.U8(r->InputPrincip).U8(r->VurdPrincip);
    TripelOf(l, *r, &TKursObj::GetRestgaeld, v);
    PairOf(l, *r, &TKursObj::GetKurs);
    TripelOf(l, *r, &TKursObj::GetKursvaerdi, v);
  } else if (auto* r = dynamic_cast<const TPriKreditObj*>(obj)) {
    l.U16(cIdPriKredit);
    PrefixOf(l, *r, v);
    PairOf(l, *r, &TPriKreditObj::GetKurstabsfradrag);
    PairOf(l, *r, &TPriKreditObj::GetReservefondSkattepligtig);
    PairOf(l, *r, &TPriKreditObj::GetReservefondEjSkattepligtig);
    DelAarOf(l, r->DelAar, v);
  } else if (auto* r = dynamic_cast<const TPrioritetObj*>(obj)) {
    l.U16(cIdPrioritet);
    PrefixOf(l, *r, v);
    TextOf(l, r->GetTekst());
    l.U8(r->AndelPerson1).U8(r->Type);
    TripelOf(l, *r, &TPrioritetObj::GetRestgaeld, v);
    PairOf(l, *r, &TPrioritetObj::GetRenteudgift);
    if (v >= 210) PairOf(l, *r, &TPrioritetObj::GetAndenKapitalIndk);
    l.I32(r->SENr);
    TextOf(l, r->GetKontoNr());
    l.U8(r->OptagIBrug);
    RecordLayout(l, r->Optag.get(), v);
    l.U8(r->IndfriIBrug);
    RecordLayout(l, r->Indfri.get(), v);
    l.U8(r->KursIBrug);
    RecordLayout(l, r->KursData.get(), v);
    l.U8(r->KreditIBrug);
    RecordLayout(l, r->Kredit.get(), v);
    DelAarOf(l, r->DelAar, v);
  } else if (auto* r = dynamic_cast<const TVirkTalObj*>(obj)) {
    l.U16(cIdVirkTal);
    PrefixOf(l, *r, v);
    TextOf(l, r->GetTekst());
    l.U8(r->AndelPerson1).U8(r->InputPrincip);
    if (v >= 175) l.U8(r->GetValg(1));
    if (v >= 195) l.U8(r->GetValg(2));
    if (v >= 180) l.U8(r->Reservebyte);
    l.I32(r->SENr);
    for (int k = 0; k <= 7; ++k) l.Pair(r->GetTal(1, k), r->GetTal(2, k));
    l.Bytes.append(reinterpret_cast<const char*>(r->Reserve.data()), r->Reserve.size());
    l.U16(r->VirkNr);
  } else if (auto* r = dynamic_cast<const THenlaeggelseObj*>(obj)) {
    l.U16(cIdHenlaeggelse);
    PrefixOf(l, *r, v);
    l.U16(r->VirkNr);
    TextOf(l, r->GetTekst());
    l.U8(r->AndelPerson1).U8(r->InputPrincipHenl).U8(r->InputPrincipZedi).U8(r->VurdPrincipHenl).U8(r->VurdPrincipZedi);
    for (int k = 0; k <= 4; ++k) {
      l.Pair(r->GetTal(1, k), r->GetTal(2, k));
      if (v > 155) l.D(r->GetTal(3, k));
    }
  } else if (auto* r = dynamic_cast<const TIndkomstUdligningObj*>(obj)) {
    l.U16(cIdIndkomstUdligning);
    PrefixOf(l, *r, v);
    l.U16(r->UdlNr);
    TextOf(l, r->GetTekst());
    l.U8(r->AndelPerson1).U8(r->UdlType).U8(r->ZediType).U8(r->VurdPrincipHenl).U8(r->VurdPrincipZedi).I32(r->SENr);
    TextOf(l, r->GetKontoNr());
    for (int k = 0; k <= 5; ++k) l.Pair(r->GetTal(1, k), r->GetTal(2, k)).D(r->GetTal(3, k));
  } else if (auto* r = dynamic_cast<const TKorrektionObj*>(obj)) {
    l.U16(cIdKorrektion);
    PrefixOf(l, *r, v);
    TextOf(l, r->Tekst.Get());
    l.U8(r->KorrType).U8(r->KorrFlag);
    l.Pair(r->KorrBeloeb1.Get(1), r->KorrBeloeb1.Get(2)).Pair(r->KorrBeloeb2.Get(1), r->KorrBeloeb2.Get(2));
  } else if (auto* r = dynamic_cast<const TAnpartObj*>(obj)) {
    l.U16(cIdAnpart);
    PrefixOf(l, *r, v);
    TextOf(l, r->GetTekst());
    l.U8(r->AndelPerson1).U8(r->Type).U8(r->InputPrincip).I32(r->SENr);
    TextOf(l, r->GetAnpartNr());
    for (auto get : {&TAnpartObj::GetBeloeb1, &TAnpartObj::GetBeloeb2, &TAnpartObj::GetBeloeb3, &TAnpartObj::GetBeloeb4,
                     &TAnpartObj::GetBeloeb5, &TAnpartObj::GetBeloeb6, &TAnpartObj::GetBeloeb7})
      PairOf(l, *r, get);
    ListLayout(l, *r->Bevaegelser, v);
    l.U8(r->BevaegelserIBrug);
    DelAarOf(l, r->DelAar, v);
  } else if (auto* r = dynamic_cast<const TAktivObj*>(obj)) {
    l.U16(cIdAktiv);
    PrefixOf(l, *r, v);
    TextOf(l, r->GetTekst());
    l.U8(r->AndelPerson1);
    TextOf(l, r->GetRegNr());
    for (auto get : {&TAktivObj::GetBeloeb1, &TAktivObj::GetBeloeb2, &TAktivObj::GetBeloeb3, &TAktivObj::GetBeloeb4,
                     &TAktivObj::GetBeloeb5, &TAktivObj::GetBeloeb6, &TAktivObj::GetBeloeb7, &TAktivObj::GetBeloeb8,
                     &TAktivObj::GetBeloeb9, &TAktivObj::GetBeloeb10, &TAktivObj::GetBeloeb11})
      PairOf(l, *r, get);
    l.U8(r->KapitalIBrug).U8(r->TilAfgIBrug).U8(r->DriftIBrug);
    ListLayout(l, *r->TilAfgLinjer, v);
    ListLayout(l, *r->KapitalLinjer, v);
    ListLayout(l, *r->DriftLinjer, v);
    if (v > 155) l.U8(r->GetSolgt(1));
    if (v > 165) l.U8(r->GetSolgt(2));
    DelAarOf(l, r->DelAar, v);
  } else if (auto* r = dynamic_cast<const TVPapirTilAfgObj*>(obj)) {
    l.U16(r->GetClassId());
    PrefixOf(l, *r, v);
    TextOf(l, r->GetTekst());
    l.I32(r->Dato).U8(r->InputPrincip).D(r->Antal).D(r->Kurs).D(r->Kursvaerdi);
    l.D(r->Reserve1).D(r->Reserve2).D(r->Reserve3).U8(r->PapirArt);
  } else if (auto* r = dynamic_cast<const TVPapirObj*>(obj)) {
    l.U16(r->GetClassId());
    PrefixOf(l, *r, v);
    TextOf(l, r->GetTekst());
    l.U8(r->AndelPerson1).U8(r->PapirType).U8(r->InputPrincip).I32(r->SENr);
    TextOf(l, r->GetTekst2());
    TextOf(l, r->GetTekst3());
    PairOf(l, *r, &TVPapirObj::GetBeloeb1);
    l.D(r->GetKurs(1)).D(r->GetKurs(2)).D(r->GetKurs(3));
    for (auto get : {&TVPapirObj::GetBeloeb3, &TVPapirObj::GetBeloeb4, &TVPapirObj::GetBeloeb5, &TVPapirObj::GetBeloeb6,
                     &TVPapirObj::GetBeloeb7, &TVPapirObj::GetBeloeb8, &TVPapirObj::GetBeloeb9,
                     &TVPapirObj::GetBeloeb10, &TVPapirObj::GetBeloeb11})
      PairOf(l, *r, get);
    ListLayout(l, *r->Handler, v);
    l.U8(r->HarHandler);
    if (!Before120(v) && v != 120) l.U8(r->FraVaerdipapirmodul);
    if (v >= 180) l.U8(r->TypeAktObl).U8(r->VurdPrincip);
    if (auto* o = dynamic_cast<const TObligationObj*>(obj)) {
      for (auto get : {&TObligationObj::GetObliBeloeb1, &TObligationObj::GetObliBeloeb2, &TObligationObj::GetObliBeloeb3})
        PairOf(l, *o, get);
      DelAarOf(l, o->DelAarA, v);
      DelAarOf(l, o->DelAarB, v);
      DelAarOf(l, o->DelAarC, v);
    } else if (auto* a = dynamic_cast<const TAktieObj*>(obj)) {
      for (auto get : {&TAktieObj::GetAktieBeloeb1, &TAktieObj::GetAktieBeloeb2, &TAktieObj::GetAktieBeloeb3,
                       &TAktieObj::GetAktieBeloeb4, &TAktieObj::GetAktieBeloeb5, &TAktieObj::GetAktieBeloeb6})
        PairOf(l, *a, get);
      if (v > 135) PairOf(l, *a, &TAktieObj::GetAktieBeloeb7);
      DelAarOf(l, a->DelAarA, v);
      DelAarOf(l, a->DelAarB, v);
    } else if (auto* p = dynamic_cast<const TPanteBrevObj*>(obj)) {
      PairOf(l, *p, &TPanteBrevObj::GetPantBeloeb1);
      PairOf(l, *p, &TPanteBrevObj::GetPantBeloeb2);
      DelAarOf(l, p->DelAarA, v);
      DelAarOf(l, p->DelAarB, v);
    } else if (auto* i = dynamic_cast<const TInvesteringObj*>(obj)) {
      using I = TInvesteringObj;
      for (auto get : {&I::GetInvBeloeb1, &I::GetInvBeloeb2, &I::GetInvBeloeb3, &I::GetInvBeloeb4, &I::GetInvBeloeb5,
                       &I::GetInvBeloeb6, &I::GetInvBeloeb7})
        PairOf(l, *i, get);
      if (v > 130) PairOf(l, *i, &I::GetInvBeloeb9), PairOf(l, *i, &I::GetInvBeloeb10);
      if (v > 135)
        for (auto get : {&I::GetInvBeloeb11, &I::GetInvBeloeb12, &I::GetInvBeloeb13}) PairOf(l, *i, get);
      if (v >= 190) PairOf(l, *i, &I::GetInvBeloeb8);
      DelAarOf(l, i->DelAarA, v);
      DelAarOf(l, i->DelAarB, v);
      DelAarOf(l, i->DelAarC, v);
    }
  } else if (auto* r = dynamic_cast<const TObjInteger*>(obj)) {
    l.U16(102).I32(r->Value);
  } else {
    throw std::logic_error(std::string("the layout writer knows no ") + (obj ? obj->ClassName() : "nil"));
  }
}

inline std::string RecordLayout(const TObjBase& obj, uint16_t v) {
  TLayout l;
  RecordLayout(l, &obj, v);
  return l.Bytes;
}

// The fourteen table lists of an accounts object as a block of version V holds them.
inline std::array<std::string, 14> TabelListerLayout(const TRKundeObj& k, uint16_t v) {
  std::array<std::string, 14> lister;
  for (size_t i = 0; i < lister.size(); ++i) {
    TLayout l;
    ListLayout(l, *(k.*TRKundeObj::TabelLister()[i].Liste), v);
    lister[i] = l.Bytes;
  }
  return lister;
}
