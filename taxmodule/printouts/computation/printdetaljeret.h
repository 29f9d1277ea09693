// The detailed and the concentrated tax computation of one person, with the spouse in a second
// amount column: the master data the computation used, the income, every tax with its rate, base
// and stages, the further taxes, the taxes paid and the residual tax, and at the end of the
// detailed one the business amounts and the business part.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "taxcalc/foreign/udlandkomprec.h"
#include "taxcalc/results/resultatbeloeb.h"
#include "taxmodule/printouts/forms/virksomhedsbeloeb.h"
#include "taxmodule/printouts/personsummer.h"

class TKundeBeregning;
enum class TOrdningTabel : uint8_t;
class TResultatFelter;

class TPrintDetaljeretSkatteberegning : public TVirksomhedsBeloeb {
public:
  using TVirksomhedsBeloeb::TVirksomhedsBeloeb;
  ~TPrintDetaljeretSkatteberegning() override;

  // The last computation: its summaries and set-up. Without it the summaries and PersonSummer
  // stay as they are (tests fill them).
  TKundeBeregning* Beregning = nullptr;
  TPersonSummer PersonSummer{};

  void PrintDetaljeret(uint8_t sprog);
  void PrintKoncentreret(uint8_t sprog);

protected:
  using TCeller = std::array<std::string, 2>;

  // The business computation record, made by the business part when it first runs.
  std::unique_ptr<TUdlandKompRec> VirkBeregning;
  // 0: the own person's amounts; 2: own person and spouse.
  uint8_t KolonneMode = 0;
  int32_t VirkNr = 0;
  bool ToKolonner = false;
  Summer HelaarTal1{}, HelaarTal2{}, HelaarTal3{};

  uint8_t Egen() const { return Person; }
  uint8_t Anden() const { return static_cast<uint8_t>(3 - Person); }
  // Record 1 the final result, 2 before the period, 3 before the estate.
  const TResultatPar& ResultatPar(int record);
  const PersonResultat& R(int record, uint8_t person);
  // The figures named after the line that prints them, of record 1..3.
  double ResultatFelt(int record, uint8_t person, int32_t tekst);
  // The person died with a divided estate, which takes the person's unused losses.
  bool TagetAfBoet(uint8_t person);
  // The computation's test for business amounts of a person in column 1.
  bool HarVirkBeloeb(uint8_t person);
  // The survivor of an undivided estate, taxed on both spouses' income; 0 when there is none.
  uint8_t UskiftetEfterlevende();
  // An amount of the derived sums in both columns; for an undivided estate the survivor's cell
  // holds both spouses' amount, on which its taxes are, and the deceased's 0, as the income does.
  TCeller BlokPar(const TFeltCelle& c, bool negate, bool& print, uint8_t rule);

  // Line routines.
  void AddAdresseBlok();
  void AddStreg();
  void AddDobbeltStreg();
  void AddStregK2();
  void AddDobbeltStregK2();
  void AddAfsnitStreg();
  void AddPersonOverskrift(const std::string& titel);
  void AddFedTekst(const std::string& tekst);
  // A gap, the closing rule and the end of the section's protected block.
  void AddAfsnitSlut();

  TCeller BeloebPar(const TSummerPar& par, uint8_t precision, uint8_t digits, bool negate, bool& print, uint8_t rule);
  TCeller BeloebParV(uint8_t precision, uint8_t digits, double egen, double anden, bool negate, bool& print,
                     uint8_t rule);
  TCeller FeltBeloebPar(const TFeltCelle& egen, const TFeltCelle& anden, uint8_t precision, uint8_t digits,
                        bool negate, bool& print, uint8_t rule);
  TCeller VirkBeloebPar(const double (&belob)[2][2], uint8_t precision, uint8_t digits, bool negate, bool& print);
  TBeregningCeller BeregningCeller(const std::string& tekst1, const std::string& tekst2, double v1, double v2,
                                   uint8_t precision, uint8_t digits, bool negate, bool& print, uint8_t rule);
  TCeller DatoPar();

  void AddKontoLinie(const std::string& fil, uint8_t sprog, int32_t tekst, const TCeller& celler, uint8_t rule);
  void AddTekstLinie(const std::string& fil, uint8_t sprog, const std::string& tekst, const TCeller& celler,
                     uint8_t rule);
  void AddBrgnLinie(const double (&par)[2], int32_t tekst, uint8_t precision, uint8_t digits, uint8_t rule);
  void AddBeregningLinie(const std::string& fil, uint8_t sprog, int32_t tekst, const TBeregningCeller& celler,
                         uint8_t rule);
  void AddBeregningLinie2(const std::string& fil, uint8_t sprog, int32_t tekst, const TBeregningCeller& celler,
                          uint8_t rule);

  // Sections of both variants.
  void AddStamdataAfsnit();
  void AddSkattepligtigIndkomst();
  void AddVirkIndkomst();
  void AddZediFoerPF();
  void AddAfsnit124();
  void AddAfsnit125();
  void AddBetaltZediForskud();
  void AddBetaltZediSlut();
  void AddRestskat();
  void AddBruttoZedi();
  // Sections of the detailed variant.
  void AddForskerAfsnit();
  void AddZediEfterPF();
  void AddBundskat();
  void AddMellemskat();
  void AddTopskat();
  void AddUdvidetTopGrundlag(bool& print);
  void AddKortTopGrundlag(bool& print);
  void AddSundhedsbidrag();
  void AddKommuneskat();
  void AddKirkeskat();
  void AddABL45ASaldo();
  void AddCFCZedi();
  void AddEjendomsvaerdiskat();

  // Filled by the income-base / foreign-income sections (printdetaljeret_rest.cpp).
  void AddUnderskudPI();
  void AddUnderskudPIFaelles();
  void AddPersonligIndkomst();
  void AddKapitalindkomst();
  void AddAfsnit110();
  void AddAfsnit111();
  void AddAfsnit112();
  void AddAfsnit103();
  void AddAfsnit114();
  void AddAfsnit121();
  // Section 121 prints: a person of the customer has business amounts.
  bool VirkAktieAfsnit();
  // The share income without business amounts: its bands at their limits and rates, and the tax
  // of each band, low first.
  void AddAktieskat();
  void AddEndeligZediPerson();
  void AddEndeligZediAegtefaelle();
  void PrintVirksomheder();
  // The business part's sources, sections and cells (printdetaljeret_rest.cpp).
  struct TRestLinje;
  void AddRestAfsnit(const std::string& overskrift, bool print, const std::vector<TRestLinje>& linjer);
  bool DelAarBetingelse();
  bool KildeHarData(int kilde) const;
  void AddKildeOverskrift();
  void AddVirkOplysninger();
  void AddVirkAfsnit135();
  void AddVirkAfsnit136();
  void AddVirkAfsnit137();
  void AddVirkAfsnit138();
  void AddVirkAfsnit139();
  void AddVirkAfsnit152();
  void AddVirkAfsnit141();
  void AddVirkAfsnit142();
  void AddOmvendtCreditAfsnit();
  void AddOrdninger();
  void AddOrdningBlok(int kode);
  void AddOrdningBlok2(int kode);
  void AddVirkAfsnit143();
  void AddOversigt144();
  void AddOversigt145();
  TCeller VirkFeltCeller(int32_t felt, bool negate, bool& print);
  TCeller KildeCeller(int art, int kilde, bool& print, uint8_t rule);
  TCeller VirkKodeBeloeb(TOrdningTabel tabel, int kode, int kilde, bool& print, uint8_t rule);
  TBeregningCeller VirkTekstBeloeb(int kode, int linje, bool& print, uint8_t rule);
  TCeller TotalCeller(int32_t tekst, bool& print, uint8_t rule);
  // A figure of result record 1..3 for both columns; none when the computation does not keep it.
  // Field 455 of the own person or the spouse, whole-year column, is not zero.
  bool HarFelt455();
  std::optional<TCeller> RestFigur(int record, int32_t tekst, bool negate, bool& print, uint8_t rule);
  TCeller ResultatCeller(int record, double (*figur)(const PersonResultat&), bool negate, bool& print,
                         uint8_t rule);
  TCeller FeltCeller(const char* felt, bool negate, bool& print, uint8_t rule);
  void AddEndeligZedi(uint8_t x);
  struct TVirkFelt;
  void AddVirkFeltAfsnit(const std::string& overskrift, const std::vector<TVirkFelt>& felter);
  bool OrdningsAndel();

private:
  // A line, rule or gap of an amount section; a line without cells is a figure the computation
  // does not keep and stays out.
  struct TLinje;
  // The common shape of an amount section: nothing when no cell passed its rule (Print).
  void AddAfsnit(int32_t overskrift, bool print, const std::vector<TLinje>& linjer);
  void Forbered(uint8_t sprog, int32_t titel, bool helaar2);
  // The sections from 124 to 129 that both variants end with.
  void AddBetalingsAfsnit();
  // The rate, personal income and capital income lines of the bottom and middle tax bases.
  void AddStatsskatGrundlag(int32_t satsTekst, double sats, bool& print);
  void AddVirkAfsnit155();
  void AddVirkAfsnit156();
  void AddVirkAfsnit157();
  void AddVirkAfsnit158();
  // One of the six tax sections: its stage chain after its rate and base lines.
  // A person of the customer in the business scheme or the capital-return scheme.
  bool IVirksomhedsordning();
  struct TSkatKaede;
  void AddSkatAfsnit(const TSkatKaede& k);
};
