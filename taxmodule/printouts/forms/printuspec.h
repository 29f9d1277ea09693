// The sub-specifications printout of one person: every itemised specification entered behind a
// field of the return and its appendices, as small tables under the form's category and
// sub-category headings, then those of a divided estate and of the foreign income per country
// block of the components record.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/sfeltobj.h"
#include "data/ktotxtny.h"
#include "taxmodule/printouts/printglobal.h"
#include "taxcalc/estates/skiftetbo.h"

class TSSpcLineObj;

class TUSpec : public TPrintGlobal {
public:
  // Beregning: the estate computation (the open customer's when none is given).
  TUSpec(TKundeSession& s, const TPrintFormats& formats, TProgPrint* progPrint = nullptr,
         std::shared_ptr<IDoedsboBeregning> beregning = nullptr);

  // The open customer file (folder and name), whose estate block is printed.
  std::string KundeFil;
  // The account texts file (the program folder's by default).
  std::string KontoTekstSti;

  void Print(uint8_t sprog);
  // The printout's own estate object, computed by the estate group.
  TSkiftetBo& Bo() { return EgetBo; }

  // Where the title of a table comes from: a report-text file, or the form file of the printed
  // person's computation type ("04030" preliminary, else "04003").
  static constexpr const char* cFormFil = "";

  // One row of the return-field groups: a category or sub-category heading, or a field.
  enum class TBetingelse : uint8_t {
    Altid,
    PersonForeloebig,  // the printed person's computation type is 2
    PersonEndelig,     // otherwise
    Person1Foreloebig,
    Person1Endelig,
    Begraenset,        // limited tax liability
    IkkeBegraenset,
  };
  struct TRaekke {
    uint8_t Type;       // 0 field, 1 category, 2 sub-category
    int32_t Nr;         // the heading's USpec text, or the title's text number
    const char* Felt;   // field number as given (3 or 4 digits)
    const char* Vist;   // shown in front of the title ("" none)
    const char* Fil;    // report-text file of the title; cFormFil the form file
    uint8_t Art;        // table kind 1, 2, 3, 5, 6
    uint8_t OverskriftArt;
    uint8_t Kolonne;
    bool Alternativ;
    TBetingelse Betingelse;
    bool Kontrolleret;  // left out while the business module owns the field
  };
  struct TGruppe {
    std::vector<TRaekke> Raekker;
    bool UdenDelaar;  // printed with the part-year flag off
  };
  // Groups 1..6 in order (the conditions of groups 2..4 are the printout's).
  static const std::array<TGruppe, 6>& ReturGrupper();
  // The estate fields of the divided-estate group per sub-category (USpec 138..143).
  static const std::vector<std::pair<int32_t, std::vector<int32_t>>>& DoedsboFelter();

  // Table kinds' sections.
  void DefineTabelSektioner(bool delaar);
  void DefineSideHeader(const TFontDesc& font);
  void DefineBlanketOverskrift(const std::string& navn, const std::vector<double>& bredder, const TFontDesc& font1,
                               const TFontDesc& font2, double hoejde, int32_t topLinjer, int32_t bundLinjer);

  // One sub-specification; errors are shown with the field number as given and raised again.
  void AddFeltSpec(const std::string& tekstFil, const std::string& feltNr, bool delaar, bool alternativ,
                   uint8_t tabelArt, uint8_t overskriftArt, uint8_t kolonne, uint8_t person, const std::string& vist,
                   int32_t tekstNr);
  void AddFeltSpecChecked(const std::string& tekstFil, const std::string& feltNr, bool delaar, bool alternativ,
                          uint8_t tabelArt, uint8_t overskriftArt, uint8_t kolonne, uint8_t person,
                          const std::string& vist, int32_t tekstNr);
  bool IsFeltSpecPrintable(const std::string& feltNr);
  void AddSpec(const std::string& tekstFil, const TSSpcFelt0Obj& v, const std::string& vist, int32_t tekstNr,
               uint8_t tabelArt, uint8_t overskriftArt, bool delaar, bool alternativ);
  void AddKatagoriHeader(const std::string& tekst);
  std::string GetKolonneTekst(uint8_t overskriftArt);

  // The headings printed above the next table that has lines.
  std::string VentendeKatagori, VentendeUnderKatagori;
  bool KontoTekstTitler = false;

private:
  void BuildPrintout();
  void AddUnderspecifikationer(uint8_t person, KtRec& laeser);
  void AddGruppe(const TGruppe& g, bool delaar);
  bool Opfyldt(TBetingelse b) const;
  void AddDoedsboGruppe();
  void AddUdlandGruppe();
  std::string UdlandAfsnitTekst(const TUdlandKompRec& rec, int afsnit);
  std::string USpec(int32_t nr);
  std::string Beloeb(double v, uint8_t decimaler = 0) const;
  std::string Helaar(double v) const;
  uint8_t Beregningstype(int person) const;
  void AddTabelLinie(const TSSpcLineObj* linje, uint8_t tabelArt, int raekke, bool sum, const double (&s)[9],
                     const std::string& titel, bool delaar, bool alternativ, uint8_t overskriftArt);
  void AddArt6Blok(const TSSpcLineObj& l3);
  void Raekke(const char* stil, const std::vector<std::string>& celler);

  std::array<TFontDesc, 2> Fonte;
  TFontDesc FedUnderstregFont;
  std::string FormFil;
  bool Delaar = false;
  // The width of the full-year column: 2.5 cm with the part-year flag, else 0.
  double HelaarsBredde = 0;
  KtRec* KontoTekstLaeser = nullptr;
  // Kind 6: from line 1 C and A, from line 2 D and B.
  double C[2]{}, A[2]{}, D[2]{}, B[2]{};
  TSkiftetBo EgetBo;
};
