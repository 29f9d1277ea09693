// "Lønindtægt efter Pgf. 33 A": wage income earned abroad under the full or the half relief of
// section 33 A, for both persons of the customer.
#pragma once

#include "taxmodule/foreign/uudlandlinje.h"

class TfUnderUdland2 : public TfUdlandLinje {
  Q_OBJECT
public:
  TfUnderUdland2(QWidget* owner, TKundeSession& s, bool halvLempelse, int linje, const TUdlandKompRec& rec,
                 uint16_t ordning, int mode, int kind, TSUdlandObj& obj);

  T33ABlok& Blok33A() { return Rec->Blok33AFor(Linje); }
  bool HalvLempelse;

protected:
  uint8_t* Blok() override { return Blok33A().Data; }
  std::size_t BlokSize() const override { return sizeof(T33ABlok); }
  std::size_t OfsDatoFra() const override { return T33ABlok::OfsPeriodeStart; }
  std::size_t OfsDatoTil() const override { return T33ABlok::OfsPeriodeSlut; }
  std::array<std::size_t, 3> OfsSvar() const override { return {49, 481, 485}; }
  std::size_t OfsIntPar() const override { return T33ABlok::OfsIntPar; }
  std::size_t OfsSidstIndtastet() const override { return 475; }
  std::vector<int> SidstIndtastetFelter() const override { return {16001, 16122, 16126}; }
  std::vector<int> SpecFelter() const override { return {16006, 16008, 16080, 16089, 16081}; }
  TShortStr<40>& Navn() override { return Blok33A().Tekst(); }
  std::vector<TLoenRegel> LoenRegler() const override {
    return {{16001, 51, 83, 115}, {16122, 147, 859, 891}, {16126, 731, 763, 795}};
  }
  void BuildRows() override;
  void ComputeContributions() override;
  bool CheckLine(int person, TBemaerkning& bem) override;
  std::vector<int> BidragsRaekker() const override { return {83, 859, 763}; }
  int IndeholdtRaekke() const override { return 43; }
};
