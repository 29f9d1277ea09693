// Business accounts information line: the new line's fields, upgrade on load, copy to the record.
#include "data/virkregnskopl.h"

#include <typeinfo>
#include <utility>

#include "base/strmdsk.h"
#include "data/feltkopi.h"
#include "data/prvdhead.h"
#include "data/sindobj.h"

namespace {

// A new line's fields in list order.
constexpr TFeltDef kVirkFelter[cVirkFeltAntal] = {
    {"0603", TFeltArt::Flag},  {"1604", TFeltArt::Flag},  {"2604", TFeltArt::Flag},  {"3604", TFeltArt::Flag},
    {"0607", TFeltArt::Byte},  {"1608", TFeltArt::Flag},  {"2608", TFeltArt::Flag},  {"3608", TFeltArt::Flag},
    {"4608", TFeltArt::Flag},  {"0609", TFeltArt::Byte},  {"0612", TFeltArt::Byte},  {"1676", TFeltArt::Flag},
    {"2676", TFeltArt::Flag},  {"3676", TFeltArt::Flag},  {"4676", TFeltArt::Flag},  {"0697", TFeltArt::Byte},
    {"0641", TFeltArt::Belob}, {"0643", TFeltArt::Belob}, {"0645", TFeltArt::Belob}, {"0647", TFeltArt::Belob},
    {"0648", TFeltArt::Belob}, {"0652", TFeltArt::Belob}, {"0654", TFeltArt::Belob}, {"0660", TFeltArt::Belob},
    {"0662", TFeltArt::Belob}, {"0631", TFeltArt::Belob}, {"0633", TFeltArt::Belob}, {"0634", TFeltArt::Belob},
    {"0635", TFeltArt::Belob}, {"0666", TFeltArt::Belob}, {"0667", TFeltArt::Belob}, {"0676", TFeltArt::Belob},
    {"0680", TFeltArt::Belob}, {"0681", TFeltArt::Belob}, {"0683", TFeltArt::Belob}, {"0688", TFeltArt::Belob},
    {"0689", TFeltArt::Belob}, {"0669", TFeltArt::Belob}, {"0690", TFeltArt::Belob}, {"0684", TFeltArt::Belob},
    {"0685", TFeltArt::Belob}, {"0686", TFeltArt::Belob}, {"1609", TFeltArt::Flag},  {"2609", TFeltArt::Flag},
    {"1612", TFeltArt::Flag},  {"2612", TFeltArt::Flag},  {"3612", TFeltArt::Flag}};
constexpr int cVirkFelterFoer102 = 42;  // lines of versions 100 and 101 lack the last five

}  // namespace

TSSpcVirkRegnskOplObj::TSSpcVirkRegnskOplObj()
    : CVR(std::make_unique<TObjShortString>("00000000")), SE(std::make_unique<TObjShortString>("00000000")),
      Felter(std::make_unique<TObjList>()) {
  SetBookMarkStr("VIRKREGNSKOPL");
  for (const auto& d : kVirkFelter) Felter->Add(NewFeltObj(d.Art, d.Nr).release());
}

TSSpcVirkRegnskOplObj::TSSpcVirkRegnskOplObj(TStrmDskObj& s) : TSSpcVirkRegnskOplObj(s, true) {}

TSSpcVirkRegnskOplObj::TSSpcVirkRegnskOplObj(TStrmDskObj& s, bool upgradeOlder) : TPrvdDataBlockObj(s) {
  CVR = s.ReadNextIDOf<TObjShortString>(107);
  SE = s.ReadNextIDOf<TObjShortString>(107);
  Felter = ReadFeltListe(s);
  if (!upgradeOlder) return;
  const uint16_t v = GetLastBlockVersion();
  if (v == 100 || v == 101)
    for (int i = cVirkFelterFoer102; i < cVirkFeltAntal; ++i)
      Felter->Add(NewFeltObj(kVirkFelter[i].Art, kVirkFelter[i].Nr).release());
}

std::unique_ptr<TSSpcVirkRegnskOplObj> TSSpcVirkRegnskOplObj::NewEarlierYear() {
  auto line = std::make_unique<TSSpcVirkRegnskOplObj>();
  while (line->Felter->GetCount() > cVirkFelterFoer102) {
    const int last = line->Felter->GetCount() - 1;
    delete line->Felter->GetItem(last);
    line->Felter->Delete(last);
  }
  return line;
}

void TSSpcVirkRegnskOplObj::EarlierYearToRecord(TVirkRegnskOplRec& rec) const {
  rec.CVR.SetBytes(CVR->GetBytes());
  rec.SE.SetBytes(SE->GetBytes());
  int byteIdx = 0, belobIdx = 0;
  for (int i = 0; i < cVirkFelterFoer102; ++i) {
    const TFeltDef& d = kVirkFelter[i];
    TSFeltObj* f = FindFelt(d.Nr);
    auto bad = [&] { return EFeltTypeError("Felt " + std::string(d.Nr) + " er af en anden art end forventet"); };
    if (d.Art == TFeltArt::Belob) {
      TFeltCelle& c = rec.BelobFelter[belobIdx++];
      if (!f) continue;
      auto* df = dynamic_cast<TSDoubFeltObj*>(f);
      if (!df) throw bad();
      for (int p = 1; p <= 2; ++p)
        for (int k = 1; k <= 2; ++k) c.At(p, k).Bel = df->GetValue(p, k).Amount;
    } else {
      TBytePlads& b = rec.ByteFelter[byteIdx++];
      if (!f) continue;
      TSByteValFeltObj* bf = d.Art == TFeltArt::Flag ? static_cast<TSByteValFeltObj*>(dynamic_cast<TSBoolFeltObj*>(f))
                                                     : dynamic_cast<TSByteFeltObj*>(f);
      if (!bf) throw bad();
      for (int p = 1; p <= 2; ++p) b.Value[p - 1] = bf->GetRaw(p);
    }
  }
}

void TSSpcVirkRegnskOplObj::Save(TStrmDskObj& s) const {
  TPrvdDataBlockObj::Save(s);
  CVR->Save(s);
  SE->Save(s);
  // (the fields gathered as a customer's field list is)
  TStrmSaveBytes b(s);
  SaveFeltListeInto(b, *Felter);
  b.Flush();
}

void TSSpcVirkRegnskOplObj::CopyTo(TObjBase& dest) const {
  TPrvdDataBlockObj::CopyTo(dest);
  auto& d = CastDest<TSSpcVirkRegnskOplObj>(dest);
  // Into the plain numbers and the fields there when they are the same (a new line's are: its
  // copy would otherwise build every field twice).
  for (auto [fra, til] : {std::pair{&CVR, &d.CVR}, std::pair{&SE, &d.SE}}) {
    const TObjBase* har = til->get();
    if (!har || typeid(*har) != typeid(TObjShortString)) *til = std::make_unique<TObjShortString>();
    (*fra)->CopyTo(**til);
  }
  if (!KopierFelterPaaPlads(*Felter, d.Felter.get()))
    d.Felter.reset(static_cast<TObjList*>(Felter->CreateCopy().release()));
}

std::unique_ptr<TObjBase> TSSpcVirkRegnskOplObj::CreateCopy() const {
  auto c = std::make_unique<TSSpcVirkRegnskOplObj>();
  CopyTo(*c);
  return c;
}

TObjShortString& TSSpcVirkRegnskOplObj::GetNummer(int which) const {
  if (which == 1) return *CVR;
  if (which == 2) return *SE;
  throw ERangeError("GetNummer: " + std::to_string(which));
}

TSFeltObj* TSSpcVirkRegnskOplObj::FindFelt(const std::string& nr) const {
  for (int i = 0; i < Felter->GetCount(); ++i) {
    auto* f = dynamic_cast<TSFeltObj*>(Felter->GetItem(i));
    if (f && f->GetFeltNr() == nr) return f;
  }
  return nullptr;
}

template <bool ToRecord>
void TSSpcVirkRegnskOplObj::Copy(TVirkRegnskOplRec& rec) {
  if (ToRecord) {
    rec.CVR.SetBytes(CVR->GetBytes());
    rec.SE.SetBytes(SE->GetBytes());
  } else {
    CVR = std::make_unique<TObjShortString>();
    CVR->SetValue(rec.CVR.Get());
    SE = std::make_unique<TObjShortString>();
    SE->SetValue(rec.SE.Get());
  }
  int byteIdx = 0, belobIdx = 0;
  for (const auto& d : kVirkFelter) {
    TSFeltObj* f = FindFelt(d.Nr);
    if (!f) {
      auto n = NewFeltObj(d.Art, d.Nr);
      f = n.get();
      Felter->Add(n.release());
    }
    auto bad = [&] { return EFeltTypeError("Felt " + std::string(d.Nr) + " er af en anden art end forventet"); };
    if (d.Art == TFeltArt::Belob) {
      auto* df = dynamic_cast<TSDoubFeltObj*>(f);
      if (!df) throw bad();
      TFeltCelle& c = rec.BelobFelter[belobIdx++];
      for (int p = 1; p <= 2; ++p)
        for (int k = 1; k <= 2; ++k) {
          if (ToRecord) c.At(p, k).Bel = df->GetValue(p, k).Amount;
          else df->GetValue(p, k).Amount = c.At(p, k).Bel;
        }
    } else {
      TSByteValFeltObj* bf = d.Art == TFeltArt::Flag ? static_cast<TSByteValFeltObj*>(dynamic_cast<TSBoolFeltObj*>(f))
                                                     : dynamic_cast<TSByteFeltObj*>(f);
      if (!bf) throw bad();
      TBytePlads& b = rec.ByteFelter[byteIdx++];
      for (int p = 1; p <= 2; ++p) {
        if (ToRecord) b.Value[p - 1] = bf->GetRaw(p);
        else bf->SetRaw(p, b.Value[p - 1]);
      }
    }
  }
}

void TSSpcVirkRegnskOplObj::RecordToObj(const TVirkRegnskOplRec& rec) {
  Copy<false>(const_cast<TVirkRegnskOplRec&>(rec));
}

void TSSpcVirkRegnskOplObj::ObjToRecord(TVirkRegnskOplRec& rec) { Copy<true>(rec); }
