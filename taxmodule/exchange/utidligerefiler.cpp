// The earlier years' customer files.
#include "taxmodule/exchange/utidligerefiler.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "base/numdate.h"
#include "base/prompt.h"
#include "data/prvdlbnr.h"
#include "data/stamdata.h"
#include "platform/findfile.h"
#include "platform/folders.h"
#include "taxmodule/customers/zedipreview.h"

namespace {

std::string Extension(const std::string& fileName) {
  const std::string name = std::filesystem::path(fileName).filename().string();
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

}  // namespace

std::string TKVTidligereFiler::DefaultFileName(const std::string& fileName, int year) {
  const std::string ext = Extension(fileName);
  if (ext.empty()) return {};
  const std::string stem = fileName.substr(0, fileName.size() - ext.size());
  // The whole serial number after the "D": a two-digit serial's last digit names another file.
  const std::size_t d = ext.find_first_of("Dd");
  const std::string serial = d == std::string::npos ? ext.substr(ext.size() - 1) : ext.substr(d + 1);
  const std::string candidate = stem + std::to_string(year % 10) + "D" + serial;
  const std::string found = FindFileNoCase(candidate);
  return PlatformFileExists(found) ? found : std::string();
}

bool IsKundeFilForAar(const std::string& fileName, int year, uint16_t (*dato)(const TStamdataRec&)) {
  const std::string name = FindFileNoCase(fileName);
  if (!PlatformFileExists(name)) return false;
  const std::string ext = Extension(name);
  // The year digit follows the dot.
  if (ext.size() < 2 || ext[0] != static_cast<char>('0' + year % 10)) return false;
  std::unique_ptr<TPrvdStamdataObj> stam;
  try {
    stam = LoadStamdataFromFile(name);
  } catch (const std::exception&) {
    return false;
  }
  if (!stam) return false;
  const uint16_t start = dato(stam->Rec);
  if (start == 0 || start == NoDateNum) return true;
  uint16_t d = 0, m = 0, y = 0;
  DecodeDateNum(start, d, m, y);
  const int digit = ext[0] - '0';
  int aar = y;
  if (digit < aar % 10) ++aar;
  return (aar / 10) * 10 + digit == year;
}

bool TKVTidligereFiler::CheckFile(const std::string& fileName, int year) {
  return IsKundeFilForAar(fileName, year, [](const TStamdataRec& r) { return static_cast<uint16_t>(r.RegnskPerFra); });
}

bool TKVTidligereFiler::Execute(const std::string& fileName, int incomeYear) {
  if (!PlatformFileExists(fileName)) return false;
  std::unique_ptr<TPrvdOverfoerselObj> blok = LoadOverfoerselOrNew(fileName);
  TfTidligereFiler dlg(*this, incomeYear);
  const std::string sidste = blok->SidsteAar->GetValue(), forrige = blok->ForrigeAar->GetValue();
  dlg.edSidsteAar->setText(QString::fromStdString(sidste.empty() ? DefaultFileName(fileName, incomeYear - 1) : sidste));
  dlg.edForrigeAar->setText(
      QString::fromStdString(forrige.empty() ? DefaultFileName(fileName, incomeYear - 2) : forrige));
  dlg.CheckEntries();
  if (dlg.ShowModal() != TModalResult::mrOk) return false;
  blok->SidsteAar->SetValue(dlg.edSidsteAar->text().toStdString());
  blok->ForrigeAar->SetValue(dlg.edForrigeAar->text().toStdString());
  if (!SaveOverfoerselToFile(fileName, *blok)) {
    ShowError("Placeringen af tidligere års filer kunne ikke gemmes i " + fileName + ".");
    return false;
  }
  return true;
}

std::string TTidligereFiler::Gennemse(int year, const std::string& start) {
  TZediOpenPreviewDialog dlg;
  dlg.InitialDir = DataFolder;
  dlg.FileName = start;
  dlg.SetAarNr(static_cast<uint8_t>(2 - (2009 - year)));
  dlg.SetFilterMode(static_cast<uint8_t>(1u << (2 - (2009 - year))));
  return dlg.Execute() ? dlg.FileName : std::string();
}

TfTidligereFiler::TfTidligereFiler(TKVTidligereFiler& filer, int incomeYear, QWidget* owner)
    : TfOIBaseDialog(owner), Filer(filer), IncomeYear(incomeYear) {
  SetName("fTidligereFiler");
  SetCaption("Tidligere års kundefiler");
  SetBorderStyle(TBorderStyle::bsDialog);
  auto row = [this](int y, int year, QLabel*& label, QLineEdit*& edit, QPushButton*& browse) {
    label = new QLabel(QString::number(year), this);
    label->setGeometry(12, y + 4, 40, 18);
    edit = new QLineEdit(this);
    edit->setGeometry(56, y, 330, 24);
    browse = new QPushButton(QString::fromUtf8("Gennemse..."), this);
    browse->setGeometry(392, y, 90, 24);
    connect(edit, &QLineEdit::textChanged, this, [this] { CheckEntries(); });
    connect(browse, &QPushButton::clicked, this, [this, year, edit] {
      const std::string chosen = Filer.Gennemse(year, edit->text().toStdString());
      if (!chosen.empty()) edit->setText(QString::fromStdString(chosen));
    });
  };
  row(12, incomeYear - 1, lblSidsteAar, edSidsteAar, btnSidsteAar);
  row(44, incomeYear - 2, lblForrigeAar, edForrigeAar, btnForrigeAar);
  btnOK = new QPushButton("OK", this);
  btnOK->setGeometry(310, 84, 80, 25);
  btnOK->setDefault(true);
  btnCancel = new QPushButton("Annuller", this);
  btnCancel->setGeometry(400, 84, 80, 25);
  connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrOk); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrCancel); });
  SetBounds(0, 0, 494, 120);
}

void TfTidligereFiler::CheckEntries() {
  auto ok = [this](QLineEdit* e, int year) {
    const std::string t = e->text().toStdString();
    return t.empty() || Filer.CheckFile(t, year);
  };
  btnOK->setEnabled(ok(edSidsteAar, IncomeYear - 1) && ok(edForrigeAar, IncomeYear - 2));
}
