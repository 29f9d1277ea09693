#include "kit/windows/dialogpos.h"

#include "base/inifiles.h"
#include "base/regini.h"
#include "base/registry.h"
#include "base/sysregi.h"
#include "kit/widgets/forms.h"
#include "kit/windows/vindueplads.h"

namespace {

// Locks the form's painting for a restore and always lifts the lock.
class TUpdateLock {
public:
  explicit TUpdateLock(QWidget* w) : W(w), Was(w->updatesEnabled()) { W->setUpdatesEnabled(false); }
  ~TUpdateLock() { W->setUpdatesEnabled(Was); }

private:
  QWidget* W;
  bool Was;
};

bool ReadRegInt(const TRegistry& reg, const char* name, int32_t& value) {
  if (!reg.ValueExists(name)) return false;
  try {
    value = reg.ReadInteger(name);
    return true;
  } catch (const ERegistryException&) {
    return false;  // a value of another type counts as missing
  }
}

}  // namespace

TDialogPos::TDialogPos(TForm* owner) : TOIBaseComponent(owner), FOwner(owner) {
  Author = "Zazereru Dudidazedu";
  Date = "2002";
  Version = "1.01";
  Description = {"Komponent som kan gemme størrelse og position af en dialog.", "",
                 "Data kan gemmes i enten en inifil eller Windows's registreringsdatabase."};
}

TDialogPos::~TDialogPos() {
  // A position that cannot be stored is not worth more than the window going; told once a run.
  try {
    if (FOwner) SavePos();
  } catch (const std::exception& e) {
    IndstillingIkkeGemt(e);
  }
}

void TDialogPos::SaveAndDetach() {
  if (FOwner) SavePos();
  FOwner = nullptr;
}

void TDialogPos::SetIniFileName(const std::string& name) {
  FIniFileName = name;
  if (FLoaded) RestorePos();
}

void TDialogPos::Loaded() {
  FLoaded = true;
  if (FOwner) RestorePos();
}

void TDialogPos::RestorePos() {
  if (!FOwner) return;
  if (Persistens == ptIniFile) RestoreFromIni();
  else RestoreFromRegistry();
}

void TDialogPos::SavePos() {
  if (!FOwner) return;
  if (Persistens == ptIniFile) SaveToIni();
  else SaveToRegistry();
}

std::string TDialogPos::RegistryKey() const {
  return BuildRegKey(ApplicationTitle(), "DialogPos\\" + (FOwner ? FOwner->Name() : std::string()));
}

bool TDialogPos::SizeStored() const {
  const TBorderStyle b = FOwner->BorderStyle();
  return b != TBorderStyle::bsNone && b != TBorderStyle::bsSingle && b != TBorderStyle::bsDialog;
}

void TDialogPos::RestoreFromIni() {
  TUpdateLock lock(FOwner);
  const std::string section = FOwner->Name();
  const int state = ReadIniInt(FIniFileName, section, "FormState", int(FOwner->WindowState()));
  if (state >= 0 && state <= 2) FOwner->SetWindowState(TWindowState(state));
  if (FOwner->WindowState() == TWindowState::wsMaximized) return;
  int left = FOwner->Left(), top = FOwner->Top(), width = FOwner->Width(), height = FOwner->Height();
  if (SavePosition) {
    left = ReadIniInt(FIniFileName, section, "FormXPos", left);
    top = ReadIniInt(FIniFileName, section, "FormYPos", top);
  }
  if (SizeStored() && SaveSize) {
    height = ReadIniInt(FIniFileName, section, "FormHeight", height);
    width = ReadIniInt(FIniFileName, section, "FormWidth", width);
  }
  // A place stored on a screen that is no longer there would hide the window.
  if (!OnSomeScreen(QRect(left, top, width, height))) left = FOwner->Left(), top = FOwner->Top();
  SetFittedBounds(*FOwner, left, top, width, height);
}

void TDialogPos::RestoreFromRegistry() {
  TUpdateLock lock(FOwner);
  TRegistry reg(TRegHive::CurrentUser);
  const std::string key = RegistryKey();
  if (!reg.KeyExists(key) || !reg.OpenKeyReadOnly(key)) return;
  int32_t v = 0;
  if (ReadRegInt(reg, "FormState", v) && v != int(FOwner->WindowState()) && v >= 0 && v <= 2)
    FOwner->SetWindowState(TWindowState(v));
  if (FOwner->WindowState() != TWindowState::wsMaximized) {
    int left = FOwner->Left(), top = FOwner->Top(), width = FOwner->Width(),
        height = FOwner->Height();
    if (ReadRegInt(reg, "FormXPos", v)) left = v;
    if (ReadRegInt(reg, "FormYPos", v)) top = v;
    if (SizeStored()) {
      if (ReadRegInt(reg, "FormHeight", v)) height = v;
      if (ReadRegInt(reg, "FormWidth", v)) width = v;
    }
    if (!OnSomeScreen(QRect(left, top, width, height))) left = FOwner->Left(), top = FOwner->Top();
    SetFittedBounds(*FOwner, left, top, width, height);
  }
  reg.CloseKey();
}

void TDialogPos::PutValues(const std::function<void(const char*, int)>& put) const {
  put("FormState", int(FOwner->WindowState()));
  if (FOwner->WindowState() == TWindowState::wsMaximized) return;
  if (SavePosition) {
    put("FormXPos", FOwner->Left());
    put("FormYPos", FOwner->Top());
  }
  if (SaveSize && SizeStored()) {
    put("FormHeight", FOwner->Height());
    put("FormWidth", FOwner->Width());
  }
}

// All the values of a save in one replacement of the file: a full disk never leaves a position
// without its size.
void TDialogPos::SaveToIni() {
  const std::string section = FOwner->Name();
  TIniFile ini(ResolveIniName(FIniFileName));
  ini.Change([&] { PutValues([&](const char* name, int v) { ini.WriteInteger(section, name, v); }); });
}

void TDialogPos::SaveToRegistry() {
  TRegistry reg(TRegHive::CurrentUser);
  reg.Hvad = "Vinduets placering og størrelse";
  if (!reg.OpenKey(RegistryKey(), true)) return;
  reg.Change([&] { PutValues([&](const char* name, int v) { reg.WriteInteger(name, v); }); });
  reg.CloseKey();
}
