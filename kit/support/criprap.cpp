#include "kit/support/criprap.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/exhook.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/sysregi.h"
#include "kit/dialogs/tqdlgs.h"
#include "kit/widgets/application.h"
#include "kit/windows/ctqbtn.h"
#include "platform/filetext.h"
#include "platform/folders.h"

namespace fs = std::filesystem;

std::string RipFileFor(bool lookLocal) {
  if (lookLocal) return FindFileNoCase(FaultFileIn(ProgramFolder()));
  const std::string user = RunValues().HelpBaseFolder;
  return FaultFileIn(user.empty() ? GetWinDir() : user);
}

std::string MapFileOfProgram() {
  const fs::path program(PlatformProgramFile());
  return FindFileNoCase((program.parent_path() / (program.stem().string() + ".MAP")).string());
}

std::function<bool(QPrinter&)> TfMA::PrintDialog = [](QPrinter& printer) {
  TQtPrinterList printers;
  TPrinterDlg dialog(printers);
  if (!dialog.Execute()) return false;
  printers.GetDeviceSettings(printer);
  return true;
};

bool PrintTextLines(QPrinter& printer, const std::vector<std::string>& lines) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  QFont font("Liberation Mono");
  font.setStyleHint(QFont::Monospace);
  font.setPointSize(12);
  painter.setFont(font);
  const QFontMetrics metrics(font, &printer);
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  const int height = std::max(1, page.height());
  int y = metrics.ascent();
  for (const std::string& line : lines) {
    if (y + metrics.descent() > height) {
      printer.newPage();
      y = metrics.ascent();
    }
    painter.drawText(0, y, QString::fromStdString(line));
    y += metrics.lineSpacing();
  }
  return painter.end();
}

TfMA::TfMA(QWidget* owner) : TfOIBaseDialog(owner) {
  SetName("fMA");
  SetCaption("Fejlrapport");
  SetBounds(0, 0, 640, 480);
  auto* layout = new QVBoxLayout(this);
  Viewer = new QPlainTextEdit(this);
  Viewer->setObjectName("Viewer");
  Viewer->setReadOnly(true);
  Viewer->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont mono("Liberation Mono");
  mono.setStyleHint(QFont::Monospace);
  Viewer->setFont(mono);
  layout->addWidget(Viewer, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  btnPrint = new TTQBtn(QString::fromUtf8("&Print..."), this);
  btnLuk = new TTQBtn(QString::fromUtf8("&Luk"), this);
  btnPrint->setEnabled(false);
  buttons->addWidget(btnPrint);
  buttons->addWidget(btnLuk);
  layout->addLayout(buttons);
  Timer = new QTimer(this);
  Timer->setSingleShot(true);
  Timer->setInterval(0);
  connect(Timer, &QTimer::timeout, this, [this] { ProcessReport(); });
  connect(btnLuk, &QPushButton::clicked, this, [this] { LukClick(); });
  connect(btnPrint, &QPushButton::clicked, this, [this] { PrintClick(); });
  resize(640, 480);
}

bool TfMA::PrepareFiles() {
  RipFileName = RipFileFor(LookLocal);
  if (!PlatformFileExists(RipFileName)) {
    ShowInfo("Der eksisterer ikke en fejlrapport til programmet");
    return false;
  }
  MapFileName = MapFileOfProgram();
  if (!PlatformFileExists(MapFileName)) {
    ShowInfo("Filen " + MapFileName + " er ikke fundet.");
    return false;
  }
  DocFileName = fs::path(RipFileName).replace_extension(".DOC").string();
  // The DOC file starts empty; it is written when the report has been read.
  std::ofstream(DocFileName, std::ios::binary | std::ios::trunc);
  Timer->start();
  return true;
}

void TfMA::ProcessReport() {
  TBusyScope busy;
  btnLuk->setEnabled(false);
  try {
    SetCaption("Parsing RIP file " + RipFileName);
    {
      std::ifstream rip(RipFileName, std::ios::binary);
      Tables.ParseRipFile(rip);
    }
    SetCaption("Parsing MAP file " + MapFileName);
    {
      std::ifstream map(MapFileName, std::ios::binary);
      if (Tables.ParseMapFile(map)) Tables.NameAddresses();
    }
    SetCaption("Creating DOC file " + DocFileName);
    {
      std::ifstream rip(RipFileName, std::ios::binary);
      std::ofstream doc(DocFileName, std::ios::binary | std::ios::trunc);
      Tables.WriteDocFile(rip, doc);
    }
  } catch (const std::exception& e) {
    Application().HandleException(e);
  }
  SetCaption("Browsing DOC file " + DocFileName);
  const std::string s = PlatformReadFile(DocFileName);
  std::string plain;
  plain.reserve(s.size());
  for (char c : s)
    if (c != '\r') plain += c;
  Viewer->setPlainText(QString::fromUtf8(plain.data(), static_cast<int>(plain.size())));
  Viewer->moveCursor(QTextCursor::End);
  Viewer->verticalScrollBar()->setValue(Viewer->verticalScrollBar()->maximum());
  btnPrint->setEnabled(true);
  btnLuk->setEnabled(true);
}

std::vector<std::string> TfMA::Lines() const {
  std::vector<std::string> lines;
  const QStringList l = Viewer->toPlainText().split('\n');
  for (const QString& s : l) lines.push_back(s.toStdString());
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

void TfMA::LukClick() {
  DeleteDoc = false;
  if (!DocFileName.empty() && PlatformFileExists(DocFileName))
    DeleteDoc = AskYesNo("Slet " + DocFileName + "?");
  SetModalResult(TModalResult::mrOk);
}

void TfMA::PrintClick() {
  QPrinter printer(QPrinter::HighResolution);
  if (!PrintDialog || !PrintDialog(printer)) return;
  TBusyScope busy;
  btnPrint->setEnabled(false);
  struct TEnable {
    TTQBtn* Btn;
    ~TEnable() { Btn->setEnabled(true); }
  } enable{btnPrint};
  if (!PrintTextLines(printer, Lines())) ShowError("Udskriften kan ikke startes.");
}

void TfMA::FormClose(TCloseAction& action) {
  TfOIBaseDialog::FormClose(action);
  Viewer->clear();
  if (!DeleteDoc) return;
  std::error_code ec;
  if (!fs::remove(DocFileName, ec) || ec) ShowError("Error deleteing DOC-file...");
}

TRipRap::TRipRap(QObject* owner) : TOIBaseComponent(owner) {}

bool TRipRap::Execute() {
  TfMA* form = CreateForm<TfMA>(nullptr);
  FForm = form;
  struct TFree {
    TRipRap* Self;
    TfMA* Form;
    ~TFree() {
      Self->FForm = nullptr;
      delete Form;
    }
  } release{this, form};
  form->LookLocal = LookLocal;
  if (!form->PrepareFiles()) return false;
  if (OnShowForm) OnShowForm(*form);
  const TModalResult result = form->ShowModal();
  TrimRipFile(form->RipFileName, MaxSize);
  return result == TModalResult::mrOk;
}
