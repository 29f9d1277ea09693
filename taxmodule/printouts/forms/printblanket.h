// The common frame of the tax form printouts: labels from the basis texts up to 70 and from the
// form's own texts above, the form's section heading, the person header, and sections of rubric
// lines (label, rubric number, value, field number) that are left out when nothing in them has
// content by the zero rules.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/ejendomrec.h"
#include "taxmodule/printouts/printglobal.h"

class TPrintBlanket : public TPrintGlobal {
public:
  TPrintBlanket(TKundeSession& s, const TPrintFormats& formats, std::string formFil, TProgPrint* progPrint = nullptr);
  // Up to 70 the basis texts, above the form's own texts.
  std::string GetTekst(int32_t nummer);

protected:
  // A line's tests: a zero rule, or none.
  static constexpr int cIngen = -1;
  struct TRubrik {
    int32_t Tekst;
    std::string Rubrik, Felt, Vaerdi;
    int Afsnitstest = cIngen;  // the rule the section's content test runs the value through
    int Linjetest = cIngen;    // the line's own rule; none: always added
    std::vector<std::string> Flet = {};  // values for the label's markers
  };
  // Amount line whose section and line tests are the same rule.
  static TRubrik Linje(int32_t tekst, const std::string& rubrik, const std::string& felt, const std::string& vaerdi,
                       int test) {
    return {tekst, rubrik, felt, vaerdi, test, test};
  }

  // The page headers and footers, the styles and the page title.
  void Begynd(uint8_t sprog);
  void AddAfsnitOverskrift(const std::string& overskrift);
  // The municipality, the CPR numbers (the spouse's too when married) in a protected block.
  void AddPersonBoks();
  // A section: its content test over the lines (starting true when Indhold), then, when it
  // has content, one protected block of a blank, the heading (Hoved, or the section text with
  // ":" and the basis column texts; none for section 0), the lines and the closing rule.
  void AddAfsnit(int32_t nr, const std::vector<TRubrik>& linjer, bool indhold = false,
                 const std::vector<std::string>& hoved = {});
  void AddLinje(const TRubrik& l);
  // One form per property of the customer that Medtag (given the property's number, Ejendom
  // read) lets through: the page title before the first, a new page before each later one, then
  // Udskriv; the printout's start and end around them.
  void UdskrivEjendomme(uint8_t sprog, TEjendomRec& ejendom, const std::function<bool(int)>& medtag,
                        const std::function<void()>& udskriv);

  std::string Belob(double v) const { return FormatBelob(false, v, 12, 0); }
  std::string JaNej(bool v) { return GetJaNej(v); }

  std::string Fil;
  std::string Tekst;
};
