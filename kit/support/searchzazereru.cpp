#include "kit/support/searchzazereru.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "base/prompt.h"
#include "base/tpstring.h"
#include "base/winversion.h"
#include "kit/widgets/application.h"
#include "kit/widgets/desktoplink.h"
#include "kit/windows/ctqbtn.h"

std::string PerspectiveCode(TPerspective p) {
  switch (p) {
    case TPerspective::perspectiveZedi: return "perspective01";
    case TPerspective::perspectiveMoms: return "perspective02";
    case TPerspective::perspectiveRegnskab: return "perspective03";
    case TPerspective::perspectiveJura: return "perspective05";
    default: return {};
  }
}

TfSearchZazereru::TfSearchZazereru(QWidget* owner) : TfOIBaseDialog(owner) {
  SetName("fSearchZazereru");
  SetCaption("Søg faglig information ...");
  SetBorderStyle(TBorderStyle::bsDialog);
  auto* layout = new QVBoxLayout(this);
  lbPerspektiv = new QListWidget(this);
  for (const char* p : {"Søg i alt", "Zazi", "Moms og afgifter", "Regnskab og Revision", "Generel jura"})
    lbPerspektiv->addItem(QString::fromUtf8(p));
  lbPerspektiv->setCurrentRow(0);
  layout->addWidget(lbPerspektiv, 1);
  edSoegeord = new QLineEdit(QString::fromUtf8(cSoegeordPrompt), this);
  edSoegeord->installEventFilter(this);
  layout->addWidget(edSoegeord);
  cbEkskluder = new QCheckBox(QString::fromUtf8("Ekskluder eksterne kilder"), this);
  layout->addWidget(cbEkskluder);
  auto* panel = new QWidget(this);
  AddOkCancelHelp(panel, btnOK, btnAnnuller, btnHjaelp);
  btnOK->setText(QString::fromUtf8("&OK"));
  btnAnnuller->setText(QString::fromUtf8("&Annuller"));
  btnHjaelp->setText(QString::fromUtf8("&Hjælp"));
  btnOK->setDefault(true);
  layout->addWidget(panel);
  connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrOk); });
  connect(btnAnnuller, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrCancel); });
  connect(btnHjaelp, &QPushButton::clicked, this,
          [this] { Application().HelpCommand(THelpCommand::Context, HelpContext); });
  resize(360, 300);
}

bool TfSearchZazereru::eventFilter(QObject* watched, QEvent* e) {
  // The prompt goes when the field is entered and comes back when it is left empty.
  if (watched == edSoegeord) {
    if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::FocusIn) &&
        edSoegeord->text() == QString::fromUtf8(cSoegeordPrompt))
      edSoegeord->clear();
    else if (e->type() == QEvent::FocusOut && edSoegeord->text().isEmpty())
      edSoegeord->setText(QString::fromUtf8(cSoegeordPrompt));
  }
  return TfOIBaseDialog::eventFilter(watched, e);
}

TSearchZazereru::TSearchZazereru(QObject* owner) : TOIBaseComponent(owner) {
  TOIBaseComponent::Version = "1.10";
  Date = "2009";
}

std::string TSearchZazereru::SearchUrl() const {
  std::string word = ValgtSoegeord == cSoegeordPrompt ? std::string() : ValgtSoegeord;
  // Encoded, so that "&", "#" or "=" in the word stay part of it.
  std::string url = "https://" + Vaert + "/contentredirect.aspx?action=search";
  if (!word.empty())
    url += "&searchvalue=" + QUrl::toPercentEncoding(QString::fromStdString(word)).toStdString();
  const std::string code = PerspectiveCode(Perspective);
  if (!code.empty()) url += "&searchfilter=" + code;
  url += std::string("&extSource=") + (EkskluderEksterne ? "False" : "True");
  if (ProgramId != 0) url += "&programId=" + std::to_string(ProgramId);
  if (Aargang != 0) url += "&aargang=" + std::to_string(Aargang);
  if (!TrimBlanks(Version).empty()) url += "&ver=" + Version;
  int major = 0, minor = 0;
  GetWindowsVersion(major, minor);
  url += "&mami=" + std::to_string(major) + "." + std::to_string(minor);
  return url;
}

bool TSearchZazereru::Execute() {
  if (Vaert.empty()) {
    ShowInfo(cIngenPortalVaert);
    return false;
  }
  if (Soegeord != cSoegeordPrompt) {
    ValgtSoegeord = Soegeord;
  } else {
    std::unique_ptr<TfSearchZazereru> form(CreateForm<TfSearchZazereru>(nullptr));
    form->HelpContext = HelpContext;
    if (OnShowForm) QTimer::singleShot(0, form.get(), [this, f = form.get()] { OnShowForm(*f); });
    if (form->ShowModal() != TModalResult::mrOk) return false;
    EkskluderEksterne = form->cbEkskluder->isChecked();
    ValgtSoegeord = TrimBlanks(form->edSoegeord->text().toStdString());
    Perspective = static_cast<TPerspective>(std::max(0, form->lbPerspektiv->currentRow()));
  }
  OpenMenuLink(SearchUrl());
  return true;
}
