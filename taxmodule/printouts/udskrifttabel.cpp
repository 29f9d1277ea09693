// The printouts the dispatch makes: for each its name, the routine that creates it and calls
// its entry operation, and whether it always draws its graphics or is always Danish.
#include <array>
#include <memory>

#include "base/exception.h"
#include "print/prtformats.h"
#include "print/prtprog.h"
#include "taxmodule/printouts/computation/printdetaljeret.h"
#include "taxmodule/printouts/computation/printforskudsopgoerelse.h"
#include "taxmodule/printouts/computation/printforskudsskema.h"
#include "taxmodule/printouts/computation/printsatser.h"
#include "taxmodule/printouts/forms/printaarsopgoerelse.h"
#include "taxmodule/printouts/forms/printbilag.h"
#include "taxmodule/printouts/forms/printdetaljeretejendomme.h"
#include "taxmodule/printouts/forms/printdoed.h"
#include "taxmodule/printouts/forms/printejdskema.h"
#include "taxmodule/printouts/forms/printejendom.h"
#include "taxmodule/printouts/forms/printhlpskema.h"
#include "taxmodule/printouts/forms/printkapitalforklaring.h"
#include "taxmodule/printouts/forms/printselvangivelse.h"
#include "taxmodule/printouts/forms/printudenlandsk.h"
#include "taxmodule/printouts/forms/printuspec.h"
#include "taxmodule/printouts/udskrivning.h"

namespace {

TProgPrint* Prog(const TUdskriftOpgave& o) { return &o.Form.ProgPrint; }
TPrintFormats Formater(const TUdskriftOpgave& o) { return PrintFormatsOf(o.Sprog); }

TKundeBeregning& Beregning(const TUdskriftOpgave& o) {
  if (!o.M.Beregning) throw Exception("Udskriften kræver en skatteberegning");
  return *o.M.Beregning;
}

// A printout whose constructor takes (session, formats, print component), then its entry
// operation.
template <class T, auto Entry>
std::unique_ptr<TPrintGlobal> Enkel(const TUdskriftOpgave& o) {
  auto p = std::make_unique<T>(o.M.Session, Formater(o), Prog(o));
  o.Forbered(*p);
  ((*p).*Entry)(o.Sprog);
  return p;
}

template <class T>
std::unique_ptr<TPrintGlobal> Selvangivelse(const TUdskriftOpgave& o) {
  auto p = std::make_unique<T>(o.M.Session, Formater(o), Beregning(o), Prog(o));
  o.Forbered(*p);
  p->MakePrintout(o.Sprog);
  return p;
}

template <bool Danske>
std::unique_ptr<TPrintGlobal> Ejendom(const TUdskriftOpgave& o) {
  auto p = std::make_unique<TPrintEjendom>(o.M.Session, Formater(o), Danske, Prog(o));
  o.Forbered(*p);
  p->MakePrintout(o.Sprog);
  return p;
}

// A printout that reads the last computation's kept results.
template <class T, auto Entry>
std::unique_ptr<TPrintGlobal> MedBeregning(const TUdskriftOpgave& o) {
  auto p = std::make_unique<T>(o.M.Session, Formater(o), Prog(o));
  o.Forbered(*p);
  p->Beregning = &Beregning(o);
  ((*p).*Entry)(o.Sprog);
  return p;
}

// The estate forms: the zero-line choice for the return and the saved surplus, never for the
// statement.
template <uint8_t Art>
std::unique_ptr<TPrintGlobal> Doed(const TUdskriftOpgave& o) {
  auto p = std::make_unique<TDoed>(o.M.Session, Prog(o));
  o.Forbered(*p);
  p->DoedPerson = o.Person;
  p->Art = Art;
  p->UdeladNulLinier = Art != 2 && o.M.IngenNulbeloeb;
  p->KundeFil = o.M.KundeFil;
  p->Print(0);
  return p;
}

// The sub-specifications read the estate block from the customer file.
std::unique_ptr<TPrintGlobal> Underspecifikationer(const TUdskriftOpgave& o) {
  auto p = std::make_unique<TUSpec>(o.M.Session, Formater(o), Prog(o));
  o.Forbered(*p);
  p->KundeFil = o.M.KundeFil;
  p->Print(o.Sprog);
  return p;
}

using S = TUdskriftSprog;

// In the order of TUdskrift. Printouts still to come have no routine: the user is told.
const std::array<TUdskriftDef, static_cast<std::size_t>(TUdskrift::Antal)> kUdskrifter = {{
    {"Selvangivelse", Selvangivelse<TPrintUdvidetSelvangivelse>, false, S::Valgt},
    {"Selvangivelse for begrænset skattepligtige", Selvangivelse<TPrintBegraensetSelvangivelse>, false, S::Valgt},
    {"Selvangivelse for udenlandsk virksomhedsindkomst",
     Enkel<TPrintUdenlandskVirkIndk, &TPrintUdenlandskVirkIndk::MakePrintout>, false, S::Valgt},
    {"Selvangivelse for udenlandsk indkomst", Enkel<TPrintUdenlandskIndk, &TPrintUdenlandskIndk::MakePrintout>,
     false, S::Valgt},
    {"Specifikation af Deres og Deres afdøde ægtefælles indkomst", MedBeregning<TPrintHlpSkema, &TPrintHlpSkema::Print>, false, S::Valgt},
    {"Forskudsskema", MedBeregning<TPrintForskudsSkema, &TPrintForskudsSkema::PrintForskudsSkema>, false, S::Valgt},
    {"Kapitalforklaring", Enkel<TPrintKapitalForklaring, &TPrintKapitalForklaring::Print>, false, S::Valgt},
    {"Forskudsskema Ejendomsværdiskat", Enkel<TPrintEjdSkema, &TPrintEjdSkema::Print>, false, S::Valgt},
    {"Bilag til selvangivelsen: Ejendomsværdiskat Danske ejendomme", Ejendom<true>, false, S::Valgt},
    {"Bilag til selvangivelsen: Ejendomsværdiskat Udenlandske ejendomme", Ejendom<false>, false, S::Valgt},
    {"Bilag til selvangivelsen: Tab til fremførsel til senere indkomstår",
     Enkel<TPrintTabUnder, &TPrintTabUnder::Print>, false, S::Valgt},
    {"Bilag til selvangivelsen: Udligningsordning for kunstnere", Enkel<TPrintUdlignOrdn, &TPrintUdlignOrdn::Print>,
     false, S::Valgt},
    {"Forskudsopgørelse", MedBeregning<TPrintForskudsOpgoerelse, &TPrintForskudsOpgoerelse::Print>, true, S::Valgt},
    {"Årsopgørelse", MedBeregning<TPrintAarsopgoerelse, &TPrintAarsopgoerelse::MakePrintout>, true, S::Valgt},
    {"Detaljeret skatteberegning",
     MedBeregning<TPrintDetaljeretSkatteberegning, &TPrintDetaljeretSkatteberegning::PrintDetaljeret>, true, S::Valgt},
    {"Koncentreret skatteberegning",
     MedBeregning<TPrintDetaljeretSkatteberegning, &TPrintDetaljeretSkatteberegning::PrintKoncentreret>, true,
     S::Valgt},
    {"Detaljer om ejendomme", Enkel<TPrintDetaljeretEjendomme, &TPrintDetaljeretEjendomme::Print>, true, S::Valgt},
    {"Satser og grænsebeløb", MedBeregning<TPrintSatser, &TPrintSatser::Print>, true, S::Valgt},
    {"Selvangivelse for dødsboet", Doed<0>, false, S::Dansk},
    {"Specifikation af opsparet overskud og aktieindkomst", Doed<1>, false, S::Dansk},
    {"Årsopgørelse for dødsboet", Doed<2>, false, S::Dansk},
    {"Underspecifikationer", Underspecifikationer, false, S::DanskVedBoPerioder},
}};

}  // namespace

const TUdskriftDef& UdskriftDef(TUdskrift art) { return kUdskrifter.at(static_cast<std::size_t>(art)); }
