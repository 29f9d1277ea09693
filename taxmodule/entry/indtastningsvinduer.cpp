// The entry windows of field rows in the window registry: made once, with the main window's
// services, and a missing account texts file told once with no window made.
#include "taxmodule/entry/indtastningsvinduer.h"

#include <QAction>
#include <QApplication>
#include <functional>

#include "base/prompt.h"
#include "base/progpaths.h"
#include "base/tpstring.h"
#include "data/gemkunde.h"
#include "data/konvdll.h"
#include "data/ktotxtny.h"
#include "data/overfoersel.h"
#include "taxmodule/exchange/aarsoverfoersel.h"
#include "data/sfeltobj.h"
#include "kit/windows/utqsdi.h"
#include "taxmodule/shell/sdimain.h"
#include "taxcalc/estates/skiftetbo.h"
#include "taxmodule/entry/forskudt.h"
#include "taxmodule/entry/uaktind.h"
#include "taxmodule/entry/ubegrind.h"
#include "taxmodule/entry/ubetskat.h"
#include "taxmodule/entry/ufirmain.h"
#include "taxmodule/entry/uforskerind.h"
#include "taxmodule/entry/uskatkor.h"
#include "taxmodule/entry/uunder1.h"
#include "taxmodule/entry/ukapfor.h"
#include "taxmodule/entry/ukapind.h"
#include "taxmodule/entry/ulignind.h"
#include "taxmodule/entry/uperiind.h"
#include "taxmodule/entry/usailind.h"
#include "taxmodule/entry/upersind.h"
#include "taxmodule/entry/uunder3.h"
#include "taxmodule/entry/uuudnytu.h"
#include "taxmodule/vinduer.h"
#include "kit/widgets/modaldialog.h"

namespace {

// The action that opens each window the Enter key leads to.
const char* Handlingsnavn(TVindueArt art) {
  switch (art) {
    case TVindueArt::PersInd: return "actPersInd";
    case TVindueArt::KapInd: return "actKapInd";
    case TVindueArt::LignInd: return "actLignInd";
    case TVindueArt::ForskudtAar: return "actForskudtAar";
    case TVindueArt::FirmaInd: return "actVirkInd";
    case TVindueArt::AktieInd: return "actAktiInd";
    case TVindueArt::SailorInd: return "actSoemandsIndkomst";
    case TVindueArt::UudnytInd: return "actUudnyttetUnderskud";
    case TVindueArt::PeriInd: return "actPeriInd";
    case TVindueArt::BegrInd: return "actBegraensetSkattepligt";
    case TVindueArt::ForskerInd: return "actForskerInd";
    case TVindueArt::BetZediInd: return "actBetsInd";
    case TVindueArt::ZediKortInd: return "actSkkoInd";
    default: return "";
  }
}



// Made with the main window's services; a missing account texts file is told and no window made.
QWidget* Klargoer(TMainForm& m, const std::function<TfTqZediInd*()>& make) {
  try {
    std::unique_ptr<TfTqZediInd> f(make());
    TilknytIndtastning(m, *f);
    f->EnsureCreated();
    f->setWindowFlag(Qt::Window);
    return f.release();
  } catch (const excpKontotekstError& e) {
    ShowError(e.what());
    return nullptr;
  }
}

template <class T>
QWidget* Lav(TMainForm& m, int formMode) {
  const TStamdataRec& st = m.Session.StamData().Rec;
  const bool e1 = IsSkiftetBoPerson(1, st.DodPerson, st.DodSkifte);
  const bool e2 = IsSkiftetBoPerson(2, st.DodPerson, st.DodSkifte);
  return Klargoer(m, [&] { return new T(&m, m.Session, formMode, GetAutoEnter(), StoreSkrifter() ? 1 : 0, e1, e2); });
}

// The customer's field object of a specification; an old customer's field list may lack it.
TSDoubFeltObj* SpecFelt(TMainForm& m, int fieldNo) {
  TSFeltObj* obj = m.Session.ZediKunde().KundeObj->FindFeltObj(TPrvdZediKundeObj::FormatFeltNr(fieldNo));
  auto* amounts = dynamic_cast<TSDoubFeltObj*>(obj);
  if (!amounts)
    ShowError("Felt " + std::to_string(fieldNo) +
              " findes ikke i kundens data, så der kan ikke laves en specifikation af det.");
  return amounts;
}

// The line-by-line specification of a field whose sums go to several blocks of the tax record: with
// the contributions (six blocks) or with income and tax withheld (the first two).
bool AabnBlokSpec(TMainForm& m, QWidget* owner, bool bidrag, int gridColumn, int fieldNo, int textNo, int kind,
                  bool partYear, int person, const std::array<int, 6>& blocks, bool& hasLines) {
  if (!SpecFelt(m, fieldNo)) return false;
  TIndRec& rec = m.Session.Kunde().RecInd;
  auto blok = [&rec](int nr) -> TFeltCelle& { return rec.Belob(LeftZeroPad(std::to_string(nr), 4)); };
  const std::string heading = GetKontoTekst(GetExeDirFileName("KVSKAT09.KTO"), textNo);
  // The blocks go to the window and back; OK also writes them into the record itself.
  auto run = [&](auto spec, auto setup) {
    spec->Heading = heading;
    typename decltype(spec)::element_type::TBlocks b{};
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = blok(blocks[i]), spec->FieldBlocks[i] = &blok(blocks[i]);
    setup(*spec, b);
    if (!RunHeapDialogOk(spec.release(), [&](auto& s) { hasLines = s.GetResult(b); })) return false;
    for (std::size_t i = 0; i < b.size(); ++i) blok(blocks[i]) = b[i];
    return true;
  };
  const std::string nr = std::to_string(fieldNo);
  if (bidrag)
    return run(NewUnderSpec1(m, owner), [&](TfUnderSpec1& s, const TfUnderSpec1::TBlocks& b) {
      s.Setup(gridColumn, nr, kind, partYear, person, b);
    });
  return run(NewUnderSpec2(m, owner), [&](TfUnderSpec2& s, const TfUnderSpec2::TBlocks& b) {
    s.Setup(nr, kind, partYear, person, b);
  });
}

QWidget* LavKapForklar(TMainForm& m, int person) {
  return Klargoer(m, [&] { return new TfKapForklar(&m, m.Session, person, GetAutoEnter(), StoreSkrifter() ? 1 : 0); });
}

}  // namespace

void TilknytIndtastning(TMainForm& main, TfTqZediInd& w) {
  TMainForm* m = &main;
  TfTqZediInd* self = &w;
  TEntryShell& s = w.Shell;
  s.MarkChanged = [m] { m->SetDataChanged(true); };
  s.ClearComputed = [m] { m->Beregnet = false; };
  s.SaveCustomer = [m] { return m->GemIKundefil(); };
  s.CustomerFile = [m] { return m->KundeSti(); };
  s.OpenSubSpec = [m, self](int person, int fieldNo, int textNo, const std::string& numberText, int amountKind,
                            bool fullYear, TFeltCelle& block, bool& hasLines) {
    TSDoubFeltObj* amounts = SpecFelt(*m, fieldNo);
    if (!amounts) return false;
    std::unique_ptr<TfUnderSpec3> spec = NewUnderSpec3(*m, self);
    spec->Heading = GetKontoTekst(GetExeDirFileName("KVSKAT09.KTO"), textNo);
    spec->SetupSpec(&amounts->GetValue(person, 1), numberText, amountKind, fullYear, person, block, 0);
    spec->FieldBlock = &block;
    return RunSpecSum(std::move(spec), block, hasLines);
  };
  s.IsRegistered = [m](int window) {
    const auto art = static_cast<TVindueArt>(window);
    return static_cast<bool>(m->Fabrikker.Vindue(art)) && *Handlingsnavn(art) != '\0';
  };
  s.IsOpen = [m](int window) { return m->AabentVindue(static_cast<TVindueArt>(window)) != nullptr; };
  s.Open = [m](int window) -> TfTqZediInd* {
    const auto art = static_cast<TVindueArt>(window);
    if (QAction* a = m->Handling(Handlingsnavn(art))) a->trigger();
    return dynamic_cast<TfTqZediInd*>(m->AabentVindue(art));
  };
  if (dynamic_cast<TfSailorInd*>(&w)) {
    // 272 carries the contributions, 267 income and tax withheld; the others are plain lists.
    s.OpenSubSpec = [m, self, lines = s.OpenSubSpec](int person, int fieldNo, int textNo, const std::string& numberText,
                                                     int amountKind, bool fullYear, TFeltCelle& block, bool& hasLines) {
      if (fieldNo != 272 && fieldNo != 267)
        return lines(person, fieldNo, textNo, numberText, amountKind, fullYear, block, hasLines);
      const std::array<int, 6> blocks =
          fieldNo == 272 ? std::array<int, 6>{272, 5272, 4272, 1172, 9172, 9372} : std::array<int, 6>{267, 1128};
      if (!AabnBlokSpec(*m, self, fieldNo == 272, person == 1 ? 2 : 5, fieldNo, textNo, 1, fullYear, person, blocks,
                        hasLines))
        return false;
      block = m->Session.Kunde().RecInd.Belob(LeftZeroPad(std::to_string(fieldNo), 4));
      return true;
    };
  }
  if (auto* bet = dynamic_cast<TfBetZediInd*>(&w)) bet->Compute = [m] { return m->Beregn(true); };
  if (auto* forsker = dynamic_cast<TfForskerInd*>(&w))
    forsker->OpenContributionSpec = [m, self](int fieldNo, int column, int person, bool& hasLines) {
      // 334 and 336 carry contributions; 335 is income and tax withheld.
      const std::array<int, 6> blocks = {fieldNo, 5000 + fieldNo, 4000 + fieldNo, 1000 + fieldNo, 9000 + fieldNo, 8000 + fieldNo};
      return AabnBlokSpec(*m, self, fieldNo != 335, column, fieldNo, fieldNo, 1, false, person, blocks, hasLines);
    };
  if (auto* firma = dynamic_cast<TfFirmaInd*>(&w)) firma->Main = m;
  s.IsUnnamed = [m] { return m->KundeUdenNavn; };
  s.CarryOver = [m](int kind) {
    TKonvDLL dll(m->KonvFolder);
    TMainOverfoerselShell shell(*m, dll);
    TOverfoersel overfoersel(dll, shell);
    return kind == cCarryOverABL45A ? overfoersel.TransferABL45A() : overfoersel.TransferLosses(kind);
  };
  if (auto* pers = dynamic_cast<TfPersInd*>(&w)) {
    pers->OpenSpec12 = [m, self](TPersSpecArt art, int gridColumn, int fieldNo, int textNo, int kind, bool partYear,
                                 int person, const std::array<int, 6>& blocks, bool& hasLines) {
      return AabnBlokSpec(*m, self, art == TPersSpecArt::Bidrag, gridColumn, fieldNo, textNo, kind, partYear, person,
                          blocks, hasLines);
    };
  }
  if (auto* kf = dynamic_cast<TfKapForklar*>(&w)) {
    kf->OpenSpec = [m, self](int person, int valueColumn, int fieldNo, int textNo, const std::string& numberText,
                             int kind, TFeltCelle& block, bool& hasLines) {
      TSDoubFeltObj* amounts = SpecFelt(*m, fieldNo);
      if (!amounts) return false;
      std::unique_ptr<TfUnderSpec3> spec = NewUnderSpec3(*m, self);
      spec->Heading = GetKontoTekst(GetExeDirFileName("KVSKAT09.KTO"), textNo);
      spec->SetupSpec(&amounts->GetValue(person, valueColumn), numberText, kind, false, person, block, valueColumn);
      spec->FieldBlock = &block;
      return RunSpecSum(std::move(spec), block, hasLines);
    };
  }
}

void RegisterIndtastningsVinduer() {
  TVinduesFabrikker& f = VinduesFabrikker();
  f.Vindue(TVindueArt::LignInd) = [](TMainForm& m, int mode, int) { return Lav<TfLignInd>(m, mode); };
  f.Vindue(TVindueArt::KapInd) = [](TMainForm& m, int mode, int) { return Lav<TfKapInd>(m, mode); };
  f.Vindue(TVindueArt::AktieInd) = [](TMainForm& m, int mode, int) { return Lav<TfAktieInd>(m, mode); };
  f.Vindue(TVindueArt::BetZediInd) = [](TMainForm& m, int mode, int) { return Lav<TfBetZediInd>(m, mode); };
  f.Vindue(TVindueArt::ZediKortInd) = [](TMainForm& m, int mode, int) { return Lav<TfZediKortInd>(m, mode); };
  f.Vindue(TVindueArt::ForskerInd) = [](TMainForm& m, int mode, int) { return Lav<TfForskerInd>(m, mode); };
  f.Vindue(TVindueArt::FirmaInd) = [](TMainForm& m, int mode, int) { return Lav<TfFirmaInd>(m, mode); };
  f.Vindue(TVindueArt::UudnytInd) = [](TMainForm& m, int mode, int) { return Lav<TfuUdnytInd>(m, mode); };
  f.Vindue(TVindueArt::BegrInd) = [](TMainForm& m, int mode, int) { return Lav<TfBegrInd>(m, mode); };
  f.Vindue(TVindueArt::PeriInd) = [](TMainForm& m, int mode, int) { return Lav<TfPeriInd>(m, mode); };
  f.Vindue(TVindueArt::ForskudtAar) = [](TMainForm& m, int mode, int) { return Lav<TfForskudt>(m, mode); };
  f.Vindue(TVindueArt::SailorInd) = [](TMainForm& m, int mode, int) { return Lav<TfSailorInd>(m, mode); };
  f.Vindue(TVindueArt::PersInd) = [](TMainForm& m, int mode, int) { return Lav<TfPersInd>(m, mode); };
  f.Vindue(TVindueArt::KapForklar) = [](TMainForm& m, int, int person) { return LavKapForklar(m, person); };
  f.VirkIndVist = [](QWidget& w, QAction* fjernAfhaengighed) {
    if (auto* firma = dynamic_cast<TfFirmaInd*>(&w)) {
      firma->SyncDependencyCheckBox();
      firma->SetDependencyMenuItem(fjernAfhaengighed);
    }
  };
  f.Virksomhedsmodul = [](TMainForm& m, QAction* fjernAfhaengighed, bool& changed) {
    const TVindueFabrik& fabrik = m.Fabrikker.Vindue(TVindueArt::FirmaInd);
    if (!fabrik) return false;
    std::unique_ptr<QWidget> w(fabrik(m, m.GetFormMode(), 0));
    auto* firma = dynamic_cast<TfFirmaInd*>(w.get());
    if (!firma) return false;
    firma->SetDependencyMenuItem(fjernAfhaengighed);
    firma->RunBusinessModule(false, changed);
    return true;
  };
}
