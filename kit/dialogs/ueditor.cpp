// The support editor.
#include "kit/dialogs/ueditor.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <cctype>
#include <fstream>
#include <sstream>

#include "base/cp1252.h"
#include "base/prompt.h"
#include "base/sysregi.h"
#include "kit/dialogs/tqdlgs.h"
#include "kit/widgets/modaldialog.h"
#include "base/sysmulti.h"
#include "platform/atomicfile.h"
#include "platform/findfile.h"
#include "platform/folders.h"

namespace {

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// CRLF on disk, line feeds in the memo.
std::string ToMemo(const std::string& bytes) {
  std::string text = Cp1252ToUtf8(bytes), out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
  return out;
}

std::string ToFile(const std::string& memo) {
  std::string out;
  out.reserve(memo.size() + memo.size() / 16);
  for (char c : memo) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return Utf8ToCp1252(out);
}

}  // namespace

TfEditor::TfEditor(QWidget* owner, bool warn) : TfOIBaseDialog(owner) {
  SetName("fEditor");
  SetCaption("Support editor");
  auto button = [this](const char* caption, int x) {
    auto* b = new QPushButton(QString::fromUtf8(caption), this);
    b->setGeometry(x, 8, 80, 25);
    return b;
  };
  btnHent = button("&Hent...", 8);
  btnGem = button("&Gem...", 92);
  btnPrint = button("&Print...", 176);
  btnLuk = button("&Luk", 260);
  lblFil = new QLabel(this);
  lblFil->setGeometry(8, 38, 560, 18);
  Memo = new QPlainTextEdit(this);
  Memo->setGeometry(8, 58, 600, 380);
  Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo->setFont(QFont("Liberation Mono", 10));
  connect(btnHent, &QPushButton::clicked, this, [this] { HentClick(); });
  connect(btnGem, &QPushButton::clicked, this, [this] { SaveFile(); });
  connect(btnPrint, &QPushButton::clicked, this, [this] { PrintClick(); });
  connect(btnLuk, &QPushButton::clicked, this, [this] { close(); });
  SetBounds(0, 0, 616, 446);
  if (warn)
    ShowWarning("Denne editor er lavet til brug for Zazereru Dudidazedu's\r\nsupportmedarbejdere. Al brug af "
                "editoren på egen hånd\r\ner derfor på eget ansvar!!!");
}

bool TfEditor::Modified() const { return Memo->document()->isModified(); }

// Every file is read as Windows-1252, the .INI files and the others alike: a DOS code page's
// conversion to it belonged to files written under DOS, and what this editor is for here (the
// program's settings, logs and fault reports) is written in Windows-1252 by the program itself,
// which such a conversion would garble (æ, ø, å). A save writes the bytes back as they were read.
bool TfEditor::LoadFile(const std::string& fileName) {
  const std::string name = FindFileNoCase(fileName);
  std::string bytes, refusal;
  if (ReadTextFile(name, bytes, &refusal) != 0) {
    Memo->clear();
    Memo->document()->setModified(false);
    ShowError(!refusal.empty() ? refusal : "Kan ikke hente " + fileName + ".");
    return false;
  }
  Memo->setPlainText(QString::fromStdString(ToMemo(bytes)));
  Memo->document()->setModified(false);
  lblFil->setText(QString::fromStdString(Upper(name)));
  SaveName = name;
  return true;
}

bool TfEditor::SaveFile() {
  if (SaveName.empty() || !AtomicWriteFile(SaveName, ToFile(Memo->toPlainText().toStdString()))) {
    ShowError("Kan ikke gemme " + SaveName + ".");
    return false;
  }
  Memo->document()->setModified(false);
  return true;
}

void TfEditor::HentClick() {
  const std::string f = AskFileName(this, "Hent fil", GetWinDir(),
                                    "Tekstfiler(*.ini, *.sys, *.bat, *.rip, *.log) (*.INI *.SYS *.BAT *.RIP *.LOG "
                                    "*.ini *.sys *.bat *.rip *.log)",
                                    false);
  if (!f.empty()) LoadFile(f);
}

bool TfEditor::PrintTo(QPrinter& printer) {
  TBusyScope travl;
  btnPrint->setEnabled(false);
  QPainter p;
  const bool ok = p.begin(&printer);
  if (ok) {
    const QFont font("Liberation Mono", 10);
    p.setFont(font);
    const QFontMetrics fm(font, &printer);
    const int h = fm.lineSpacing();
    const int bottom = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    int y = fm.ascent();
    const QString text = Memo->toPlainText();
    if (!text.isEmpty())
      for (const QString& line : text.split('\n')) {
        if (y + fm.descent() > bottom) {
          printer.newPage();
          y = fm.ascent();
        }
        p.drawText(0, y, line);
        y += h;
      }
    p.end();
  }
  btnPrint->setEnabled(true);
  return ok;
}

void TfEditor::PrintClick() {
  TQtPrinterList printers;
  TPrinterDlg dlg(printers);
  if (!dlg.Execute()) return;
  QPrinter printer;
  printers.GetDeviceSettings(printer);
  PrintTo(printer);
}

void TfEditor::FormCloseQuery(bool& canClose) {
  TfOIBaseDialog::FormCloseQuery(canClose);
  if (!canClose || !Modified()) return;
  const TModalResult r = Prompt().Ask("Filen er ændret. Ønsker du at gemme?", TMsgKind::Warning,
                                      TMsgButtons::YesNoCancel, TModalResult::mrYes);
  if (r == TModalResult::mrCancel || r == TModalResult::mrNone) canClose = false;
  else if (r == TModalResult::mrYes) canClose = SaveFile();
}
