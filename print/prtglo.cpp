// Shared routines of the print engine.
#include "print/prtglo.h"

#include <cmath>

#include "base/objbase.h"
#include "base/prompt.h"

TFormPrintoutScope::TFormPrintoutScope(TPrtEngineState& state, bool graphicsOn)
    : State(state), OldFormPrintoutOn(state.FormPrintoutOn), OldGraphicsOn(state.GraphicsOn) {
  State.FormPrintoutOn = true;
  State.GraphicsOn = graphicsOn;
}

TFormPrintoutScope::~TFormPrintoutScope() {
  State.FormPrintoutOn = OldFormPrintoutOn;
  State.GraphicsOn = OldGraphicsOn;
}

void PrtWarning(const std::string& msg) { Prompt().Message(msg, TMsgKind::Warning); }

bool IsNearZero(double x) { return std::fabs(x) < 0.001; }

void IsNumberText(const std::string& s, bool& result) {
  for (char c : s) {
    if (!((c >= '0' && c <= '9') || c == '%' || c == '+' || c == ',' || c == '-' || c == '.')) {
      result = false;
      return;
    }
  }
  result = true;
}

void WriteIndentedLine(std::ostream& textFile, int indent, const std::string& text) {
  ObjWriteLine(textFile, ObjSpaces(indent + 3) + text);
}

uint16_t CheckWordCount(int64_t n, const char* what) {
  if (n < 0 || n > 65535)
    throw EPrtError(std::string("For mange ") + what + " (højst 65535): " + std::to_string(n));
  return static_cast<uint16_t>(n);
}
