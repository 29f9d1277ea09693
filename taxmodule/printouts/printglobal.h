// The base of every tax printout: the sectioned document it builds, its fonts and standard
// section styles, the report texts taken by number in Danish or English, the amounts of a person
// formatted in the printout's language, the print rules that decide which lines print, the line
// writers and the standard blocks (page title, address, signature, control sums).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/objvalue.h"
#include "data/feltcelle.h"
#include "data/kundesession.h"
#include "print/hiprntnt.h"
#include "print/prtformats.h"
#include "data/ejendomrec.h"
#include "taxcalc/results/resultatbeloeb.h"
#include "taxcalc/foreign/udlandkomprec.h"
#include "taxmodule/printouts/ktotekstfil.h"

class TKundeBeregning;
class TProgPrint;
struct TStil;

// The figures of the computation set-up that the amount rules read.
struct TBeregningOpsaetning {
  bool FaellesMedAfdoed = false;  // undivided estate
  uint8_t Efterlevende = 0;       // the surviving person
  bool SummerPersoner = false;    // assessed jointly
  bool BoPerioder = false;        // divided estate: returns for the estate's periods
  uint8_t Afdoed = 0;             // the deceased person: 1, 2, 3 both
  bool BegraensetPligt = false;   // limited tax liability
};
TBeregningOpsaetning BeregningOpsaetningAf(TKundeSession& s);

// The font of every tax printout in a size (points) and style.
TFontDesc TimesNewRoman(int size, uint8_t style);

class TPrintGlobal {
public:
  // Formats are the printout language's (PrintFormatsOf); ProgPrint is the print form's print
  // component, none while the printout is only built.
  TPrintGlobal(TKundeSession& s, const TPrintFormats& formats, TProgPrint* progPrint = nullptr);
  virtual ~TPrintGlobal();
  TPrintGlobal(const TPrintGlobal&) = delete;
  TPrintGlobal& operator=(const TPrintGlobal&) = delete;

  uint8_t Person = 0;
  uint8_t Sprog = 0;
  bool UdeladNul = true;
  std::unique_ptr<THiPrintNT> HiPrint;
  TKtoTekstfil KontoTekstFil, BasisTekstFil, LandeTekstFil;
  // The folder of the report-text files: the program folder.
  std::string TekstMappe;
  TPrintFormats Formats;
  TBeregningOpsaetning BeregningOpsaetning;
  // Adds the standard page header and footer of a language to the document (the print form's).
  std::function<void(THiPrintNT& hiPrint, uint8_t language)> AddHeaderFooterSections;
  // The control sum of a print code for a selector, person and column (the entered totals).
  std::function<double(int kode, int32_t vaelger, int person, int kolonne)> Kontrolsum;

  TKundeSession& Session() { return S; }
  const TStamdataRec& Stamdata();

  const TFontDesc& GetFont(int index) const;

  // The result summary of each column (1 whole year, 2 part year) and result record (1 the final
  // result, 2 before the period, 3 before the estate) that the last finished computation left;
  // printouts call it before they read results.
  void LoadResultater(const TKundeBeregning& b);
  // Outside 1..2 and 1..3: range error.
  const Summer& GetResultat(int kolonne, int record) const;

  // Report texts.
  void OpenRapportTekstFil(const std::string& name, uint8_t language, TKtoTekstfil& textFile);
  std::string GetKontoTekst(const std::string& fileName, uint8_t language, int32_t textNo);
  std::string GetBasisTekst(uint8_t language, int32_t textNo);
  std::string GetLandeTekst(int32_t countryNo);

  // Section styles.
  void DefineSideOverskrift();
  void DefineSektioner();
  void DefineKorteKolonner();
  static constexpr int32_t GraaFarve = 0xC8C8C8;
  static constexpr int32_t HvidFarve = 0xFFFFFF;

  // Page layout. A page past the first names whose printout it is under the title: the person,
  // with Begge the spouse of a couple too.
  void AddSideOverskrift(const std::string& fileName, int32_t textNo, bool begge = true);
  // The same, with a line of its own under the title on the pages after the first.
  void AddSideOverskrift(const std::string& fileName, int32_t textNo, const std::string& underTitel);
  // The person's name, with Begge and a couple the language's "og" and the spouse's.
  std::string PersonNavne(bool begge);
  void AddLuft();
  void AddLilleLuft();
  void AddMiniLuft();
  // A new page for the next form or property of the printout.
  void NySide();
  void AddAfsnitOverskrift(const std::string& text);
  void AddAdresse();
  void AddUnderskrift(const std::string& fileName, uint8_t language, const std::string& overskrift,
                      uint8_t fodTekstNo);
  void AddUnderskriftMed4Kol(const std::string& fileName, uint8_t language, const std::string& overskrift,
                             uint8_t fodTekstNo);
  void AddSumkontrol(const std::string& fileName, uint8_t language, int32_t textNo, int32_t fieldNo1,
                     int32_t fieldNo2, const std::string& feltTekst, uint8_t kolonne, int32_t vaelger,
                     uint8_t precision, uint8_t digits);
  void EndPrintout();

  // Amounts.
  std::string FormatBelob(bool negate, double value, uint8_t precision, uint8_t digits) const;
  std::string FormatOgSummer(bool negate, double value, uint8_t precision, uint8_t digits, uint8_t mode,
                             double& sum) const;
  static double VaelgBelob(uint8_t person, bool nul, double amount1, double amount2, bool summer);
  static double VaelgParBelob(const double (&pair)[2], uint8_t person, bool nul, bool summer);
  static double VaelgMatrixBelob(const TFeltCelle& block, uint8_t person, uint8_t kolonne, bool nul, bool summer);
  void GetFaellesFlag(int32_t fieldNo, uint8_t person, bool& summer, bool& nul) const;
  static uint8_t GetKolonne(int32_t fieldNo, uint8_t defaultKolonne);
  std::string FormatFeltBelob(int32_t fieldNo, uint8_t person, double amount1, double amount2, uint8_t precision,
                              uint8_t digits, bool negate) const;
  std::string FormatParBelob(int32_t fieldNo, const double (&pair)[2], uint8_t person, uint8_t kolonne,
                             uint8_t precision, uint8_t digits, bool negate) const;
  std::string FormatMatrixBelob(int32_t fieldNo, const TFeltCelle& block, uint8_t person, uint8_t kolonne,
                                uint8_t precision, uint8_t digits, bool negate) const;

  // Print decisions: Print is set when Text passes Rule, never cleared.
  void CheckPrintRule(const std::string& text, bool& print, uint8_t rule) const;
  std::string CheckTekst(const std::string& text, bool& print, uint8_t kind) const;
  // The amount of a formatted text in the printout's formats; a text that is no number raises
  // EConvertError.
  double LaesBelob(const std::string& text) const;

  // Line writers; each adds its line when the condition of its rule holds.
  void AddBelobLinieK1(const std::string& fileName, uint8_t language, int32_t textNo, const std::string& amount,
                       uint8_t rule, bool force);
  void AddTekstBelobLinieK1(const std::string& text, const std::string& amount, uint8_t rule, bool force);
  void AddBelobLinieK1K2(const std::string& fileName, uint8_t language, int32_t textNo, const std::string& amount,
                         uint8_t rule, uint8_t kolonne);
  void AddBelobLinie2(const std::string& fileName, uint8_t language, int32_t textNo, const std::string& amount1,
                      const std::string& amount2, uint8_t rule, bool force);
  void AddTekstBelobLinie2(const std::string& text, const std::string& amount1, const std::string& amount2,
                           uint8_t rule, bool force);
  void AddBelobLinie2Altid(const std::string& fileName, uint8_t language, int32_t textNo, const std::string& amount1,
                           const std::string& amount2);
  void Add3KolLinie(const std::string& fileName, uint8_t language, int32_t textNo, const std::string& amount1,
                    const std::string& amount2, uint8_t rule, bool force);
  void Add2TalLinie(const std::string& fileName, uint8_t language, int32_t textNo, const std::string& amount1,
                    const std::string& amount2, uint8_t rule, bool fed);
  void AddKorte2KolLinie(const std::string& fileName, uint8_t language, int32_t textNo, const std::string& amount,
                         bool check, uint8_t rule);
  void AddBelobFeltLinie(const std::string& fileName, uint8_t language, int32_t textNo, const std::string& amount,
                         const std::string& felt, uint8_t rule);
  void AddBelobFeltLinieAltid(const std::string& fileName, uint8_t language, int32_t textNo,
                              const std::string& amount, const std::string& felt);
  void AddRubrikLinie(const std::string& fileName, uint8_t language, int32_t textNo, const std::string& rubrik,
                      const std::string& amount, const std::string& felt, uint8_t rule);
  void AddRubrikLinieFlet(const std::string& fileName, uint8_t language, int32_t textNo, const std::string& rubrik,
                          const std::string& amount, const std::string& felt, uint8_t rule,
                          const std::vector<std::string>& values);
  void AddRubrikTekstLinie(const std::string& fileName, uint8_t language, int32_t textNo, const std::string& rubrik,
                           const std::string& amount, const std::string& felt);
  void AddRubrikTekstLinieFlet(const std::string& fileName, uint8_t language, int32_t textNo,
                               const std::string& rubrik, const std::string& amount, const std::string& felt,
                               const std::vector<std::string>& values);
  void AddRubrikLinie2(const std::string& fileName, uint8_t language, const std::string& rubrik, int32_t textNo,
                       const std::string& amount, const std::string& felt, uint8_t rule);
  void AddRubrikTextFelt(const std::string& fileName, uint8_t language, int32_t textNo, const std::string& rubrik,
                         const std::string& text, const std::string& felt);
  // A calculation line: the own and the other person's texts, then their amounts; the label
  // comes before them. One column leaves the second text and the first amount empty, so its
  // amount stands in the last column. The plain writers test the last amount, the "2" ones
  // either amount.
  using TBeregningCeller = std::array<std::string, 4>;
  void AddBeregningLinie(const std::string& fileName, uint8_t language, int32_t textNo, const TBeregningCeller& cells,
                         uint8_t rule);
  void AddBeregningLinieOg(const std::string& fileName, uint8_t language, int32_t textNo,
                           const TBeregningCeller& cells, uint8_t rule);
  void AddBeregningLinie2(const std::string& fileName, uint8_t language, int32_t textNo,
                          const TBeregningCeller& cells, uint8_t rule);
  void AddBeregningLinieOg2(const std::string& fileName, uint8_t language, int32_t textNo,
                            const TBeregningCeller& cells, uint8_t rule);

  // Text pickers (basis texts in Sprog).
  std::string GetJaNej(bool value);
  std::string GetJaNejByte(uint8_t value);
  std::string GetForskerTekst(bool ordning, uint8_t art);
  std::string GetBoTekst(uint8_t boArt);
  std::string GetValgTekst69(uint8_t valg);
  // A value outside 1..3 leaves S as it was.
  void GetSamlivTekst(uint8_t samliv, std::string& s);
  std::string GetBeskatningTekst(uint8_t metode);
  std::string GetEjendomTypeTekst(uint8_t type);
  // The running program's version as its printouts show it: "2.03 build 17"; "NA" when unknown.
  static std::string ProgramVersionTekst();
  std::string GetKommuneNavn(uint8_t person);
  // The relief method of a property abroad: from the country's relief kind when the country is
  // one of the table's, else the method stored with the property.
  std::string GetLempelsesMetodeTekst(const TEjendomRec& ejendom);
  // Label and name of income source 1..20 of a foreign-income components record (20 the
  // reverse credit); Name is cleared first, Label is left for any other source.
  void GetIndkomstKilde(const TUdlandKompRec& rec, uint8_t kilde, std::string& label, std::string& name);

  // Values merged into the "<<...>>" markers of Text in order.
  static std::string FletTekst(const std::string& text, const std::vector<std::string>& values);

protected:
  TKundeSession& S;
  // In place of LoadResultater: the figures a printout's tests give it.
  void SetResultat(int kolonne, int record, const Summer& s) {
    const_cast<Summer&>(GetResultat(kolonne, record)) = s;
  }

private:
  void AddBeregning(const char* style, const std::string& fileName, uint8_t language, int32_t textNo,
                    const TBeregningCeller& cells, uint8_t rule, bool checkBoth);
  bool Passes(const std::string& amount, uint8_t rule) const;
  void DefinerStil(const TStil& stil, bool grafik);
  void UnderskriftStart(const std::string& overskrift);
  std::vector<TFontDesc> Fonts;
  Summer Resultater[2][3]{};
};
