// The estate windows in the window registry: made once per customer, shown again while open.
#include <QApplication>
#include <QPointer>
#include <QScreen>

#include "base/prompt.h"
#include "taxmodule/uskatind.h"
#include "kit/dialogs/udatapla.h"
#include "taxmodule/shell/sdimain.h"
#include "taxmodule/estates/udoedind.h"
#include "taxmodule/estates/udoedres.h"
#include "taxmodule/entry/uunder3.h"
#include "taxmodule/vinduer.h"

namespace {

QPointer<TfSkiftetBo> gSkiftetBo;
QPointer<TfSkiftetBoRes> gSkiftetBoRes;

// The estate block and the work records ready for the person.
void ForberedSkiftetBo(TMainForm& m, int person) {
  if (!m.SkiftetBo.HasArbejde()) m.SkiftetBo.AllocDoedsboRecords();
  if (!m.SkiftetBo.Loaded()) m.SkiftetBo.LoadSkiftetBo(m.KundeSti());
  TDoedsboArbejde& a = m.SkiftetBo.Arbejde();
  GetDoedsboRecord(m.SkiftetBo.Aktuelt(), person, a.Data);
  a.Periode = InitDoedsboParams(m.Session.StamData().Rec, person);
}

// Makes the form; a missing account texts file (or another failure) is shown once and nothing
// opens.
template <class T, class... A>
T* MakeForm(A&&... args) {
  try {
    std::unique_ptr<T> f(new T(std::forward<A>(args)...));
    f->EnsureCreated();
    return f.release();
  } catch (const std::exception& e) {
    ShowError(e.what());
    return nullptr;
  }
}

void VisSkiftetBo(TMainForm& m, int person) {
  if (gSkiftetBo) {
    gSkiftetBo->show();
    gSkiftetBo->raise();
    gSkiftetBo->activateWindow();
    return;
  }
  try {
    ForberedSkiftetBo(m, person);
  } catch (const std::exception& e) {
    ShowError(e.what());
    return;
  }
  TMainForm* mp = &m;
  const bool storeSkrifter =
      QApplication::primaryScreen() && QApplication::primaryScreen()->logicalDotsPerInch() > 96;
  TfSkiftetBo* f = MakeForm<TfSkiftetBo>(&m, m.SkiftetBo, m.Session, person, m.KundeSti(), uint8_t{0},
                                         GetAutoEnter(), uint8_t{storeSkrifter ? uint8_t{1} : uint8_t{0}});
  if (!f) return;
  f->MarkCustomerChanged = [mp] { mp->SetDataChanged(true); };
  f->NewUnderSpec = [mp, f] { return NewUnderSpec3(*mp, f); };
  f->CustomerFilePath = [mp] { return GetCustomerFilePath(mp->Session.GlobalData(), mp->KundeFilIBrug()); };
  f->OnActivated = [mp] { mp->AktivFormArt = mp->HelpRoutingKind = cArtSkiftetBo; };
  f->setWindowFlag(Qt::Window);
  gSkiftetBo = f;
  f->show();
}

void VisSkiftetBoRes(TMainForm& m, int person) {
  if (gSkiftetBoRes) {
    gSkiftetBoRes->show();
    gSkiftetBoRes->raise();
    gSkiftetBoRes->activateWindow();
    return;
  }
  try {
    TBusyScope travl;
    if (!gSkiftetBo) ForberedSkiftetBo(m, person);
    if (!m.SkiftetBo.ValidateDoedsbo(person)) return;
  } catch (const std::exception& e) {
    ShowError(e.what());
    return;
  }
  TfSkiftetBoRes* f = MakeForm<TfSkiftetBoRes>(&m, m.SkiftetBo, m.Session, person, m.KundeSti());
  if (!f) return;
  TMainForm* mp = &m;
  f->OnActivated = [mp] { mp->AktivFormArt = mp->HelpRoutingKind = cArtSkiftetBoRes; };
  f->setWindowFlag(Qt::Window);
  gSkiftetBoRes = f;
  f->show();
}

}  // namespace

TfSkiftetBo* SkiftetBoForm() { return gSkiftetBo; }
TfSkiftetBoRes* SkiftetBoResForm() { return gSkiftetBoRes; }

void RegisterSkiftetBoVinduer() {
  TVinduesFabrikker& f = VinduesFabrikker();
  f.SkiftetBo = VisSkiftetBo;
  f.SkiftetBoRes = VisSkiftetBoRes;
  f.SkiftetBoStoreRecord = [] {
    if (gSkiftetBo) gSkiftetBo->StoreRecord();
  };
  f.SkiftetBoResRefresh = [] {
    if (gSkiftetBoRes) gSkiftetBoRes->Refresh();
  };
  f.SkiftetBoVindue = [] { return static_cast<QWidget*>(gSkiftetBo.data()); };
  f.SkiftetBoResVindue = [] { return static_cast<QWidget*>(gSkiftetBoRes.data()); };
}
