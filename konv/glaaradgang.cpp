// Access to an earlier year's customer file: guarded reads, record copies and the tax record.
#include "konv/glaaradgang.h"

#include <exception>

namespace glaar {

std::pair<bool, bool> AfdoedPar(uint8_t afdoedKode) {
  return {afdoedKode == 2 || afdoedKode == 4, afdoedKode == 3 || afdoedKode == 4};
}

TPersonInterval LevendePersoner(bool afdoed1, bool afdoed2) {
  return {afdoed1 ? 2 : 1, afdoed2 ? 1 : 2};
}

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
std::unique_ptr<::TPrvdDoedsboObj> TGlAarAdgang<Aar>::LoadDoedsbo(const std::string& fileName)
  requires(Aar == 2008)
{
  return Read([&] { return Laeser.LoadDoedsboFromFile(fileName); });
}

template <int Aar>
void TGlAarAdgang<Aar>::GetEjendom(const TPrvdZediKundeObj<Aar>& kunde, int index, TGlEjendomRec& rec) {
  rec = kunde.GetEjendom(index).Record;  // the whole record: nothing of an earlier copy stays
}

template <int Aar>
void TGlAarAdgang<Aar>::GetVirkRegnskOpl(const TPrvdZediKundeObj<Aar>& kunde, int index, TVirkRegnskOplRec& rec)
  requires(Aar == 2008)
{
  rec = TVirkRegnskOplRec{};
  kunde.GetVirkRegnskOpl(index).EarlierYearToRecord(rec);
}

template <int Aar>
TKundeRec<Aar>& TGlAarAdgang<Aar>::PrepareRecord(TPrvdZediKundeObj<Aar>& kunde) {
  Rec = std::make_unique<TKundeRec<Aar>>();
  CopyFelterToRecord(*kunde.KundeObj, *Rec, kunde.UdlandActive);
  return *Rec;
}

template <int Aar>
TKundeRec<Aar>& TGlAarAdgang<Aar>::PrepareUreguleretRecord(TPrvdZediKundeObj<Aar>& kunde)
  requires(Aar == 2008)
{
  UregRec = std::make_unique<TKundeRec<Aar>>();
  CopyFelterToRecord(*kunde.KundeObj, *UregRec, kunde.UdlandActive);
  return *UregRec;
}

template class TGlAarAdgang<2008>;
template class TGlAarAdgang<2007>;

}  // namespace glaar
