// The about box.
#include "taxmodule/uabout.h"

#include <QLabel>
#include <QPushButton>
#include <cstdio>

#include "base/inifiles.h"
#include "base/progpaths.h"
#include "base/regini.h"
#include "platform/ui/desktoplink.h"
#include "data/konvdll.h"
#include "taxmodule/shellutil.h"
#include "taxmodule/vinduer.h"

TAboutKontakt ReadAboutKontakt() {
  const TIniFile kv(KvIniFile());
  return {kv.ReadString("Opdateringskontrol", "Hjemmeside", ""), kv.ReadString("Opdateringskontrol", "SupportMail", ""),
          kv.ReadString("Opdateringskontrol", "SupportTlf", "")};
}

TfAbout::TfAbout(QWidget* owner) : TfOIBaseDialog(owner) {
  SetName("fAbout");
  SetCaption("Om " + ApplicationTitle());
  SetBorderStyle(TBorderStyle::bsDialog);
  auto label = [this](int y) {
    auto* l = new QLabel(this);
    l->setGeometry(16, y, 330, 20);
    return l;
  };
  lblProgram = label(16);
  lblProgram->setText(QString::fromStdString(ApplicationTitle()));
  QFont f = lblProgram->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 2);
  lblProgram->setFont(f);
  lblFirma = label(44);
  lblVersion = label(68);
  lblWeb = label(100);
  lblMail = label(124);
  lblTlf = label(148);
  for (QLabel* l : {lblWeb, lblMail}) {
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(l, &QLabel::linkActivated, this, [](const QString& link) { PlatformOpenLink(link.toStdString()); });
  }
  btnOK = new QPushButton("OK", this);
  btnOK->setGeometry(136, 180, 88, 25);
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrOk); });
  // The hidden Escape button closes with Cancel.
  btnEscape = new QPushButton(this);
  btnEscape->setGeometry(0, 0, 0, 0);
  btnEscape->setShortcut(QKeySequence(Qt::Key_Escape));
  connect(btnEscape, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrCancel); });
  SetBounds(0, 0, 360, 220);
}

std::string TfAbout::VersionLinje(const std::string& versionBuild, double dataVersion) {
  char tal[32];
  std::snprintf(tal, sizeof tal, "%2.2f", dataVersion);
  std::string t = tal;
  for (char& c : t)
    if (c == '.') c = ',';
  return "Version " + versionBuild + "  (" + t + ")";
}

void TfAbout::Setup(const std::string& firmaNavn, const std::string& versionBuild, double dataVersion,
                    const TAboutKontakt& kontakt) {
  lblFirma->setText(QString::fromStdString(firmaNavn));
  lblVersion->setText(QString::fromStdString(VersionLinje(versionBuild, dataVersion)));
  auto link = [](QLabel* l, const std::string& url, const std::string& text) {
    const QString t = QString::fromStdString(text).toHtmlEscaped();
    l->setText(url.empty() ? QString() : "<a href=\"" + QString::fromStdString(url).toHtmlEscaped() + "\">" + t + "</a>");
  };
  WebLink = kontakt.Hjemmeside.empty() || kontakt.Hjemmeside.rfind("https://", 0) == 0
                ? kontakt.Hjemmeside
                : "https://" + kontakt.Hjemmeside;
  MailLink = kontakt.SupportMail.empty() ? std::string() : "mailto:" + kontakt.SupportMail;
  link(lblWeb, WebLink, kontakt.Hjemmeside);
  link(lblMail, MailLink, kontakt.SupportMail);
  lblTlf->setText(kontakt.SupportTlf.empty() ? QString() : QString::fromStdString("Tlf. " + kontakt.SupportTlf));
}

void RegisterOmProgrammet() {
  VinduesFabrikker().OmProgrammet = [] {
    TfAbout about;
    about.Setup(RunValues().FirmaNavn, GetFileVersionBuildStr(""), KonvDLLVersion, ReadAboutKontakt());
    about.ShowModal();
  };
}
