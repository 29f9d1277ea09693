// The earlier years' customer files.
#include "taxmodule/exchange/utidligerefiler.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <vector>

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
  const std::filesystem::path path(fileName);
  const std::string stem = path.filename().string().substr(0, path.filename().string().size() - ext.size());
  // The whole serial number after the "D": a two-digit serial's last digit names another file.
  const std::size_t d = ext.find_first_of("Dd");
  const std::string serial = d == std::string::npos ? ext.substr(ext.size() - 1) : ext.substr(d + 1);
  const std::string name = stem + std::to_string(year % 10) + "D" + serial;
  // Beside the file, or in the year's folder beside the file's own year folder ("2008" beside
  // "2009"), as the data folders keep them.
  std::vector<std::filesystem::path> folders{path.parent_path()};
  const std::string own = path.parent_path().filename().string();
  if (own.size() == 4 && std::all_of(own.begin(), own.end(), [](char c) { return c >= '0' && c <= '9'; }))
    folders.push_back(path.parent_path().parent_path() / std::to_string(year));
  for (const std::filesystem::path& folder : folders) {
    const std::string found = FindFileNoCase((folder / name).string());
    if (PlatformFileExists(found)) return found;
  }
  return {};
}

namespace {

// Why FileName is not a customer file of Year; empty when it is.
std::string AarsFilFejl(const std::string& fileName, int year, uint16_t (*dato)(const TStamdataRec&)) {
  const std::string aar = std::to_string(year);
  if (std::filesystem::is_directory(fileName))
    return aar + ": Angiv kundefilens fulde navn, ikke kun mappen.";
  const std::string name = FindFileNoCase(fileName);
  if (!PlatformFileExists(name)) return aar + ": Filen findes ikke.";
  const std::string ext = Extension(name);
  // The year digit follows the dot.
  if (ext.size() < 2 || ext[0] != static_cast<char>('0' + year % 10))
    return aar + ": Filen er ikke en kundefil fra " + aar + " (filtypen skal begynde med " +
           std::to_string(year % 10) + ", f.eks. ." + std::to_string(year % 10) + "D1).";
  std::unique_ptr<TPrvdStamdataObj> stam;
  try {
    stam = LoadStamdataFromFile(name);
  } catch (const std::exception&) {
    stam.reset();
  }
  if (!stam) return aar + ": Filens stamdata kan ikke læses.";
  const uint16_t start = dato(stam->Rec);
  if (start == 0 || start == NoDateNum) return {};
  uint16_t d = 0, m = 0, y = 0;
  DecodeDateNum(start, d, m, y);
  const int digit = ext[0] - '0';
  int fra = y;
  if (digit < fra % 10) ++fra;
  if ((fra / 10) * 10 + digit == year) return {};
  return aar + ": Filens indkomstår er ikke " + aar + ".";
}

uint16_t RegnskabsStart(const TStamdataRec& r) { return static_cast<uint16_t>(r.RegnskPerFra); }

}  // namespace

bool IsKundeFilForAar(const std::string& fileName, int year, uint16_t (*dato)(const TStamdataRec&)) {
  return AarsFilFejl(fileName, year, dato).empty();
}

std::string TKVTidligereFiler::CheckFileText(const std::string& fileName, int year) {
  return AarsFilFejl(fileName, year, RegnskabsStart);
}

bool TKVTidligereFiler::CheckFile(const std::string& fileName, int year) { return CheckFileText(fileName, year).empty(); }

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
  // What keeps OK disabled, under the entries.
  lblFejl = new QLabel(this);
  lblFejl->setObjectName("lblFejl");
  lblFejl->setWordWrap(true);
  lblFejl->setGeometry(12, 74, 470, 36);
  btnOK = new QPushButton("OK", this);
  btnOK->setGeometry(310, 116, 80, 25);
  btnOK->setDefault(true);
  btnCancel = new QPushButton("Annuller", this);
  btnCancel->setGeometry(400, 116, 80, 25);
  connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrOk); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrCancel); });
  SetBounds(0, 0, 494, 152);
}

void TfTidligereFiler::CheckEntries() {
  std::string fejl;
  for (const auto& [e, year] : {std::pair{edSidsteAar, IncomeYear - 1}, std::pair{edForrigeAar, IncomeYear - 2}}) {
    const std::string t = e->text().toStdString();
    const std::string f = t.empty() ? std::string() : Filer.CheckFileText(t, year);
    if (!f.empty()) fejl += (fejl.empty() ? "" : "\n") + f;
  }
  lblFejl->setText(QString::fromStdString(fejl));
  btnOK->setEnabled(fejl.empty());
}
