// The customer list window.
#include "taxmodule/customers/ukundevalg.h"

#include <algorithm>

#include <QAction>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

#include "base/clock.h"
#include "base/numdate.h"
#include "base/regini.h"
#include "base/sysregi.h"
#include "base/tpstring.h"
#include "base/prompt.h"
#include "kit/printer/tqprint.h"
#include "kit/widgets/application.h"
#include "kit/widgets/modaldialog.h"
#include "kit/windows/ctqbtn.h"
#include "kit/dialogs/uprogres.h"
#include "kit/windows/upopup.h"
#include "print/pdffilbesked.h"
#include "print/prttextfile.h"
#include "taxmodule/customers/udeletedlg.h"
#include "taxmodule/customers/uloeblstdlg.h"
#include "taxmodule/customers/useek.h"

namespace {

constexpr int kLokalWidths[] = {10, 130, 150, 78, 66, 70, 66};
constexpr int kArkivWidths[] = {10, 130, 150, 78, 90};
// The sort field of each grid column (-1: the mark column).
constexpr int kLokalFields[] = {-1, 0, 2, 3, 4, 5, 6};
constexpr int kArkivFields[] = {-1, 0, 2, 7, 8};
constexpr int kHeadingHeight = 20;
constexpr int kPanelHeight = 41;
constexpr int kClientHeight = 432;

const char* LokalHeadings[] = {"", "Kunde", "Navn                          ", "Oprettet", "Dato", "Rettet", "Dato"};
const char* ArkivHeadings[] = {"", "Kunde", "Navn                          ", "Optaget", "Dato"};

}  // namespace

TfKundeValg::TfKundeValg(QWidget* owner, const std::string& initials, const std::string& programTitle,
                         uint8_t fullYear, char yearDigit, const std::string& yearLimit,
                         const std::string& dataRoot, const std::string& dataYearFolder,
                         const std::string& archiveRoot, const std::string& archiveYearFolder, bool yearLimitSwitch)
    : TfOIBaseDialog(owner),
      FCore(std::make_shared<TKundeValg>(initials, programTitle, fullYear, yearDigit, yearLimit, dataRoot,
                                         dataYearFolder, archiveRoot, archiveYearFolder, yearLimitSwitch)) {
  SetName("fKundeValg");
  SetCaption("Kundeliste");
  SetBorderStyle(TBorderStyle::bsDialog);
  SetKeyPreview(true);
  HelpContext = 52600;

  for (int i = 0; i < 8; ++i) {
    Heading[i] = new QPushButton(this);
    Heading[i]->setProperty("tag", 101 + i);
    Heading[i]->setFocusPolicy(Qt::NoFocus);
    const int tag = 101 + i;
    connect(Heading[i], &QPushButton::clicked, this, [this, tag] { HeadingClick(tag); });
  }
  Heading[0]->setEnabled(false);

  Grid = new QTableWidget(this);
  Grid->setObjectName("Grid");
  Grid->horizontalHeader()->hide();
  Grid->verticalHeader()->hide();
  Grid->verticalHeader()->setDefaultSectionSize(20);
  Grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette pal = Grid->palette();
  pal.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
  Grid->setPalette(pal);
  connect(Grid, &QTableWidget::cellPressed, this, [this](int row, int column) {
    if (column == 0) ToggleMark(row);
  });
  connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int, int) {
    if (FCore->Mode == TKundeValgMode::Lokal) OpenCurrent();
  });

  BottomPanel = new QFrame(this);
  OkBtn = new TTQBmpBtn(TTQBmpBtn::bkOK, "OK", BottomPanel);
  CancelBtn = new TTQBmpBtn(TTQBmpBtn::bkCancel, "Annuller", BottomPanel);
  HelpBtn = new TTQBmpBtn(TTQBmpBtn::bkHelp, "Hjælp", BottomPanel);
  MenuBtn = new QPushButton("Menu", BottomPanel);
  // The list holds what the program has saved and what a rebuild found: a file copied in or made
  // by a tool comes with the next rebuild.
  labGenopbyg = new QLabel(QString::fromUtf8("Kunder lagt i datamappen uden om programmet: Menu → Genopbyg kundeliste."),
                           BottomPanel);
  labGenopbyg->setObjectName("labGenopbyg");
  labGenopbyg->setWordWrap(true);
  labGenopbyg->setToolTip(QString::fromUtf8(
      "Kundelisten viser de kunder, programmet har gemt, og dem en genopbygning har fundet. En kundefil, der er "
      "kopieret ind i datamappen eller lavet af et andet program, kommer med, når du vælger Menu → Genopbyg "
      "kundeliste."));
  for (QPushButton* b : {static_cast<QPushButton*>(OkBtn), static_cast<QPushButton*>(CancelBtn),
                         static_cast<QPushButton*>(HelpBtn), MenuBtn})
    b->setFixedSize(75, 25);
  connect(OkBtn, &QPushButton::clicked, this, [this] { OkClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { Result = KundeValgAnnulleret; });

  PopupMenu = new QMenu(this);
  auto add = [this](const char* caption, QKeySequence key, void (TfKundeValg::*slot)()) {
    QAction* a = PopupMenu->addAction(QString::fromUtf8(caption));
    if (!key.isEmpty()) {
      a->setShortcut(key);
      a->setShortcutContext(Qt::WindowShortcut);
      addAction(a);
    }
    if (slot) connect(a, &QAction::triggered, this, slot);
    return a;
  };
  miSearch = add("&Søg ", QKeySequence(Qt::CTRL | Qt::Key_S), &TfKundeValg::Search);
  miDelete = add("S&let kunde", QKeySequence(Qt::CTRL | Qt::Key_D), &TfKundeValg::DeleteKunder);
  miAfmarker = add("&Afmarker alle kunder", {}, &TfKundeValg::ClearMarks);
  miSep1 = PopupMenu->addSeparator();
  miGotoArkiv = add("&Gå til arkiv", QKeySequence(Qt::CTRL | Qt::Key_A), nullptr);
  connect(miGotoArkiv, &QAction::triggered, this, [this] {
    Result = KundeValgArkiv;
    SetModalResult(TModalResult::mrOk);
  });
  miArkiver = add("A&rkiver kunde", {}, &TfKundeValg::ArchiveKunder);
  miGotoLokal = add("&Gå til lokalt dataområde", QKeySequence(Qt::CTRL | Qt::Key_L), nullptr);
  connect(miGotoLokal, &QAction::triggered, this, [this] {
    Result = KundeValgLokal;
    SetModalResult(TModalResult::mrOk);
  });
  miHentTilLokal = add("&Hent kunde til lokalt dataområde", {}, &TfKundeValg::FetchKunder);
  miFrigiv = add("&Frigiv uden tilbagelægning", {}, &TfKundeValg::ReleaseKunder);
  miSep2 = PopupMenu->addSeparator();
  miOpdater = add("&Opdater kundeliste", {}, &TfKundeValg::Refresh);
  miGenopbyg = add("G&enopbyg kundeliste", {}, &TfKundeValg::RebuildAndShow);
  mPrintList = add("&Udskriv kundeliste...", {}, nullptr);
  connect(mPrintList, &QAction::triggered, this, &TfKundeValg::PrintListOnPrinter);
  connect(MenuBtn, &QPushButton::clicked, this,
          [this] { PopupMenu->popup(MenuBtn->mapToGlobal(QPoint(0, MenuBtn->height()))); });

  // Set-up: the settings, the arrows, the list files.
  const std::string ini = GetDefaultIniName();
  FCore->LbNrList = ReadBoolSetting(0, "", 1, "DefaultSetting", "LbNrList", ini, "DefaultSetting", "LbNrList",
                                    false, true);
  SortTag = ReadIntSetting(0, "", 1, "Kundeliste", "SortKey", ini, "KundeListe", "Valgt", false, 102);
  if (SortTag < 101 || SortTag > 108) SortTag = 102;
  FCore->SortDesc = ReadBoolSetting(0, "", 1, "Kundeliste", "SortDesc", ini, "KundeListe", "Sortering", false, false);
  FCore->SortField = TKundeValg::SortFieldOfTag(SortTag);
  if (FCore->ArkivListFile.empty()) {
    for (QAction* a : {miSep1, miGotoArkiv, miArkiver, miGotoLokal, miHentTilLokal, miFrigiv}) a->setVisible(false);
  }

  FCore->AskSletValg = [this](const std::string& name, bool allowYear, bool allowSerials, TSletValg& choice) {
    auto* dlg = CreateForm<TfDeleteDlg>(this);
    SetupDeleteDlg(*dlg, FCore->YearText(), name, allowYear, allowSerials);
    return RunHeapDialogOk(dlg, [&](TfDeleteDlg& d) { choice = static_cast<TSletValg>(GetDeleteChoice(d)); });
  };
  FCore->ChooseLoebeNumre = [this](const std::string& caption, bool multi, const std::vector<std::string>& items) {
    return RunLoebLstDlg(this, caption, multi, items);
  };
  FCore->AskJaNejAlle = [this](const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace('\r', '\n');
    // On the heap: the list may be freed under the box (the program's end), and the box with it,
    // which then deletes nothing.
    auto* box = new QMessageBox(QMessageBox::Question, windowTitle(), shown, QMessageBox::NoButton, this);
    QPushButton* yes = box->addButton("&Ja", QMessageBox::YesRole);
    QPushButton* all = box->addButton("&Alle", QMessageBox::AcceptRole);
    box->addButton("&Nej", QMessageBox::NoRole);
    box->setDefaultButton(yes);
    TJaNejAlle svar = TJaNejAlle::Nej;
    RunHeapDialog(box, [&](QMessageBox& b, int) {
      if (b.clickedButton() == yes) svar = TJaNejAlle::Ja;
      else if (b.clickedButton() == all) svar = TJaNejAlle::Alle;
    });
    return svar;
  };
  FCore->Notice = [this](const std::string& text) {
    TfPopup& popup = CreateProgramPopup();
    if (text.empty()) popup.HideMsg();
    else popup.ShowMsg(text);
  };
  FCore->Fremdrift = [this](const std::string& caption) {
    FFremdriftScope.reset();
    FFremdrift.reset();
    if (caption.empty()) return;
    FFremdrift.reset(CreateForm<TfProgressDlg>(this));
    FFremdrift->SetCaption(caption);
    FFremdrift->show();
    FFremdriftScope = std::make_unique<TGaugeProgressScope>(*FFremdrift);
  };
  FCore->FileRemoved = [this](const std::string& file) {
    if (FileHistoryRemove) FileHistoryRemove(file);
    if (StartDialogRemove) StartDialogRemove(file);
  };
  ShowArrows();
  LayoutColumns();
}

TfKundeValg::~TfKundeValg() { FCore->WindowGone = true; }

void TfKundeValg::Prepare(int mode, int16_t year, const std::string& yearDigit, const std::string& programTitle) {
  TBusyScope busy;
  const bool lokal = mode != 2;
  SetCaption(lokal ? "Kundeliste" : "A R K I V Kundeliste");
  HelpContext = lokal ? 52600 : 53211;
  OkBtn->setText(lokal ? "OK" : "&Luk");
  CancelBtn->setVisible(lokal);
  ColumnCount = lokal ? 7 : 5;
  const bool arkiv = !FCore->ArkivListFile.empty();
  miGotoLokal->setVisible(!lokal && arkiv);
  miHentTilLokal->setVisible(!lokal && arkiv);
  miFrigiv->setVisible(!lokal && arkiv);
  miArkiver->setVisible(lokal && arkiv);
  miGotoArkiv->setVisible(lokal && arkiv);
  Result = KundeValgAabn;
  FCore->Prepare(lokal ? TKundeValgMode::Lokal : TKundeValgMode::Arkiv, year, yearDigit, programTitle);
  LayoutColumns();
  FillGrid();
}

void TfKundeValg::GetResult(int& result, std::string& fileName) const {
  result = Result;
  fileName = FileName;
}

bool TfKundeValg::LoadList(bool) {
  const bool has = FCore->LoadList();
  FCore->Sort();
  FillGrid();
  return has;
}

bool TfKundeValg::Rebuild() { return FCore->Rebuild(); }

bool TfKundeValg::ShowBuiltList() {
  FCore->Sort();
  FillGrid();
  return FCore->HasKunder;
}

bool TfKundeValg::UpdateEntry(TPrvdKundeBlockObj& entry) { return FCore->UpdateEntry(entry); }

void TfKundeValg::LayoutColumns() {
  const int* widths = ColumnCount == 7 ? kLokalWidths : kArkivWidths;
  const char** headings = ColumnCount == 7 ? LokalHeadings : ArkivHeadings;
  Grid->setColumnCount(ColumnCount);
  int x = 1, total = 0;
  for (int c = 0; c < 8; ++c) {
    if (c >= ColumnCount) {
      Heading[c]->hide();
      continue;
    }
    // A date column is at least as wide as its longest date in the grid's font.
    const bool dato = ColumnCount == 7 ? (c == 4 || c == 6) : c == 4;
    const char* sample = ColumnCount == 7 ? "88-88-8888" : "88-88-8888 88:88";
    const int w = dato ? std::max(widths[c], Grid->fontMetrics().horizontalAdvance(sample) + 10) : widths[c];
    Grid->setColumnWidth(c, w);
    Heading[c]->setText(QString::fromUtf8(headings[c]));
    Heading[c]->setGeometry(x, 0, w + 1, kHeadingHeight);
    Heading[c]->show();
    x += w + 1;
    total += w + 1;
  }
  const int width = total + 25;
  const int gridHeight = kClientHeight - kHeadingHeight - kPanelHeight;
  Grid->setGeometry(0, kHeadingHeight, width, gridHeight);
  BottomPanel->setGeometry(0, kClientHeight - kPanelHeight, width, kPanelHeight);
  MenuBtn->move(width - 16 - MenuBtn->width(), 8);
  HelpBtn->move(MenuBtn->x() - 8 - HelpBtn->width(), 8);
  if (CancelBtn->isVisibleTo(this)) {
    CancelBtn->move(HelpBtn->x() - 8 - CancelBtn->width(), 8);
    OkBtn->move(CancelBtn->x() - 8 - OkBtn->width(), 8);
  } else {
    OkBtn->move(HelpBtn->x() - 8 - OkBtn->width(), 8);
  }
  labGenopbyg->setGeometry(8, 2, std::max(0, OkBtn->x() - 16), kPanelHeight - 4);
  labGenopbyg->setVisible(FCore->Mode == TKundeValgMode::Lokal);
  SetBounds(Left(), Top(), width, kClientHeight);
  setFixedSize(width, kClientHeight);
}

void TfKundeValg::ShowArrows() {
  QStyle* st = style();
  for (int i = 0; i < 8; ++i) Heading[i]->setIcon(QIcon());
  const int index = SortTag - 101;
  if (index >= 0 && index < 8)
    Heading[index]->setIcon(st->standardIcon(FCore->SortDesc ? QStyle::SP_ArrowUp : QStyle::SP_ArrowDown));
}

std::string TfKundeValg::CellText(const TPrvdKundeBlockObj& e, int column) const {
  const int* fields = ColumnCount == 7 ? kLokalFields : kArkivFields;
  if (column <= 0 || column >= ColumnCount) return {};
  switch (fields[column]) {
    case 0: return e.GetKundeId();
    case 2: return e.GetNavn();
    case 3: return e.GetOprOpr();
    case 4: return DateNumToStr(e.OprDato, "-", true);
    case 5: return e.GetRetOpr();
    case 6: return DateNumToStr(e.RetDato, "-", true);
    case 7: return e.GetOptOpr();
    case 8: {
      // The date as the local list writes its dates.
      std::string d = OptDatoDateText(e.OptDato);
      std::replace(d.begin(), d.end(), '/', '-');
      return d.empty() ? d : d + " " + OptDatoTimeText(e.OptDato);
    }
    default: return {};
  }
}

void TfKundeValg::PrintList(TPrtPrinter& printer) {
  TBusyScope travl;
  const std::unique_ptr<TPrnTextFile> fil = AssignTQPrn(printer);
  fil->Rewrite();
  TPrtFont& font = printer.GetCanvas().Font;
  font.Name = "Courier New";
  font.SetSize(14);
  font.Style = TPrtFont::fsBold;
  fil->WriteLn("Udskrift af kundeliste fra " + FCore->ProgramTitle + ". " + DateTimeToStr(Now()));
  fil->WriteLn();
  font.SetSize(12);
  font.Style = 0;
  constexpr int cBredder[] = {13, 32, 11, 10};
  const auto linje = [&](const std::string (&felter)[4]) {
    std::string l;
    for (int i = 0; i < 4; ++i) l += (i ? "  " : "") + (i < 3 ? Pad(felter[i], cBredder[i]) : felter[i]);
    fil->WriteLn(l);
  };
  linje({"Kundenummer", "Navn", "Oprettet af", "Rettet"});
  linje({CharStr('=', 13), CharStr('=', 32), CharStr('=', 11), CharStr('=', 10)});
  // The fourth column is headed "Rettet": it holds the date the customer was last changed.
  for (int r = 0; r < FCore->List->GetCount(); ++r) {
    const TPrvdKundeBlockObj& e = *FCore->List->GetEntry(r);
    linje({e.GetKundeId(), e.GetNavn(), e.GetOprOpr(), Pad(DateNumToStr(e.RetDato, ".", true), 10)});
  }
  fil->Close();
}

void TfKundeValg::PrintListOnPrinter() {
  TTQPrinter& printer = TQPrinter();
  // The print dialog comes as for every print, offering the list's own file, not the last print's.
  if (!ShowJobPrintDialog(printer, "Kundeliste", RunPrintDialog)) return;
  printer.Title = "Kundeliste";
  TPdfFilBesked besked(printer);
  try {
    PrintList(printer);
    besked.Tell();
  } catch (const EPrinter& e) {
    // An unfinished job leaves no file behind; the list stays open for another try.
    if (printer.Printing()) printer.AbortDoc();
    ShowError(std::string("Kundelisten kunne ikke udskrives.\n") + e.what());
  }
}

void TfKundeValg::FillGrid() {
  FCore->Sort();
  const int n = FCore->List->GetCount();
  Grid->setUpdatesEnabled(false);
  Grid->clearContents();
  Grid->setRowCount(n);
  for (int r = 0; r < n; ++r) {
    const TPrvdKundeBlockObj& e = *FCore->List->GetEntry(r);
    Grid->setItem(r, 0, new QTableWidgetItem(QString()));
    for (int c = 1; c < ColumnCount; ++c) Grid->setItem(r, c, new QTableWidgetItem(QString::fromStdString(CellText(e, c))));
  }
  Grid->setUpdatesEnabled(true);
  if (n > 0) SetCurrentRow(0);
}

int TfKundeValg::CurrentRow() const { return Grid->currentRow(); }

void TfKundeValg::SetCurrentRow(int row) {
  if (row < 0 || row >= Grid->rowCount()) return;
  Grid->setCurrentCell(row, 1);
  Grid->scrollToItem(Grid->item(row, 1));
}

void TfKundeValg::VaelgKunde(const std::string& fileName) {
  const std::string id = UpperStr(CopyBefore(fileName, "."));
  if (id.empty()) return;
  for (int r = 0; r < Grid->rowCount() && r < FCore->List->GetCount(); ++r)
    if (UpperStr(FCore->List->GetEntry(r)->GetKundeId()) == id) {
      SetCurrentRow(r);
      return;
    }
}

void TfKundeValg::ToggleMark(int row) {
  QTableWidgetItem* it = Grid->item(row, 0);
  if (!it) return;
  it->setText(it->text() == "X" ? QString() : QString("X"));
}

void TfKundeValg::ClearMarks() {
  for (int r = 0; r < Grid->rowCount(); ++r)
    if (QTableWidgetItem* it = Grid->item(r, 0)) it->setText(QString());
}

std::vector<std::string> TfKundeValg::MarkedOrCurrent() const {
  std::vector<std::string> ids;
  for (int r = 0; r < Grid->rowCount() && r < FCore->List->GetCount(); ++r)
    if (Grid->item(r, 0) && Grid->item(r, 0)->text() == "X") ids.push_back(FCore->List->GetEntry(r)->GetKundeId());
  if (ids.empty()) {
    const int r = CurrentRow();
    if (r >= 0 && r < FCore->List->GetCount()) ids.push_back(FCore->List->GetEntry(r)->GetKundeId());
  }
  return ids;
}

void TfKundeValg::HeadingClick(int tag) {
  const int column = tag - 101;
  if (column <= 0 || column >= ColumnCount) return;
  const int* fields = ColumnCount == 7 ? kLokalFields : kArkivFields;
  const auto field = static_cast<uint8_t>(fields[column]);
  if (field == FCore->SortField) FCore->SortDesc = !FCore->SortDesc;
  else FCore->SortDesc = false;
  FCore->SortField = field;
  SortTag = tag;
  ShowArrows();
  FillGrid();
}

void TfKundeValg::Search() {
  auto* dlg =
      CreateForm<TfSeek>(this, *FCore, [this] { return CurrentRow(); }, [this](int row) { SetCurrentRow(row); });
  RunHeapDialog(dlg, [](TfSeek&, TModalResult) {});
}

void TfKundeValg::RunCommand(void (TKundeValg::*command)(const std::vector<std::string>&)) {
  // The list outlives this window while the command runs: a question of it may see the window
  // freed (the program's end), and the list then stops at its next step.
  const std::shared_ptr<TKundeValg> core = FCore;
  const QPointer<TfKundeValg> self(this);
  ((*core).*command)(MarkedOrCurrent());
  if (self) FillGrid();
}

void TfKundeValg::DeleteKunder() { RunCommand(&TKundeValg::Delete); }

void TfKundeValg::ArchiveKunder() { RunCommand(&TKundeValg::Archive); }

void TfKundeValg::FetchKunder() { RunCommand(&TKundeValg::Fetch); }

void TfKundeValg::ReleaseKunder() { RunCommand(&TKundeValg::Release); }

void TfKundeValg::Refresh() { LoadList(true); }

void TfKundeValg::RebuildAndShow() {
  if (FCore->Rebuild()) LoadList(true);
  else ShowBuiltList();
}

void TfKundeValg::OpenCurrent() {
  const int r = CurrentRow();
  FileName.clear();
  if (r >= 0 && r < FCore->List->GetCount()) FileName = FCore->ChooseFile(FCore->List->GetEntry(r)->GetKundeId());
  if (FileName.empty()) {
    SetModalResult(TModalResult::mrNone);
    return;
  }
  Result = KundeValgAabn;
  SetModalResult(TModalResult::mrOk);
}

void TfKundeValg::OkClick() {
  if (FCore->Mode == TKundeValgMode::Arkiv) {
    Result = KundeValgAnnulleret;
    return;
  }
  OpenCurrent();
}

void TfKundeValg::FormKeyDown(int& key, Qt::KeyboardModifiers mods) {
  if (key == Qt::Key_F10 && (mods & Qt::AltModifier)) {
    PopupMenu->popup(mapToGlobal(QPoint(20, 20)));
    key = 0;
  }
}

void TfKundeValg::FormKeyPress(QChar& key) {
  if (!key.isPrint() || key.isSpace()) return;
  const int row = FCore->FirstLetter(QString(key).toStdString(), CurrentRow());
  SetCurrentRow(row);
}

void TfKundeValg::FormClose(TCloseAction& action) {
  TfOIBaseDialog::FormClose(action);
  bool warned = true, ok = true;
  try {
    WriteBoolSetting(true, 0, "", 1, "Kundeliste", "SortDesc", true, "", "", "", FCore->SortDesc, warned, ok);
    WriteIntSetting(true, 0, "", 1, "Kundeliste", "SortKey", true, "", "", "",
                    TKundeValg::TagOfSortField(FCore->SortField), warned, ok);
  } catch (const std::exception&) {
    // The sort is a convenience; a registry that cannot be written loses only that.
  }
}
