// The property details: for every property of the customer that concerns the person, its facts,
// valuation, purchase and sale, limitation rules, rental and business use, foreign relief,
// notes, the property value tax as the computation found it and the owner shares.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "taxmodule/printouts/printglobal.h"

class TPrintDetaljeretEjendomme : public TPrintGlobal {
public:
  using TPrintGlobal::TPrintGlobal;
  void Print(uint8_t language);

  // 0 one amount column (the person's), 2 two (the person's, the spouse's).
  uint8_t KolonneMode = 0;
  bool ToKolonner = false;
  // The property being printed, the customer's own record copied.
  TEjendomRec Ejendom{};

  // The property value tax results the computation stored in the record, by the line they print
  // under: [person 1, person 2], copied out of the packed record.
  using TPar = std::array<double, 2>;
  TPar Vaerdiskat(int32_t tekstNr) const;
  static TPar ParAf(const void* par);
  bool ZediPerson1() const { return Ejendom.Person1Ejer != 0; }
  bool ZediPerson2() const { return Ejendom.VisPerson2 != 0; }
  // The person's tax is a manual amount: entered, or the deceased's of an undivided estate.
  bool Manuel(uint8_t person) const;

private:
  using TCeller = std::array<std::string, 2>;
  bool Vedroerer() const;
  void Afsnit(int32_t overskrift, const std::function<void()>& linjer, bool luftFoerBund = true);
  void AddFedTekst(const std::string& text);
  void AddAfsnitOverskrift(const std::string& titel);
  void AddAfsnitStreg();
  void AddStreg();
  void AddDobbeltStreg();
  void AddStregK2();
  void AddDobbeltStregK2();
  void AddKontoLinie(const char* fil, uint8_t rule, const TCeller& cells, int32_t textNo);
  TCeller BeloebCeller(uint8_t precision, uint8_t digits, uint8_t rule, bool& print, bool negate, double egen,
                       double aegtefaelle) const;
  TCeller ParCeller(const double (&par)[2], uint8_t precision, uint8_t rule, bool& print, bool negate,
                    uint8_t digits) const;
  void K1(const char* fil, int32_t textNo, const std::string& v, uint8_t rule);
  void ToBeloeb(const char* fil, int32_t textNo, const std::string& v, uint8_t rule);
  void Altid(const char* fil, int32_t textNo, const std::string& v);
  std::string Ejber(int32_t nr);
  std::string Belob(double v, uint8_t digits = 0) const { return FormatBelob(false, v, 12, digits); }
  std::string Dato(uint16_t d) const;

  void AddAdresseBlok();
  void AddFakta();
  void AddVurdering();
  void AddTofamilieshus();
  void AddManuelZedi();
  void AddKoeb();
  void AddSalg();
  void AddFastfrosset();
  void AddSidsteAar();
  void AddUdlejning();
  void AddErhverv();
  void AddErhvervsudlejning();
  void AddUbeboelig();
  void AddLempelse();
  void AddSupplerende();
  void AddEjendomsvaerdiskat();
  void AddEjerandele();
};
