// The about box.
#include "kit/dialogs/uabout.h"

#include <QLabel>
#include <QPushButton>

#include "base/floattekst.h"
#include "base/inifiles.h"
#include "base/progpaths.h"
#include "base/regini.h"
#include "kit/widgets/desktoplink.h"

TAboutKontakt ReadAboutKontakt() {
  const TIniFile kv(KvIniFile());
  return {kv.ReadString("Opdateringskontrol", "Hjemmeside", ""), kv.ReadString("Opdateringskontrol", "SupportMail", ""),
          kv.ReadString("Opdateringskontrol", "SupportTlf", "")};
}

std::string AboutWebLink(const std::string& hjemmeside) {
  // One with a scheme of its own keeps it (and is opened only when that is https:).
  if (hjemmeside.empty() || hjemmeside.find("://") != std::string::npos) return hjemmeside;
  return "https://" + hjemmeside;
}

TfAbout::TfAbout(QWidget* owner, TAboutLayout layout) : TfOIBaseDialog(owner), Layout(layout) {
  SetName("fAbout");
  SetCaption("Om " + ApplicationTitle());
  SetBorderStyle(TBorderStyle::bsDialog);
  auto label = [this](int y, const char* text = "") {
    auto* l = new QLabel(QString::fromUtf8(text), this);
    l->setGeometry(16, y, 330, 20);
    return l;
  };
  auto larger = [](QLabel* l) {
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    l->setFont(f);
  };
  int buttonTop = 180;
  if (layout == TAboutLayout::Skattemodul) {
    lblProgram = label(16);
    lblProgram->setText(QString::fromStdString(ApplicationTitle()));
    larger(lblProgram);
    lblFirma = label(44);
    lblVersion = label(68);
    lblWeb = label(100);
    lblMail = label(124);
    lblTlf = label(148);
  } else {
    labModul = label(16, "Regnskabsmodul");
    larger(labModul);
    ProductName = label(44);
    labZedi = label(68);
    labSupport = label(100, "Support:");
    QFont bold = labSupport->font();
    bold.setBold(true);
    labSupport->setFont(bold);
    lblTlf = label(124);
    labEmail = label(148, "Email");
    labEmail->setGeometry(16, 148, 50, 20);
    lblMail = label(148);
    lblMail->setGeometry(66, 148, 280, 20);
    lblWeb = label(172);
    buttonTop = 204;
  }
  for (QLabel* l : {lblWeb, lblMail}) {
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(l, &QLabel::linkActivated, this, [](const QString& link) { PlatformOpenLink(link.toStdString()); });
  }
  const bool skat = layout == TAboutLayout::Skattemodul;
  btnOK = new QPushButton(skat ? "OK" : "Ok", this);
  btnOK->setGeometry(136, buttonTop, 88, 25);
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this,
          [this, skat] { SetModalResult(skat ? TModalResult::mrOk : TModalResult::mrCancel); });
  // The hidden Escape button closes with Cancel.
  btnEscape = new QPushButton(this);
  btnEscape->setGeometry(0, 0, 0, 0);
  btnEscape->setShortcut(QKeySequence(Qt::Key_Escape));
  connect(btnEscape, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrCancel); });
  SetBounds(0, 0, 360, buttonTop + 40);
  if (!skat) {
    ProductName->setText(QString::fromStdString("version " + GetFileVersionBuildStr("")));
    SetVersionText("");
    SetKontakt(ReadAboutKontakt());
  }
}

std::string TfAbout::VersionLinje(const std::string& versionBuild, double dataVersion) {
  std::string t = PointFixedText(dataVersion, 2);
  for (char& c : t)
    if (c == '.') c = ',';
  return "Version " + versionBuild + "  (" + t + ")";
}

void TfAbout::Setup(const std::string& firmaNavn, const std::string& versionBuild, double dataVersion,
                    const TAboutKontakt& kontakt) {
  lblFirma->setText(QString::fromStdString(firmaNavn));
  lblVersion->setText(QString::fromStdString(VersionLinje(versionBuild, dataVersion)));
  SetKontakt(kontakt);
}

void TfAbout::SetKontakt(const TAboutKontakt& kontakt) {
  auto link = [](QLabel* l, const std::string& url, const std::string& text) {
    const QString t = QString::fromStdString(text).toHtmlEscaped();
    l->setText(url.empty() ? QString() : "<a href=\"" + QString::fromStdString(url).toHtmlEscaped() + "\">" + t + "</a>");
  };
  WebLink = AboutWebLink(kontakt.Hjemmeside);
  MailLink = kontakt.SupportMail.empty() ? std::string() : "mailto:" + kontakt.SupportMail;
  link(lblWeb, WebLink, kontakt.Hjemmeside);
  link(lblMail, MailLink, kontakt.SupportMail);
  lblTlf->setText(kontakt.SupportTlf.empty() ? QString() : QString::fromStdString("Tlf. " + kontakt.SupportTlf));
}

void TfAbout::SetVersionText(const std::string& text) {
  if (!labZedi) return;
  // At most 10 characters, as the field that carries it.
  const QString version = QString::fromStdString(text).left(10);
  labZedi->setText("Skattemodul version " + version);
}
