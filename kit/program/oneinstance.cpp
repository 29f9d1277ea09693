// Single-instance guard of the modules.
#include "kit/program/oneinstance.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "base/progpaths.h"
#include "base/prompt.h"
#include "kit/widgets/instancechannel.h"
#include "platform/folders.h"
#include "platform/instanceguard.h"

std::string InstanceName() {
  std::string name = std::filesystem::path(PlatformProgramFile()).stem().string();
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name.empty() ? std::string("KVSKAT09") : name;
}

std::string AndenInstansTekst(const std::string& fileName) {
  return std::string("Du har åbnet en KV:Zazi ") + "2009" + " kundefil." + "\n\r" + "\"" + fileName + "\"" +
         "\n\r\n\r" + "Før denne kan åbnes skal du lukke KV:Zazi " + "2009" + "." + "\n\r" +
         "Vælg OK for at få KV:Zazi " + "2009" + " forrest.";
}

std::string GuardFejlTekst(int error) {
  std::string refused;
  const std::string folder = PlatformRuntimeFolder(&refused);
  if (folder.empty())
    return "Programmet kan ikke starte: mappen " + refused +
           " til programmets låse og beskeder tilhører en anden bruger eller kan bruges af andre, og der "
           "kunne ikke laves en mappe, som kun du har adgang til, i stedet. Sæt XDG_RUNTIME_DIR til en "
           "sådan mappe, og start programmet igen.";
  return "Programmet kan ikke starte: låsen i mappen " + folder + " kunne ikke oprettes (" + std::strerror(error) +
         ").";
}

bool CheckOneInstance(const std::vector<std::string>& args, std::unique_ptr<TInstanceGuard>& guard,
                      const std::string& name, TSecondStart form) {
  auto g = std::make_unique<TInstanceGuard>();
  if (g->Acquire(name)) {
    guard = std::move(g);
    return false;
  }
  // A guard that cannot be made is no other instance: the program ends, saying why.
  if (g->Error() != EWOULDBLOCK) {
    ShowError(GuardFejlTekst(g->Error()));
    return true;
  }
  if (form == TSecondStart::BringForward) {
    TInstanceChannel::Send(name, cBringForrest);
    return true;
  }
  if (TInstanceChannel::Exists(name)) {
    RTParamRec params;
    TRunValues values;
    ParseCommandLine(args, params, values);
    if (!params.KundeFil.empty() &&
        Prompt().Ask(AndenInstansTekst(params.KundeFil), TMsgKind::Information, TMsgButtons::OkCancel,
                     TModalResult::mrOk) == TModalResult::mrOk)
      TInstanceChannel::Send(name, cBringForrest);
  }
  return true;
}
