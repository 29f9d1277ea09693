// The tax module's open dialog with its preview.
#include "taxmodule/customers/zedipreview.h"

#include <QTextCursor>
#include <QTextEdit>

#include "base/cp1252.h"
#include "base/numdate.h"
#include "data/aarsblokke.h"
#include "data/prvdlbnr.h"
#include "data/stamdata.h"

namespace {

std::string CivilStatus(uint8_t code) {
  switch (code) {
    case 1: return "Gift";
    case 2: return "Ugift";
    case 3: return "Samlevende";
    default: throw ERangeError("Civilstand uden for 1..3: " + std::to_string(code));
  }
}

std::string BareName(const std::string& fileName) {
  const auto slash = fileName.rfind('/');
  std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
  const auto dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The properties a carry-over of a 2007 or 2008 file would take over, counted by that year's own
// reader: the years store their property records in sizes of their own (2008 1 251 bytes, 2009
// 1 647), and a later year's reader finds no list there.
template <int Aar>
int EjendommeAtOverfoere(const std::string& fileName) {
  glaar::TAarLaeser<Aar> laeser;
  const auto z = laeser.LoadZediKundeFromFile(fileName);
  return z && z->Ejendomme ? z->EjendomCount() : 0;
}

}  // namespace

std::vector<std::string> ZediPreviewLines(const std::string& fileName, const std::string& ext) {
  std::vector<std::string> lines;
  if (ext.size() != 3 || !IsDigit(ext[0]) || (ext[1] != 'D' && ext[1] != 'd') || !IsDigit(ext[2])) return lines;
  std::unique_ptr<TPrvdStamdataObj> stam;
  try {
    stam = LoadStamdataFromFile(fileName);
  } catch (const std::exception&) {
    return lines;
  }
  if (!stam) return lines;
  const TStamdataRec& r = stam->Rec;
  const uint16_t start = r.SkplStart[0];
  if (start == 0) return lines;
  uint16_t d, m, y;
  DecodeDateNum(start, d, m, y);
  int year = y;
  const int digit = ext[0] - '0';
  if (digit < year % 10) year += 1;
  const std::string yearText = std::to_string(year / 10) + ext[0];
  const std::string civil = CivilStatus(r.CivilSt);

  lines.push_back("KV:Zazi " + yearText + " kundefil");
  lines.push_back("");
  lines.push_back("Filnavn:\t" + BareName(fileName));
  lines.push_back(std::string("Løbenummer:\t") + ext[2]);
  try {
    if (auto k = LoadLbnrKommentarFromFile(fileName)) {
      const std::string text = k->Kommentar->GetValue();
      if (!text.empty()) {
        lines.push_back("Kommentar:");
        lines.push_back(text);
      }
    }
  } catch (const std::exception&) {
  }
  lines.push_back("");
  lines.push_back("Civilstand: " + civil);
  if (r.CivilSt == 2) {
    lines.push_back("");
    lines.push_back("Navn:\t" + Cp1252Truncate(r.Navn1.Get(), 86));
    lines.push_back("Cpr:\t" + CprToStr(r.CprNr1));
  } else {
    lines.push_back("");
    lines.push_back("Person 1");
    lines.push_back("Navn:\t" + r.Navn1.Get());
    lines.push_back("Cpr:\t" + CprToStr(r.CprNr1));
    lines.push_back("");
    lines.push_back("Person 2");
    lines.push_back("Navn:\t" + r.Navn2.Get());
    lines.push_back("Cpr:\t" + CprToStr(r.CprNr2));
  }
  if (ext[0] == '7' || ext[0] == '8') {
    try {
      const int n = ext[0] == '8' ? EjendommeAtOverfoere<2008>(fileName) : EjendommeAtOverfoere<2007>(fileName);
      if (n > 0) {
        lines.push_back("");
        lines.push_back("Overfører " + std::to_string(n) + (n == 1 ? " ejendom" : " ejendomme"));
      }
    } catch (const std::exception&) {
      // A tax block that cannot be read gives no count: the preview describes, the carry-over
      // itself tells what is wrong with the file.
    }
  }
  return lines;
}

TZediOpenPreviewDialog::TZediOpenPreviewDialog(QWidget* owner) : TKVOpenPreviewDialog(owner) {
  OnPreview = [this](TPBOpenPreviewDialog&, const std::string& ext) { Preview(ext); };
}

void TZediOpenPreviewDialog::Preview(const std::string& ext) {
  const std::vector<std::string> lines = ZediPreviewLines(PreviewFileName, ext);
  if (lines.empty()) return;
  QTextEdit* area = PreviewArea();
  QTextCursor cursor(area->document());
  cursor.movePosition(QTextCursor::End);
  QTextCharFormat format;
  format.setBackground(QColor(0, 255, 255));
  cursor.setCharFormat(format);
  QString text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0 || !area->document()->isEmpty()) text += '\n';
    text += QString::fromStdString(lines[i]);
  }
  cursor.insertText(text, format);
}
