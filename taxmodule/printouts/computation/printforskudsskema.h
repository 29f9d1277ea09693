// The preliminary-income schedule of one person: every box of the authority's preliminary
// income form with its box code, under the form's headings, with the signature, the work
// information and the remarks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "taxmodule/printouts/forms/printblanket.h"

class TKundeBeregning;

class TPrintForskudsSkema : public TPrintBlanket {
public:
  TPrintForskudsSkema(TKundeSession& s, const TPrintFormats& formats, TProgPrint* progPrint = nullptr)
      : TPrintBlanket(s, formats, "04030", progPrint) {}

  // The last computation, whose kept summaries the schedule reads; the dispatch sets it.
  const TKundeBeregning* Beregning = nullptr;

  void PrintForskudsSkema(uint8_t sprog);

  // Up to 70 the basis texts, above the schedule's own.
  std::string GetSkemaTekst(int32_t nr) { return GetTekst(nr); }
  void AddAfsnitLinie(const std::string& overskrift, int, int32_t kolonne);
  void AddAfsnitLinie3(int32_t a, int32_t b, int32_t c);

  // The amount sections: with Kontrol they only report content into Indhold.
  void AddAfsnit101(bool kontrol, bool& indhold);
  void AddAfsnit112(bool kontrol, bool& indhold);
  void AddAfsnit113(bool kontrol, bool& indhold);
  void AddAfsnit114(bool kontrol, bool& indhold);
  void AddAfsnit115(bool kontrol, bool& indhold);
  void AddAfsnit116(bool kontrol, bool& indhold);
  void AddAfsnit117(bool kontrol, bool& indhold);
  void AddAfsnit118(bool kontrol, bool& indhold);
  void AddAfsnit143(bool kontrol, bool& indhold);
  void AddAfsnit121(bool kontrol, bool& indhold);
  void AddAfsnit122(bool kontrol, bool& indhold);
  void AddAfsnit123(bool kontrol, bool& indhold);
  void AddAfsnit124(bool kontrol, bool& indhold);
  void AddAfsnit125(bool kontrol, bool& indhold);
  void AddAfsnit717(bool kontrol, bool& indhold);
  void AddAfsnit741(bool kontrol, bool& indhold);
  void AddAfsnit267(bool kontrol, bool& indhold);
  void AddAfsnit450(bool kontrol, bool& indhold);
  void AddAfsnit131(bool kontrol, bool& indhold);
  void AddAfsnit115B(bool kontrol, bool& indhold);
  void AddAfsnit117B(bool kontrol, bool& indhold);
  void AddAfsnit134(bool kontrol, bool& indhold);
  void AddAfsnit144(bool kontrol, bool& indhold);
  void AddAfsnit137(bool kontrol, bool& indhold);
  void AddAfsnit138(bool kontrol, bool& indhold);
  void AddAfsnit139(bool kontrol, bool& indhold);
  void AddAfsnit140(bool kontrol, bool& indhold);

  bool HarGruppe111();
  bool HarGruppe120();
  bool HarGruppe135();
  bool HarGruppe130();
  bool HarGruppe136();
  bool HarAfsnit124();
  bool HarAfsnit125();

protected:
  using TAfsnitFn = void (TPrintForskudsSkema::*)(bool, bool&);
  // One box: the box code, the text, the amount and the print rule; Altid: always printed and
  // always content; Skille: the section's rule and a gap before it; KunIndhold: counts for the
  // section's content but prints no line.
  struct TBoks {
    std::string Rubrik;
    int32_t Tekst;
    std::string Belob;
    uint8_t Regel;
    bool Altid = false;
    bool Skille = false;
    bool KunIndhold = false;
  };
  // Box "NNN" with text NNN and the field of that number.
  TBoks Boks(const char* nr, uint8_t regel);
  TBoks Boks(const char* rubrik, int32_t tekst, const TFeltCelle& kilde, uint8_t regel, bool negate = false);
  std::string Felt(const char* nr, bool negate = false);
  std::string FeltBelob(const TFeltCelle& c, bool negate = false);
  std::string Post(int nr);

  // The common course of a section. Overskrift: the heading text, 0 none; Mellem adds lines
  // between the heading and the boxes.
  void Afsnit(bool kontrol, bool& indhold, int32_t overskrift, const std::vector<TBoks>& bokse,
              const std::function<void()>& mellem = {});
  bool HarNogen(const std::vector<TAfsnitFn>& afsnit);
  void Gruppe(bool har, int32_t overskrift, const std::vector<TAfsnitFn>& afsnit);
  // The sections of the group under heading Gruppe (111, 120, 135, 130, 136) that its check covers.
  std::vector<TAfsnitFn> GruppeAfsnit(int32_t gruppe);

  void AddPersonHoved();
  void AddBegrSkplAfsnit();
  void AddAfsnit150();
  void AddDelAarAfsnit();
  void AddArbejdsOplysninger();
  void AddBemaerkninger();
  std::string BemLinje(bool arbejde, int linje);

  std::string Kommunenavn;
  Summer HelaarTal1{};
};
