#include "business/forms/uvsoind.h"

#include <QBoxLayout>
#include <QPushButton>
#include <cstring>
#include <memory>
#include <vector>

#include "base/numdate.h"
#include "business/core/virkbesked.h"
#include "business/core/virkejendom.h"
#include "business/core/virkflag.h"
#include "business/core/virkkontrol.h"
#include "business/core/virkrec.h"
#include "business/core/vsoindregler.h"
#include "business/forms/ukorrejd.h"
#include "business/forms/uuvsoind.h"
#include "business/shell/sdimain.h"
#include "kit/widgets/entrytable.h"
#include "kit/widgets/modaldialog.h"
#include "kit/widgets/heldflag.h"

namespace {

constexpr int cSektion = 5;
constexpr uint8_t I = cVirkRowInput, H = cVirkRowHeading, C = cVirkRowComputed, A = cVirkRowInfo;

}  // namespace

const std::vector<TVSORaekke>& VSORaekker() {
  static const std::vector<TVSORaekke> r = {
      {201, H, H, 600, cVsoIngen},
      {203, I, I, 600, vsoSkattemaessigtIndestaaende},
      {204, I, I, 600, vsoMellemregningIndehaver},
      {205, I, I, 600, vsoHensatFaktiskHaevningPrimo},
      {207, I, I, 600, vsoGoodwillOevrigeAktiver},
      {208, I, I, 600, vsoTilgangIndestaaende},
      {209, I, I, 600, vsoAfgangIndestaaende},
      {210, C, C, 600, vsoBeregningsgrundlag},
      {211, H, H, 602, cVsoIngen},
      {212, A, A, 602, vsoBeregningsgrundlagKopi},
      {213, I, I, 602, vsoKorrektionEjendomme},
      {214, C, C, 602, vsoAfkastgrundlagPrimo},
      {215, I, I, 602, vsoHerafFinansielleAktiver},
      {250, I, A, 602, vsoAfkastgrundlagPrimoAegtefaelle},
      {216, H, H, 601, cVsoIngen},
      {217, I, I, 601, vsoIndskudskontoUltimoSidsteAar},
      {218, A, A, 601, cVsoOvergang},
      {219, I, I, 601, vsoKorrektionEjendommeIndskud},
      {221, I, I, 601, vsoIndskudsforpligtelseKonj},
      {222, C, C, 601, vsoIndskudskontoPrimo},
      {223, I, I, 601, vsoReguleringNegativIndskudskonto},
      {224, C, C, 601, vsoIndskudskontoPrimoEfterRegulering},
      {230, H, H, 604, cVsoIngen},
      {231, I, I, 604, vsoAaretsIndskud},
      {232, H, H, 604, cVsoIngen},
      {233, I, I, 604, vsoHaevningerBogfoering},
      {234, A, A, 604, cVsoKontingent},
      {235, I, I, 604, vsoPrivateAndele},
      {237, C, C, 604, vsoHaevningerIAlt},
      {238, H, H, 605, cVsoIngen},
      {239, A, A, 605, vsoSkattemaessigtIndestaaendeUltimo},
      {240, A, A, 605, vsoMellemregningIndehaverUltimo},
      {242, I, I, 605, vsoGoodwillOevrigeAktiverUltimo},
      {243, I, I, 605, vsoTilgangIndestaaendeUltimo},
      {244, I, I, 605, vsoAfgangIndestaaendeUltimo},
      {245, C, C, 605, vsoBeregningsgrundlagUltimo},
      {246, I, I, 605, vsoKorrektionEjendommeUltimo},
      {247, C, C, 605, vsoAfkastgrundlagUltimo},
      {248, A, I, 605, vsoHensatSenereHaevningUltimo},
      {249, I, I, 605, vsoHerafFinansielleAktiverUltimo}};
  return r;
}

std::vector<RowDef> VSORowList(bool perVirk) {
  std::vector<RowDef> l;
  for (const TVSORaekke& r : VSORaekker()) l.push_back({r.TextNr, perVirk ? r.KindVirk : r.Kind, r.HelpContext});
  return l;
}

double VSORaekkeVaerdi(const TVSORaekke& r, const TVsoBlok& area, double kontingent, uint8_t ordningSidsteAar) {
  switch (r.Felt) {
    case cVsoIngen: return 0;
    case cVsoOvergang: return ordningSidsteAar == cOrdningVSO ? 0 : area.V[vsoBeregningsgrundlag];
    case cVsoKontingent: return kontingent;
    default: return area.V[r.Felt];
  }
}

TfVSOInd::TfVSOInd(TMainForm& main, uint8_t firstPerson, uint8_t lastPerson)
    : TfVirkIndtast(main, TVirkIndtastArt::VSOInd, firstPerson, lastPerson, 2, false) {
  SetName("fVSOInd");
  TForm::SetCaption("VSO oplysninger");
  SetBounds(Left(), Top(), 640, 500);
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  auto* knapper = new QHBoxLayout(Panel1);
  knapper->setContentsMargins(4, 4, 8, 4);
  knapper->setSpacing(4);
  knapper->addStretch(1);
  auto knap = [&](const char* name, const char* text, const char* hint) {
    auto* b = new QPushButton(QString::fromUtf8(text), Panel1);
    b->setObjectName(name);
    b->setToolTip(QString::fromUtf8(hint));
    knapper->addWidget(b);
    return b;
  };
  EjendomBtn = knap("EjendomBtn", "&Korrektion ejendom...", "Vælg korrektion for alle ejendomme");
  SpecBtn = knap("SpecBtn", "&Specifikation virksomhed...", "Indtast oplysninger fordelt på virksomheder");
  ResetBtn = knap("ResetBtn", "S&let specifikation...", "Slet virksomhedsopdeling");
  EjendomBtn->setEnabled(false);
  ResetBtn->setEnabled(false);
  layout()->addWidget(Panel1);
  connect(EjendomBtn, &QPushButton::clicked, this, [this] { EjendomBtnClick(); });
  connect(SpecBtn, &QPushButton::clicked, this, [this] { SpecBtnClick(); });
  connect(ResetBtn, &QPushButton::clicked, this, [this] { ResetBtnClick(); });
}

void TfVSOInd::FormCreate() {
  TfVirkIndtast::FormCreate();
  Grid.ColWidths[0] = 410;
  SetPersonColumns(Grid, FirstPerson, LastPerson);
  Grid.OnActiveCellChanged = [this](int row, int col) { InputTable1ActiveCellChanged(row, col); };
  // A column whose rows are all closed cannot hold the active cell: a click on it chooses its
  // person for the buttons all the same.
  InputTable1->OnMouseRelease = [this](int row, int col) {
    if (col == 1 || col == 2) InputTable1ActiveCellChanged(row, col);
  };
  EjendomDialogOpen = false;
  ShowValues();
  InputTable1ActiveCellChanged(Grid.ActiveRow(), Grid.ActiveCol());
}

void TfVSOInd::InitHeader() { HeaderTexts = {"", " Person 1", " Person 2", ""}; }

void TfVSOInd::BuildRows() {
  ReadRowTexts();
  for (int p = FirstPerson; p <= LastPerson; ++p) BeregnPersonVsoGrundlag(Virk(), p);
  LoadValues(1);
}

void TfVSOInd::LoadValues(int) {
  UpdateOverskudsdisponering(Virk());
  const auto& raekker = VSORaekker();
  for (int p = FirstPerson; p <= LastPerson; ++p) {
    const TVirkPersonRec& pr = Virk().Person(p);
    for (int r = 1; r <= RowCount(); ++r) {
      const TVSORaekke& d = raekker[static_cast<std::size_t>(r - 1)];
      if (RowStates[r].Kind == cVirkRowInput) SetRowEditable(p, VSOIndRowOpen(Virk(), p, d.TextNr), RowStates[r]);
      Values[r][p] = RoundByRule(rrHalfAwayFromZero, VSORaekkeVaerdi(d, pr.VSOOplysninger,
                                                                     pr.KontingentArbejdsgiverforening(),
                                                                     pr.OrdningSidsteAar));
    }
  }
  CopyValuesToEdit();
}

void TfVSOInd::StoreValues(int) {
  CopyEditToValues();
  const auto& raekker = VSORaekker();
  for (int p = FirstPerson; p <= LastPerson; ++p) {
    TVirkPersonRec& pr = Virk().Person(p);
    for (int r = 1; r <= RowCount(); ++r)
      if (RowStates[r].Kind == cVirkRowInput) pr.VSOOplysninger.V[raekker[static_cast<std::size_t>(r - 1)].Felt] = Values[r][p];
    BeregnPersonVsoGrundlag(Virk(), p);
  }
}

bool TfVSOInd::CheckForm(int& answer, int& col, int& row) {
  TVirkFejl f;
  for (int p = FirstPerson; p <= LastPerson; ++p)
    for (int trin = 0; trin < 2; ++trin) {
      const bool ok = trin == 0 ? CheckVirkSektion(Virk(), cSektion, p, f) : CheckIndtastSektion(Virk(), cSektion, p, f);
      if (ok) continue;
      answer = AskPersonFejl(f, p);
      if (answer == 3) {
        if (const int r = FindRowByTextNo(static_cast<int16_t>(f.Nr - (trin == 0 ? 50000 : 20000))); r > 0) row = r;
        col = p;
      }
      return false;
    }
  return true;
}

void TfVSOInd::FormActivate() {
  TfVirkIndtast::FormActivate();
  if (!Registered() || FChecking) return;
  InputTable1ActiveCellChanged(Grid.ActiveRow(), Grid.ActiveCol());
}

// A person record carries VSO from its creation, a single customer's second one too, so the scheme
// alone would reset every customer's disposal: a person who runs a business under VSO is the one
// whose disposal rests on these amounts.
bool TfVSOInd::TellsMainOfChange() const { return HarVSOPerson(Main.Virk); }

void TfVSOInd::InputTable1ActiveCellChanged(int row, int col) {
  SpecBtn->setEnabled(false);
  ResetBtn->setEnabled(false);
  EjendomBtn->setEnabled(false);
  ButtonCol = col;
  if (col != 1 && col != 2) return;
  const TVirkPersonRec& pr = Virk().Person(col);
  SpecBtn->setEnabled(pr.AntalVirksomheder != 0);
  ResetBtn->setEnabled(InRange(col) && pr.VSOSpecificeret);
  if (pr.VSOSpecificeret || !HarBrugteEjendomme(Virk(), col) || row < 1 || row > RowCount()) return;
  const int t = RowDefs[row].TextNr;
  EjendomBtn->setEnabled(t == 213 || t == 246 || (t == 219 && InRange(col) && pr.OrdningSidsteAar != cOrdningVSO));
}

void WarnNegativtAfkastgrundlag(const TfVirkIndtast& form, int art, int col) {
  const int tekst = art == cKorrPrimo ? 214 : art == cKorrUltimo ? 247 : 0;
  const int row = tekst ? form.FindRowByTextNo(tekst) : 0;
  if (row < 1) return;
  const double grundlag = form.EditValues[row][col];
  if (grundlag >= 0) return;
  ShowInformation(std::string("Korrektionen til ejendom gør afkastgrundlaget ") + (art == cKorrPrimo ? "primo" : "ultimo") +
                  " negativt: " + FormatAmount(0, 0, true, grundlag) +
                  ".\r\n\r\nKontrollér ejendommens vurdering og det valgte princip for korrektion.");
}

void TfVSOInd::EjendomBtnClick() {
  const int col = Grid.ActiveCol(), row = Grid.ActiveRow();
  if (col != 1 && col != 2) {
    ShowInformation("Vælg kolonne for Person 1 eller Person 2.");
    return;
  }
  const int t = row >= 1 && row <= RowCount() ? RowDefs[row].TextNr : 0;
  const int art = t == 213 ? cKorrPrimo : t == 219 ? cKorrTidligere : t == 246 ? cKorrUltimo : 0;
  if (art == 0) return;
  const THeldFlag open(EjendomDialogOpen, this);
  EndEdit();
  auto* dlg = CreateForm<TfKorrEjd>(this, Virk(), &Main, 1, col, art, false);
  bool taken = false;
  // Gone with this window (the program's end): nothing of it is touched.
  if (!RunHeapDialog(dlg, [&](TfKorrEjd& d, TModalResult answer) {
        taken = answer == TModalResult::mrOk;
        if (taken) EditValues[row][col] = RoundByRule(rrHalfAwayFromZero, d.GetTotal());
      }))
    return;
  if (taken) {
    if (ActiveCellChanged()) Recalculate();
    ShowValues();
    WarnNegativtAfkastgrundlag(*this, art, col);
  }
  Main.ActiveFormCode = static_cast<uint8_t>(Art);
  InputTable1->setFocus();
  if (Grid.CanActivate(row, col)) Grid.StartEditing();
}

namespace {

// The areas equal in every byte but those of the amount set aside at the end of the year, which
// the per-business dialog does not sum.
bool SammeUdenHensatUltimo(const TVsoBlok& a, const TVsoBlok& b) {
  for (int e = 0; e < cVsoAntal; ++e)
    if (e != vsoHensatSenereHaevningUltimo && std::memcmp(&a.V[e], &b.V[e], sizeof(double)) != 0) return false;
  return true;
}

}  // namespace

void TfVSOInd::SpecBtnClick() {
  const int c = ButtonCol;
  if (c != 1 && c != 2) return;
  EndEdit();
  StoreValues(1);
  TVirkPersonRec& pr = Virk().Person(c);
  const uint8_t flag = pr.VSOSpecificeret;
  const TVsoBlok person = pr.VSOOplysninger;
  std::vector<TVsoBlok> virk;
  for (int i = 1; i <= VirkCount(); ++i) virk.push_back(Virk().Virk(i).VirkVSOOplysninger);
  auto* dlg = CreateForm<TfUnderVSOInd>(Main, person, static_cast<uint8_t>(c));
  if (Main.AlwaysMaxWindows) dlg->setWindowState(Qt::WindowMaximized);
  bool ok = false;
  // Over the main window, not this one: this one may go while it waits (the program's end).
  if (!RunHeapDialog(dlg, [&](TfUnderVSOInd&, TModalResult answer) { ok = answer == TModalResult::mrOk; }, this))
    return;
  if (ok) {
    LoadValues(1);
    pr.VSOSpecificeret = 1;
    if (!SammeUdenHensatUltimo(pr.VSOOplysninger, person)) Changed = true;
  } else {
    bool aendret = pr.VSOSpecificeret != flag || std::memcmp(&pr.VSOOplysninger, &person, sizeof person) != 0;
    pr.VSOSpecificeret = flag;
    pr.VSOOplysninger = person;
    for (int i = 1; i <= VirkCount(); ++i) {
      TVsoBlok& a = Virk().Virk(i).VirkVSOOplysninger;
      aendret = aendret || std::memcmp(&a, &virk[static_cast<std::size_t>(i - 1)], sizeof a) != 0;
      a = virk[static_cast<std::size_t>(i - 1)];
    }
    // The dialog's close may have written what the operator then refused: the file takes the
    // restored data too.
    if (aendret) Main.SaveVirkKunde();
  }
  Main.ActiveFormCode = static_cast<uint8_t>(Art);
  for (int p = FirstPerson; p <= LastPerson; ++p) BeregnPersonVsoGrundlag(Virk(), p);
  LoadValues(1);
  if (!SammeUdenHensatUltimo(pr.VSOOplysninger, person)) Recalculate();
  ShowValues();
  InputTable1->setFocus();
  InputTable1ActiveCellChanged(Grid.ActiveRow(), Grid.ActiveCol());
}

void TfVSOInd::ResetBtnClick() {
  const int c = ButtonCol;
  if (c != 1 && c != 2) return;
  if (!AskJaNej("Ønskes virksomhedsspecifikationen for person " + std::to_string(c) + " slettet?")) return;
  ClearVirkVSOOplysninger(Virk(), c);
  Virk().Person(c).VSOSpecificeret = 0;
  for (int p = FirstPerson; p <= LastPerson; ++p) BeregnPersonVsoGrundlag(Virk(), p);
  LoadValues(1);
  Recalculate();
  InputTable1->setFocus();
  SetActiveCell(Grid.ActiveRow(), c);
  InputTable1ActiveCellChanged(Grid.ActiveRow(), Grid.ActiveCol());
}

void RegisterVSOInd() {
  VirkVinduer().Indtast(TVirkIndtastArt::VSOInd) = [](TMainForm& m, uint8_t first, uint8_t last) {
    return TfVirkIndtast::Vindue(CreateForm<TfVSOInd>(m, first, last));
  };
}
