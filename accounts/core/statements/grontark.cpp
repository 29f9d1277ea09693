#include "accounts/core/statements/grontark.h"

void TGrontArk::Nulstil() {
  for (int i = 0; i < Antal; ++i) Linier[i] = GrontArkLinieType{};
  Antal = 0;
}

bool TGrontArk::AddLinie(uint8_t person, const std::string& tekst, double beloeb, const std::string& kommentar) {
  if (!Samler || beloeb == 0 || Antal >= cGrontArkLinier) return false;
  GrontArkLinieType& l = Linier[Antal++];
  l = GrontArkLinieType{};
  l.Tekst = tekst;
  l.Beloeb[person == 2 ? 2 : 1] = beloeb;
  l.Beloeb[3] = -beloeb;
  l.Kommentar = kommentar;
  return true;
}

bool TGrontArk::AddFormueLinie(const std::string& tekst, double primo, double forbrug, double ultimo,
                               const std::string& kommentar) {
  if (!Samler || Antal >= cGrontArkLinier) return false;
  GrontArkLinieType& l = Linier[Antal++];
  l = GrontArkLinieType{};
  l.Tekst = tekst;
  l.Beloeb[0] = primo;
  l.Beloeb[3] = forbrug;
  l.Beloeb[5] = ultimo;
  l.Kommentar = kommentar;
  return true;
}
