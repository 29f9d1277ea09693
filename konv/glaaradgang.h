// The transfers' access to a customer file of an earlier year (2008 or 2007): an object per
// transfer whose life is the year's loading (its loaders exist from construction to destruction,
// whatever path the transfer takes), the reads of single blocks, the property and business-line
// copies and the year's per-person tax record. The earlier file is only ever read.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "data/aarsblokke.h"
#include "data/virkregnskoplrec.h"

namespace glaar {

using TGlEjendomRec = std::array<uint8_t, cGlEjendomRecSize>;

// The persons a conversion works on: First to Last (none when First > Last).
struct TPersonInterval {
  int First;
  int Last;
};

// The deceased pair of a master-data deceased code (2 person 1, 3 person 2, 4 both, else nobody).
std::pair<bool, bool> AfdoedPar(uint8_t afdoedKode);
// The persons not marked deceased.
TPersonInterval LevendePersoner(bool afdoed1, bool afdoed2);

template <int Aar>
class TGlAarAdgang {
public:
  TGlAarAdgang() = default;
  TGlAarAdgang(const TGlAarAdgang&) = delete;
  TGlAarAdgang& operator=(const TGlAarAdgang&) = delete;

  // Each read gives nullptr when the block was not read: LaesFejl is then empty when the file
  // has no such block or its header refuses the block's version, and otherwise tells what went
  // wrong (for the transfer log). No failure of a read leaves this object.
  std::unique_ptr<TPrvdZediKundeObj<Aar>> LoadZediKunde(const std::string& fileName);
  std::unique_ptr<TPrvdStamdataObj> LoadStamdata(const std::string& fileName);
  std::unique_ptr<::TPrvdDoedsboObj> LoadDoedsbo(const std::string& fileName)
    requires(Aar == 2008)
  {
    return Read([&] { return Laeser.LoadDoedsboFromFile(fileName); });
  }
  // The record of the loss block "UNDERSKUD" (2008 stores 651 bytes under either loss class);
  // nullptr when not read.
  std::unique_ptr<std::array<uint8_t, cGlUnderskudNextSize>> LoadUnderskud(const std::string& fileName)
    requires(Aar == 2008)
  {
    using TRec = std::array<uint8_t, cGlUnderskudNextSize>;
    return Read([&]() -> std::unique_ptr<TRec> {
      const std::unique_ptr<TObjStrmBase> blok = Laeser.LoadBlock(fileName, "UNDERSKUD");
      if (auto* n = dynamic_cast<TPrvdUnderskudObj<Aar, true>*>(blok.get())) return std::make_unique<TRec>(n->Record);
      if (auto* p = dynamic_cast<TPrvdUnderskudObj<Aar, false>*>(blok.get())) return std::make_unique<TRec>(p->Record);
      return nullptr;
    });
  }
  const std::string& LaesFejl() const { return Fejl; }

  // Zero-fills Rec and copies the property at Index (from 0); a range error outside the list.
  static void GetEjendom(const TPrvdZediKundeObj<Aar>& kunde, int index, TGlEjendomRec& rec);
  // The property kind (1: no property) and the disposal flag of a copied record.
  static uint8_t IsEjendomTom(const TGlEjendomRec& rec) { return rec[0]; }
  static bool GetEjendomAfhaendet(const TGlEjendomRec& rec) { return rec[333] != 0; }
  // Zero-fills Rec and fills it from the business-accounts line at Index (from 0).
  static void GetVirkRegnskOpl(const TPrvdZediKundeObj<Aar>& kunde, int index, TVirkRegnskOplRec& rec)
    requires(Aar == 2008)
  {
    rec = TVirkRegnskOplRec{};
    kunde.GetVirkRegnskOpl(index).EarlierYearToRecord(rec);
  }

  // The per-person tax record for the regulated conversion, made anew, zero-filled and filled from
  // Kunde's field objects, with the foreign-income marker when Kunde has foreign income.
  TKundeRec<Aar>& PrepareRecord(TPrvdZediKundeObj<Aar>& kunde);
  // The same into the record of the unregulated conversion (2008).
  TKundeRec<Aar>& PrepareUreguleretRecord(TPrvdZediKundeObj<Aar>& kunde)
    requires(Aar == 2008)
  {
    UregRec = std::make_unique<TKundeRec<Aar>>();
    CopyFelterToRecord(*kunde.KundeObj, *UregRec, kunde.UdlandActive);
    return *UregRec;
  }
  TKundeRec<Aar>* Record() const { return Rec.get(); }
  TKundeRec<Aar>* UreguleretRecord() const { return UregRec.get(); }

private:
  template <class F>
  auto Read(F&& f) -> decltype(f());

  TAarLaeser<Aar> Laeser;
  std::string Fejl;
  std::unique_ptr<TKundeRec<Aar>> Rec;
  std::unique_ptr<TKundeRec<Aar>> UregRec;
};

// ---- the operations ----
template <int Aar>
template <class F>
auto TGlAarAdgang<Aar>::Read(F&& f) -> decltype(f()) {
  Fejl.clear();
  try {
    return f();
  } catch (const std::exception& e) {
    // A damaged or foreign file: the transfer reports it as not read.
    Fejl = e.what();
    if (Fejl.empty()) Fejl = "Ukendt fejl ved læsning";
  } catch (...) {
    Fejl = "Ukendt fejl ved læsning";
  }
  return nullptr;
}

template <int Aar>
std::unique_ptr<TPrvdZediKundeObj<Aar>> TGlAarAdgang<Aar>::LoadZediKunde(const std::string& fileName) {
  return Read([&] { return Laeser.LoadZediKundeFromFile(fileName); });
}

template <int Aar>
std::unique_ptr<TPrvdStamdataObj> TGlAarAdgang<Aar>::LoadStamdata(const std::string& fileName) {
  return Read([&] { return Laeser.LoadStamdataSwapped(fileName); });
}

template <int Aar>
void TGlAarAdgang<Aar>::GetEjendom(const TPrvdZediKundeObj<Aar>& kunde, int index, TGlEjendomRec& rec) {
  rec = kunde.GetEjendom(index).Record;  // the whole record: nothing of an earlier copy stays
}

template <int Aar>
TKundeRec<Aar>& TGlAarAdgang<Aar>::PrepareRecord(TPrvdZediKundeObj<Aar>& kunde) {
  Rec = std::make_unique<TKundeRec<Aar>>();
  CopyFelterToRecord(*kunde.KundeObj, *Rec, kunde.UdlandActive);
  return *Rec;
}

}  // namespace glaar
