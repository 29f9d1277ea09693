// The foreign income overview on the main window's customer, the specifications its line forms
// open, and its place in the window registry.
#include <QLineEdit>
#include <QPointer>
#include <memory>

#include "data/gemkunde.h"
#include "taxmodule/entry/uunder3.h"
#include "taxmodule/foreign/uunderu1.h"
#include "taxmodule/foreign/uunderu2.h"
#include "taxmodule/foreign/uunderu6.h"
#include "taxmodule/shell/sdimain.h"
#include "taxmodule/uskatind.h"
#include "taxmodule/vinduer.h"
#include "kit/widgets/modaldialog.h"

namespace {
// Runs a line form's specification over it (the line form may be freed meanwhile, and the
// specification with it); true when OK took it, with Block and HasLines read from it.
template <class F>
bool RunSpecResult(F* spec, TFeltCelle& block, bool& hasLines) {
  return RunHeapDialogOk(spec, [&](F& s) { hasLines = s.GetSpecResult(block); });
}
}  // namespace

bool AabnUdlandSpec(TfUdlandLinje& form, int row, int person, TSSpcFelt0Obj& list, TFeltCelle& block, bool& hasLines) {
  const TUdlandRaekke& r = form.Raekker[row - 1];
  const bool partYear = form.PartYear[person];
  const auto* loen = dynamic_cast<TfUnderUdland2*>(&form);
  const int halv = loen && loen->HalvLempelse ? 1 : 0;
  const std::string land = form.Linje <= 2 ? std::string() : form.edLand->text().toStdString();
  switch (r.Felt) {
    case 16006:
    case 16043: {
      auto* f = CreateForm<TfUdland5>(&form, form.S);
      f->SetupSpec(&list, halv, land, person, block, partYear, r.Felt);
      return RunSpecResult(f, block, hasLines);
    }
    case 16080:
    case 16089:
    case 16070:
    case 16095: {
      auto* f = CreateForm<TfUdland6>(&form, form.S);
      f->SetupSpec(&list, person, r.Felt == 16080 || r.Felt == 16070 ? 1 : 2, land, halv, block, partYear, r.Felt);
      return RunSpecResult(f, block, hasLines);
    }
    default: {
      std::unique_ptr<TfUnderSpec3> f(CreateForm<TfUnderSpec3>(&form, form.S));
      f->Heading = r.Tekst;
      f->MarkCustomerChanged = form.Shell.MarkChanged;
      f->SetupSpec(&list, std::to_string(r.Felt), 7, partYear, person, block, 0);
      return RunSpecSum(std::move(f), block, hasLines);
    }
  }
}

std::unique_ptr<TfUnderUdland1> NyUdenlandskeKomponenter(TMainForm& main, bool fraTilknytLand) {
  TMainForm* m = &main;
  std::unique_ptr<TfUnderUdland1> w(CreateForm<TfUnderUdland1>(&main, main.Session, fraTilknytLand));
  w->Shell.MarkChanged = [m] { m->SetDataChanged(true); };
  w->Shell.ClearComputed = [m] { m->Beregnet = false; };
  w->Shell.SaveCustomer = [m] { return m->GemIKundefil(); };
  w->Shell.CustomerFile = [m] { return m->KundeSti(); };
  w->Tilknyt = [](TfUdlandLinje& f) { f.OpenSpec = AabnUdlandSpec; };
  return w;
}

namespace {
// The overview while it is shown, for the main window's help.
QPointer<TfUnderUdland1> gAabenOversigt;
}  // namespace

bool VisUdenlandskeKomponenter(TMainForm& main, bool fraTilknytLand) {
  std::unique_ptr<TfUnderUdland1> w = NyUdenlandskeKomponenter(main, fraTilknytLand);
  gAabenOversigt = w.get();
  bool ok = false;
  RunHeapDialog(w.release(), [&](TfUnderUdland1&, TModalResult answer) { ok = answer == TModalResult::mrOk; });
  gAabenOversigt = nullptr;
  return ok;
}

bool UdlandHjaelp(TMainForm& main, THelpCommand command, long data) {
  (void)data;
  if (!gAabenOversigt) return true;
  long topic = 0;
  gAabenOversigt->HandleHelp(command == THelpCommand::Context ? 1 : 3, topic);
  main.VisHjaelpEmne(THelpCommand::Context, topic);
  return false;
}

void RegisterUdlandVinduer() {
  TVinduesFabrikker& f = VinduesFabrikker();
  f.UdenlandskIndkomst = VisUdenlandskeKomponenter;
  // The foreign income answers its own help; other kinds keep what answered them.
  f.FormHjaelp = [tidligere = f.FormHjaelp](TMainForm& m, int kind, THelpCommand command, long data) {
    if (kind == 12) return UdlandHjaelp(m, command, data);
    return tidligere ? tidligere(m, kind, command, data) : true;
  };
}
