#include "print/headerdlg.h"

#include <algorithm>
#include <cstring>

#include "base/cp1252.h"
#include "base/sysmulti.h"
#include "platform/atomicfile.h"

namespace {

void PutShort(std::string& out, size_t at, const std::string& text) {
  const std::string b = Utf8ToCp1252(text).substr(0, 80);
  out[at] = static_cast<char>(b.size());
  std::memcpy(&out[at + 1], b.data(), b.size());
}

std::string GetShort(const std::string& in, size_t at) {
  const size_t n = std::min<size_t>(static_cast<uint8_t>(in[at]), 80);
  return Cp1252ToUtf8(std::string_view(in).substr(at + 1, n));
}

// A file held by another counts as there; a missing folder as no file.
bool FileExists(const std::string& name) {
  TUntypedFile f(name);
  try {
    if (ResetShared(f, 1, 0, 0)) {
      f.Close();
      return true;
    }
  } catch (const std::exception&) {
    return false;
  }
  return FileResult != FileNotFound;
}

}  // namespace

THeaderDef DefaultHeaderDef() {
  THeaderDef d;
  auto& p = d.Pages[0];
  p[0].Text = "@Programnavn@";
  p[0].Attributes = haBold;
  p[2].Text = "Side @Side@ af @Siderialt@";
  p[3].Text = "@Firmanavn@";
  p[3].Attributes = haBold;
  p[5].Text = "Dato @Dato@";
  p[8].Text = "Kl. @Klokken@";
  d.Pages[1] = d.Pages[0];
  return d;
}

std::string EncodeHeaderDef(const THeaderDef& def) {
  std::string out(cHeaderDefSize, '\0');
  for (size_t p = 0; p < 2; ++p)
    for (size_t c = 0; c < 9; ++c) {
      const THeaderCell& cell = def.Pages[p][c];
      const size_t at = p * cHeaderPageSize + c * cHeaderCellSize;
      PutShort(out, at, cell.Text);
      PutShort(out, at + 81, cell.FontName);
      out[at + 162] = static_cast<char>(cell.FontSize);
      out[at + 163] = static_cast<char>(cell.Attributes);
    }
  return out;
}

THeaderDef DecodeHeaderDef(const std::string& bytes, const std::string& file) {
  if (bytes.size() != cHeaderDefSize)
    throw EHeaderDlg("Fejl ved læsning af " + file + " : " + std::to_string(cHeaderDefSize) + " bytes.");
  THeaderDef d;
  for (size_t p = 0; p < 2; ++p)
    for (size_t c = 0; c < 9; ++c) {
      THeaderCell& cell = d.Pages[p][c];
      const size_t at = p * cHeaderPageSize + c * cHeaderCellSize;
      cell.Text = GetShort(bytes, at);
      cell.FontName = GetShort(bytes, at + 81);
      cell.FontSize = static_cast<uint8_t>(bytes[at + 162]);
      cell.Attributes = static_cast<uint8_t>(bytes[at + 163]);
    }
  return d;
}

std::string HeaderAttributeText(uint8_t attributes) {
  std::string s;
  if (attributes & haBold) s += "Fed ";
  if (attributes & haUnderline) s += "Understreget ";
  if (attributes & haItalic) s += "Kursiv";
  return s.empty() ? "Normal" : s;
}

std::string HeaderAlignmentText(int32_t cell) {
  switch ((cell - 1) % 3) {
    case 0: return "Venstre justeret";
    case 1: return "Centreret";
    default: return "Højre justeret";
  }
}

std::string HeaderCodeText(const std::string& name) {
  std::string s = name;
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return Cp1252ToUtf8(Cp1252Truncate(Utf8ToCp1252("@" + s + "@"), 80));
}

void THeaderDlg::Load() {
  if (!Rec) Rec = std::make_unique<THeaderDef>();
  if (!FileExists(Filename)) {
    *Rec = DefaultHeaderDef();
    Save();
  }
  TUntypedFile f(Filename);
  bool opened = false;
  try {
    opened = ResetShared(f, 1, 2, 10);
  } catch (const std::exception&) {
    opened = false;
  }
  if (!opened) throw EHeaderDlg("Fejl ved åbning af " + Filename + ".");
  // One byte more than the record tells a longer file from one of the right size.
  std::string bytes(cHeaderDefSize + 1, '\0');
  int n = 0;
  try {
    n = f.BlockRead(bytes.data(), static_cast<int>(bytes.size()));
  } catch (const std::exception&) {
    n = -1;
  }
  f.Close();
  if (n < 0) n = 0;
  bytes.resize(static_cast<size_t>(n));
  *Rec = DecodeHeaderDef(bytes, Filename);
}

void THeaderDlg::Save() {
  if (!Rec) Rec = std::make_unique<THeaderDef>(DefaultHeaderDef());
  if (!AtomicWriteFile(Filename, EncodeHeaderDef(*Rec))) throw EHeaderDlg("Fejl ved skrivning af " + Filename + ".");
}

bool THeaderDlg::Execute(const std::function<bool(THeaderDlg&)>& editor) {
  Rec = std::make_unique<THeaderDef>();
  struct TRelease {
    std::unique_ptr<THeaderDef>& R;
    ~TRelease() { R.reset(); }
  } release{Rec};
  Load();
  return editor ? editor(*this) : false;
}
