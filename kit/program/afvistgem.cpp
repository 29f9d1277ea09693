// The refused save of a started module and its "Gem som".
#include "kit/program/afvistgem.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFileDialog>
#include <cstdio>
#include <filesystem>

#include "base/exhook.h"
#include "base/prompt.h"
#include "data/privdata.h"
#include "platform/atomicfile.h"
#include "platform/fileident.h"

namespace fs = std::filesystem;

void TKundeFilKopi::Tag(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  // Read through the one descriptor whose file was compared: a file put at the name meanwhile is
  // never the copy.
  const TFileIdentity laest = PlatformFileIdentityOf(fd), aaben = AabenKundeFil(path);
  std::string bytes;
  if (aaben.Exists && laest == aaben) {
    char buf[65536];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) bytes.append(buf, static_cast<size_t>(n));
    if (static_cast<int64_t>(bytes.size()) != laest.Size) bytes.clear();
  }
  close(fd);
  if (!bytes.empty()) Bytes = std::move(bytes);
}

bool TKundeFilKopi::GenskabHvisSlettet(const std::string& path) const {
  if (!Har() || PlatformFileIdentity(path).Exists) return false;
  // Put only where nothing stands at the name by then (a file made meanwhile is not written
  // over), flushed, and in a folder a group shares the group's to write as the deleted one was.
  TAtomicFileWriter w;
  if (!w.OpenReplacing(path, -1, TFileIdentity{}) || !w.Write(Bytes.data(), Bytes.size()) || !w.Commit()) return false;
  NoteKundeFilSkrevet(path, w.Committed());
  return true;
}

std::string AfvistGemTekst(const std::string& fejl, const std::string& modulNavn) {
  return WithFullStop(fejl) + "\r\n\r\nDet, der er indtastet i " + modulNavn +
         "et, er ikke gemt, men bevaret, og kan gemmes under et andet navn (\"Gem som\"), når modulet afsluttes.";
}

void NoterAfvistGem(std::string& afvist, const std::string& fejl, const std::string& modulNavn) {
  const bool foerste = afvist.empty();
  afvist = fejl;
  if (foerste) ShowError(AfvistGemTekst(fejl, modulNavn));
}

TAfvistSvar SpoergVedAfvistGem(const std::string& fejl, const std::string& modulNavn) {
  const TModalResult r = Prompt().Ask(
      WithFullStop(fejl) + "\r\n\r\nDet, der er indtastet i " + modulNavn +
          "et, er ikke gemt. Ønsker du at gemme kunden under et andet navn (\"Gem som\")?\r\n\r\nVælg Nej for at "
          "afslutte uden at gemme, Annuller for at fortsætte med kunden.",
      TMsgKind::Warning, TMsgButtons::YesNoCancel, TModalResult::mrYes);
  if (r == TModalResult::mrYes) return TAfvistSvar::GemSom;
  if (r == TModalResult::mrNo) return TAfvistSvar::Luk;
  return TAfvistSvar::Bliv;
}

TGemSomVindue& GemSomVindue() {
  static TGemSomVindue v = [](const std::string& folder, const std::string& name) {
    QFileDialog dlg(nullptr, QString::fromUtf8("Gem som"), QString::fromStdString(folder),
                    QString::fromUtf8("KV:Zazi kundefil (*.9D1)"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setOptions(QFileDialog::DontConfirmOverwrite | QFileDialog::DontUseNativeDialog);
    dlg.setLabelText(QFileDialog::FileName, QString::fromUtf8("Filnavn:"));
    dlg.setLabelText(QFileDialog::Accept, QString::fromUtf8("&Gem"));
    dlg.setLabelText(QFileDialog::Reject, QString::fromUtf8("Annuller"));
    dlg.selectFile(QString::fromStdString(name));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::string();
    return dlg.selectedFiles().front().toStdString();
  };
  return v;
}

std::string GemKundeSom(const TKundeFilKopi& kopi, const std::string& gammel,
                        const std::function<bool(const std::string& sti)>& gem) {
  const fs::path g(gammel);
  std::string sti = GemSomVindue() ? GemSomVindue()(g.parent_path().string(), g.filename().string()) : std::string();
  if (sti.empty()) return {};
  if (fs::path(sti).extension().empty()) sti += ".9D1";
  std::error_code ec;
  if (fs::exists(sti, ec) &&
      !AskYesNo("Filen " + sti + " findes allerede.\r\n\r\nØnsker du at overskrive filen?", false))
    return {};
  // The copy goes in whole beside the name and replaces it in one step; the module's blocks follow.
  if (kopi.Har() && !AtomicWriteFile(sti, kopi.Indhold())) {
    ShowError("Kunden kunne ikke gemmes i " + sti + ".");
    return {};
  }
  bool ok = false;
  try {
    ok = gem(sti);
  } catch (const std::exception& e) {
    ShowError("Kunden kunne ikke gemmes i " + sti + ": " + e.what());
    return {};
  }
  if (!ok) {
    ShowError("Kunden kunne ikke gemmes i " + sti + ".");
    return {};
  }
  return sti;
}

bool AfslutEfterAfvistGem(const std::string& fejl, const std::string& modulNavn, const TKundeFilKopi& kopi,
                          const std::string& sti, const std::function<bool(const std::string& ny)>& gem) {
  for (;;) {
    switch (SpoergVedAfvistGem(fejl, modulNavn)) {
      case TAfvistSvar::Luk: return true;
      case TAfvistSvar::Bliv: return false;
      case TAfvistSvar::GemSom: break;
    }
    if (const std::string ny = GemKundeSom(kopi, sti, gem); !ny.empty()) {
      ShowInfo("Kunden er gemt i " + ny + ".");
      return true;
    }
  }
}

bool GemMedSti(std::string& sti, const std::string& ny, const std::function<bool()>& gem) {
  struct TTilbage {
    std::string& Sti;
    std::string Gammel;
    ~TTilbage() { Sti = std::move(Gammel); }
  } tilbage{sti, sti};
  sti = ny;
  return gem();
}
