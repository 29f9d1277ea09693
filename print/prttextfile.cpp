// The text-file device's control rules and line breaking.
#include "print/prttextfile.h"

#include "print/prtcanvas.h"

namespace {

// The length of the text without its last UTF-8 character.
size_t WithoutLastChar(const std::string& s, size_t len) {
  if (len == 0) return 0;
  --len;
  while (len > 0 && (static_cast<unsigned char>(s[len]) & 0xC0) == 0x80) --len;
  return len;
}

}  // namespace

TPrnTextFile::TPrnTextFile(TPrtPrinter& printer) : Printer(printer) {}

TPrnTextFile::~TPrnTextFile() {
  if (Mode == TMode::Writing && Printer.Printing()) {
    try {
      Printer.EndDoc();
    } catch (...) {
    }
  }
}

std::unique_ptr<TPrnTextFile> AssignTQPrn(TPrtPrinter& printer) { return std::make_unique<TPrnTextFile>(printer); }

void TPrnTextFile::Rewrite() {
  Printer.BeginDoc();
  Mode = TMode::Writing;
  TPrtCanvas& c = Printer.GetCanvas();
  c.TextAlignBaseline = false;
  const TDevCapsRec caps = c.GetDeviceCaps();
  X = Y = 0;
  FinishX = caps[dc_HORZRES];
  FinishY = caps[dc_VERTRES];
  LineHeight = 0;
}

void TPrnTextFile::Reset() { Mode = TMode::Reading; }

bool TPrnTextFile::ReadLn(std::string& line) {
  line.clear();
  return false;
}

void TPrnTextFile::Close() {
  const TMode was = Mode;
  Mode = TMode::Closed;
  if (was == TMode::Writing) Printer.EndDoc();
}

void TPrnTextFile::WriteLn(const std::string& text) { Write(text + "\n"); }

void TPrnTextFile::Write(const std::string& text) {
  if (Mode != TMode::Writing) return;
  std::string run;
  auto endRun = [&] {
    WriteRun(run);
    run.clear();
  };
  for (char ch : text) {
    switch (ch) {
      case '\t': {
        endRun();
        TPrtTextMetrics tm;
        Printer.GetCanvas().GetTextMetrics(tm);
        const int32_t w = 8 * tm.AveCharWidth;
        // A font without width moves nothing, rather than divide by zero.
        if (w > 0) X = X + w + 1 - ((X + w + 1) % w);
        if (X > FinishX) NewLine();
        break;
      }
      case '\n':
        endRun();
        NewLine();
        break;
      case '\f':
        endRun();
        NewPage();
        break;
      case '\r': endRun(); break;
      default: run += ch; break;
    }
  }
  endRun();
}

void TPrnTextFile::WriteRun(const std::string& run) {
  TPrtCanvas& c = Printer.GetCanvas();
  std::string rest = run;
  while (!rest.empty()) {
    size_t len = rest.size();
    TPrtSize size = c.TextExtent(rest);
    while (len > 0 && X + size.Cx > FinishX) {
      len = WithoutLastChar(rest, len);
      size = len > 0 ? c.TextExtent(rest.substr(0, len)) : TPrtSize{};
    }
    if (len == 0) {
      // Not one character fits at the left edge: the rest cannot be printed on this paper.
      if (X == 0) return;
      NewLine();
      continue;
    }
    if (size.Cy > LineHeight) LineHeight = size.Cy + 2;
    c.TextOut(X, Y, rest.substr(0, len));
    rest.erase(0, len);
    if (!rest.empty())
      NewLine();
    else
      X += size.Cx;
  }
}

void TPrnTextFile::NewLine() {
  X = 0;
  if (LineHeight > 0) {
    Y += LineHeight;
  } else {
    TPrtTextMetrics tm;
    Printer.GetCanvas().GetTextMetrics(tm);
    Y += tm.Height;
  }
  if (Y > FinishY - 2 * LineHeight) NewPage();
  LineHeight = 0;
}

void TPrnTextFile::NewPage() {
  X = Y = 0;
  LineHeight = 0;
  Printer.NewPage();
}
