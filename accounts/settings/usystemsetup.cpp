// The system setup dialog.
#include "accounts/settings/usystemsetup.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <charconv>
#include <filesystem>
#include <memory>

#include "accounts/core/statements/prhoved.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/settings/prsettings.h"
#include "accounts/core/texts/prtekstbehandling.h"
#include "kit/widgets/modaldialog.h"
#include "platform/officeprogram.h"
#include "accounts/settings/principvalg.h"
#include "accounts/shell/sdimain.h"
#include "accounts/vinduer.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "kit/windows/ctqbtn.h"
#include "platform/folders.h"

namespace {

constexpr const char* cWordpad = "Wordpad";
constexpr const char* cWord = "Microsoft Word";

template <class T>
T& Setting(TPRKundeSession& s, const char* name) {
  TSetting* setting = s.Settings.FindSetting(name);
  if (!setting) throw Exception(std::string("Indstillingen ") + name + " findes ikke");
  return SettingAs<T>(*setting);
}

// A whole number as the text holds it, blanks around allowed.
bool TextToInt(const QString& text, int& value) {
  const std::string t = text.trimmed().toStdString();
  const char* first = t.data();
  if (!t.empty() && t[0] == '+') ++first;
  const auto [end, ec] = std::from_chars(first, t.data() + t.size(), value);
  return !t.empty() && ec == std::errc() && end == t.data() + t.size();
}

std::string FileNamePart(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

TfSystemSetup::TfSystemSetup(QWidget* owner, TPRKundeSession& session) : TfTQDlg(owner), Session(session) {
  SetName("fSystemSetup");
  SetCaption("Systemopsætning");
  PrintDefFolder = FindFileNoCase(ProgramFolder() + "/PrintDef");
  auto* body = new QWidget(this);
  auto* columns = new QGridLayout(body);
  QGridLayout* grid = nullptr;

  gbVindue = NewGroup(" Vindueshåndtering ", grid, body);
  auto check = [&](const char* name, const char* caption) {
    auto* c = new QCheckBox(QString::fromUtf8(caption), gbVindue);
    c->setObjectName(name);
    grid->addWidget(c, grid->rowCount(), 0);
    return c;
  };
  ChkAlwaysMax = check("ChkAlwaysMax", "Vinduer starter maksimeret");
  chkLastYear = check("chkLastYear", "Vis kolonner med sidste års tal");
  chkSENr = check("chkSENr", "Vis kolonner med ID-numre");
  chkBilagNr = check("chkBilagNr", "Vis kolonner med bilags-nummer");
  chkNote = check("chkNote", "Vis kolonner med note");
  chkAutoEnter = check("chkAutoEnter", "Feltskift efter Enter  ");
  chkVisHint = check("chkVisHint", "Vis indtastningstips");
  columns->addWidget(gbVindue, 0, 0);

  gbTekstbehandling = NewGroup(" Vælg tekstbehandlingsprogram ", grid, body);
  lbWordProcessor = new QListWidget(gbTekstbehandling);
  lbWordProcessor->setObjectName("lbWordProcessor");
  lbWordProcessor->setFixedHeight(48);
  grid->addWidget(lbWordProcessor, 0, 0);
  columns->addWidget(gbTekstbehandling, 1, 0);

  gbUdskrift = NewGroup("Vælg udskriftstandard", grid, body);
  auto standard = [&](const char* label, const char* name, const char* btnName, QPushButton*& btn) {
    const int r = grid->rowCount();
    grid->addWidget(new QLabel(QString::fromUtf8(label), gbUdskrift), r, 0);
    auto* e = new QLineEdit(gbUdskrift);
    e->setObjectName(name);
    grid->addWidget(e, r, 1);
    btn = new QPushButton("Hent standard", gbUdskrift);
    btn->setObjectName(btnName);
    grid->addWidget(btn, r, 2);
    return e;
  };
  DefaultIndName = standard("Indkomstopgørelse", "DefaultIndName", "IndBtn", IndBtn);
  DefaultForName = standard("Formueopgørelse", "DefaultForName", "ForBtn", ForBtn);
  DefaultKapName = standard("Kapitalforklaring", "DefaultKapName", "KapBtn", KapBtn);
  columns->addWidget(gbUdskrift, 0, 1);

  gbBaggrund = NewGroup(" Baggrundsfarve - sidste års tal ", grid, body);
  ColorTrackBar = new QSlider(Qt::Horizontal, gbBaggrund);
  ColorTrackBar->setObjectName("ColorTrackBar");
  ColorTrackBar->setRange(0, 10);
  ColorTrackBar->setTickPosition(QSlider::TicksBelow);
  pnlColor = new QFrame(gbBaggrund);
  pnlColor->setObjectName("pnlColor");
  pnlColor->setFrameShape(QFrame::Box);
  pnlColor->setFixedSize(60, 24);
  pnlColor->setAutoFillBackground(true);
  grid->addWidget(ColorTrackBar, 0, 0);
  grid->addWidget(pnlColor, 0, 1);
  columns->addWidget(gbBaggrund, 1, 1);

  gbSpecifikation = NewGroup("Specifikationer", grid, body);
  grid->addWidget(new QLabel(QString::fromUtf8("Decimaler på kurs i værdipapirspecifikation"), gbSpecifikation), 0, 0);
  KursDecimal = new QLineEdit(gbSpecifikation);
  KursDecimal->setObjectName("KursDecimal");
  KursDecimal->setFixedWidth(40);
  KursDecimal->installEventFilter(this);
  grid->addWidget(KursDecimal, 0, 1);
  columns->addWidget(gbSpecifikation, 2, 1);

  // The values as stored.
  const std::pair<QCheckBox*, const char*> checks[] = {
      {ChkAlwaysMax, "AlwaysMax"},      {chkLastYear, "VisLastYearColumns"}, {chkSENr, "VisIDColumns"},
      {chkBilagNr, "VisBilagColumns"}, {chkNote, "VisNoteColumns"},         {chkAutoEnter, "AutoEnter"},
      {chkVisHint, "VisHint"}};
  for (const auto& [box, name] : checks) box->setChecked(Setting<TBooleanSetting>(Session, name).GetValue());
  DefaultIndName->setText(QString::fromStdString(FileNamePart(Setting<TStringSetting>(Session, "DefaultIndName").GetValue())));
  DefaultForName->setText(QString::fromStdString(FileNamePart(Setting<TStringSetting>(Session, "DefaultForName").GetValue())));
  DefaultKapName->setText(QString::fromStdString(FileNamePart(Setting<TStringSetting>(Session, "DefaultKapName").GetValue())));
  // Each route is stored by its name and shown as what it does on this desktop: the "Wordpad"
  // route shows the statements in the program's own preview and edits the texts in the desktop's
  // RTF program, the "Microsoft Word" route takes both to the desktop's word processor.
  for (const auto& [route, kind] : {std::pair{cWordpad, TOfficeKind::RtfTekst}, std::pair{cWord, TOfficeKind::Tekstbehandling}}) {
    TOfficeProgram found;
    if (!PlatformFindOfficeProgram(kind, found)) continue;
    const std::string shown = kind == TOfficeKind::RtfTekst ? "Programmets egen visning (tekster i " + found.Name + ")"
                                                            : found.Name;
    auto* item = new QListWidgetItem(QString::fromStdString(shown), lbWordProcessor);
    item->setData(Qt::UserRole, QString::fromUtf8(route));
    item->setToolTip(QString::fromStdString(found.Name + " (" + found.Program + ")"));
  }
  const QString stored = QString::fromStdString(Setting<TStringSetting>(Session, "WordProcessor").GetValue());
  lbWordProcessor->setCurrentRow(-1);
  for (int i = 0; i < lbWordProcessor->count(); ++i)
    if (lbWordProcessor->item(i)->data(Qt::UserRole).toString() == stored) lbWordProcessor->setCurrentRow(i);
  ColorTrackBar->setValue(Setting<TIntegerSetting>(Session, "BaggrundExAar").GetValue());
  ColorTrackBarChange();
  KursDecimal->setText(QString::number(Setting<TIntegerSetting>(Session, "VPapirSpecDec").GetValue()));
  connect(KursDecimal, &QLineEdit::textChanged, this, [this] { DecimalUnchecked = true; });

  connect(ColorTrackBar, &QSlider::valueChanged, this, [this] { ColorTrackBarChange(); });
  connect(IndBtn, &QPushButton::clicked, this,
          [this] { HentStandard(DefaultIndName, "Hent udskriftstandard for indkomstopgørelse"); });
  connect(ForBtn, &QPushButton::clicked, this,
          [this] { HentStandard(DefaultForName, "Hent udskriftstandard for formueopgørelse"); });
  connect(KapBtn, &QPushButton::clicked, this,
          [this] { HentStandard(DefaultKapName, "Hent udskriftstandard for kapitalforklaring"); });
  // "Vis indtastningstips" shows its group's menu.
  PopupMenu1 = AttachWhatsThis(*this, "&Hvad er det?",
                               {gbVindue, gbTekstbehandling, gbUdskrift, gbBaggrund, gbSpecifikation, ChkAlwaysMax,
                                chkLastYear, chkSENr, chkBilagNr, chkNote, chkAutoEnter});
  disconnect(bnxOK, &QPushButton::clicked, nullptr, nullptr);
  connect(bnxOK, &QPushButton::clicked, this, [this] { TQOk1Click(); });
  FitToBody(*this, body);
}

void TfSystemSetup::FormShow() {
  TfTQDlg::FormShow();
  HelpContext = 4300;
  SetTag(gbVindue, 4305);
  SetTag(gbTekstbehandling, 4310);
  SetTag(gbUdskrift, 70300);
  SetTag(gbBaggrund, 4302);
  SetTag(gbSpecifikation, 4301);
}

bool TfSystemSetup::eventFilter(QObject* watched, QEvent* e) {
  if (watched == KursDecimal && e->type() == QEvent::FocusOut) KursDecimalExit();
  return TfTQDlg::eventFilter(watched, e);
}

void TfSystemSetup::ColorTrackBarChange() {
  const int32_t rgb = GreyShade(ColorTrackBar->value() * 10);
  QPalette p = pnlColor->palette();
  p.setColor(QPalette::Window, QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
  pnlColor->setPalette(p);
}

void TfSystemSetup::KursDecimalExit() {
  DecimalUnchecked = false;
  int n = 0;
  if (!TextToInt(KursDecimal->text(), n)) {
    KursDecimal->setText("4");
    n = 4;
    ShowWarning("Antal decimaler skal være mellem 0 og 4");
  }
  if (n >= 5) {
    KursDecimal->setText("4");
    ShowWarning("Antal decimaler kan ikke være højere end 4");
  } else if (n < 0) {
    KursDecimal->setText("0");
    ShowWarning("Antal decimaler kan ikke være mindre end 0");
  }
}

void TfSystemSetup::HentStandard(QLineEdit* edit, const std::string& title) {
  const std::string name = edit->text().toStdString();
  const std::string found = name.empty() ? std::string() : PrintDefFileName(name);
  const bool known = !found.empty() && PlatformFileExists(found);
  const std::string preset = known ? name : std::string();
  // The user's definitions and the shipped ones lie apart: the dialog opens where the named one is.
  const std::string folder = known ? JustPathname(found) : PrintDefFolder;
  std::string chosen;
  if (ChooseFile) {
    chosen = ChooseFile(title, folder, preset);
  } else {
    // On the heap: the set-up may be freed under it (the module's end), and the dialog with it.
    auto* dlg = new QFileDialog(this, QString::fromStdString(title), QString::fromStdString(folder),
                                QString::fromUtf8("KV:PR udskriftdefinitioner (*.PR);;Alle filer (*.*)"));
    dlg->setFileMode(QFileDialog::ExistingFile);
    dlg->setOption(QFileDialog::ReadOnly);
    dlg->setDefaultSuffix("PR");
    if (!preset.empty()) dlg->selectFile(QString::fromStdString(preset));
    chosen = RunFileDialog(dlg);
  }
  if (!chosen.empty()) edit->setText(QString::fromStdString(FileNamePart(chosen)));
}

void TfSystemSetup::TQOk1Click() {
  bnxOKClick();
  bnxOK->setFocus();
  if (DecimalUnchecked) KursDecimalExit();
  try {
    const std::pair<QCheckBox*, const char*> order[] = {
        {chkVisHint, "VisHint"},           {ChkAlwaysMax, "AlwaysMax"},     {chkAutoEnter, "AutoEnter"},
        {chkLastYear, "VisLastYearColumns"}, {chkSENr, "VisIDColumns"},     {chkBilagNr, "VisBilagColumns"},
        {chkNote, "VisNoteColumns"}};
    for (const auto& [box, name] : order) Setting<TBooleanSetting>(Session, name).SetValue(box->isChecked());
    int dec = 4;
    if (!TextToInt(KursDecimal->text(), dec)) dec = 4;
    Setting<TIntegerSetting>(Session, "VPapirSpecDec").SetValue(dec);
    const std::pair<QLineEdit*, const char*> names[] = {
        {DefaultIndName, "DefaultIndName"}, {DefaultForName, "DefaultForName"}, {DefaultKapName, "DefaultKapName"}};
    for (const auto& [edit, name] : names) {
      const std::string file = edit->text().toStdString();
      const bool found = !file.empty() && PlatformFileExists(PrintDefFileName(file));
      Setting<TStringSetting>(Session, name).SetValue(found ? FileNamePart(file) : std::string());
    }
    if (lbWordProcessor->count() > 0) {
      if (lbWordProcessor->currentRow() < 0) lbWordProcessor->setCurrentRow(0);
      Setting<TStringSetting>(Session, "WordProcessor")
          .SetValue(lbWordProcessor->currentItem()->data(Qt::UserRole).toString().toStdString());
    }
    Setting<TIntegerSetting>(Session, "BaggrundExAar").SetValue(ColorTrackBar->value());
  } catch (const std::exception& e) {
    Confirmed = false;
    ShowError(e.what());
    return;
  }
  if (IsModal()) SetModalResult(TModalResult::mrOk);
}

void ShowSystemSetup(TMainForm& form) {
  RunHeapDialog(CreateForm<TfSystemSetup>(&form, form.PR), [](TfSystemSetup&, TModalResult) {});
}

void RegisterSystemSetup() { PRVinduesFabrikker().Dialoger["miSystemSetup"] = ShowSystemSetup; }
