#include "kit/widgets/msgdlg.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <algorithm>
#include <vector>

#include "kit/widgets/application.h"
#include "kit/widgets/entrytable.h"
#include "kit/widgets/forms.h"
#include "kit/widgets/modaldialog.h"
#include "kit/widgets/textwidth.h"

namespace {

struct TButtonDef {
  TMsgDlgBtn Button;
  QMessageBox::ButtonRole Role;
};

std::vector<TButtonDef> ButtonsOf(TMsgButtons buttons) {
  constexpr TButtonDef yes{TMsgDlgBtn::mbYes, QMessageBox::YesRole}, no{TMsgDlgBtn::mbNo, QMessageBox::NoRole},
      ok{TMsgDlgBtn::mbOK, QMessageBox::AcceptRole}, cancel{TMsgDlgBtn::mbCancel, QMessageBox::RejectRole},
      all{TMsgDlgBtn::mbAll, QMessageBox::YesRole};
  switch (buttons) {
    case TMsgButtons::Ok: return {ok};
    case TMsgButtons::YesNo: return {yes, no};
    case TMsgButtons::YesCancel: return {yes, cancel};
    case TMsgButtons::OkCancel: return {ok, cancel};
    case TMsgButtons::YesNoCancel: return {yes, no, cancel};
    case TMsgButtons::YesNoAll: return {yes, no, all};
  }
  return {};
}

QMessageBox::Icon IconOf(TMsgKind kind) {
  switch (kind) {
    case TMsgKind::Information: return QMessageBox::Information;
    case TMsgKind::Warning: return QMessageBox::Warning;
    case TMsgKind::Error: return QMessageBox::Critical;
    case TMsgKind::Confirmation: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

const TMsgDlgButtonDef& MsgDlgButton(TMsgDlgBtn button) {
  static const TMsgDlgButtonDef table[] = {
      {"Yes", "&Ja", TModalResult::mrYes},           {"No", "&Nej", TModalResult::mrNo},
      {"OK", "OK", TModalResult::mrOk},              {"Cancel", "Annuller", TModalResult::mrCancel},
      {"Abort", "&Afbryd", TModalResult::mrAbort},   {"Retry", "&Prøv igen", TModalResult::mrRetry},
      {"Ignore", "&Ignorér", TModalResult::mrIgnore}, {"All", "&Alle", TModalResult::mrAll},
      {"NoToAll", "N&ej til alle", TModalResult::mrNoToAll}, {"YesToAll", "Ja til &alle", TModalResult::mrYesToAll},
      {"Help", "&Hjælp", TModalResult::mrNone}};
  return table[static_cast<int>(button)];
}

std::optional<TMsgDlgBtn> MsgDlgCancelButton(const TMsgDlgButtons& buttons) {
  for (TMsgDlgBtn b : {TMsgDlgBtn::mbCancel, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbOK})
    if (buttons.count(b)) return b;
  return std::nullopt;
}

std::string ScreenLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      out += c;
      continue;
    }
    out += '\n';
    const char andet = c == '\r' ? '\n' : '\r';
    if (i + 1 < text.size() && text[i + 1] == andet) ++i;
  }
  return out;
}

TModalResult MessageDlg(const std::string& text, TMsgKind kind, TMsgButtons buttons,
                        TModalResult defaultAnswer, const std::string& caption,
                        const std::vector<std::string>& buttonCaptions) {
  auto* box = new QMessageBox(IconOf(kind), QString::fromStdString(caption.empty() ? Application().Title() : caption),
                              QString::fromStdString(ScreenLineBreaks(text)), QMessageBox::NoButton, DialogOwner());
  std::vector<std::pair<QAbstractButton*, TModalResult>> map;
  const std::vector<TButtonDef> defs = ButtonsOf(buttons);
  TMsgDlgButtons set;
  for (const auto& def : defs) set.insert(def.Button);
  // Closing never answers a button that says yes to more (All).
  const std::optional<TMsgDlgBtn> cancel = MsgDlgCancelButton(set);
  const TModalResult escape = cancel ? MsgDlgButton(*cancel).Result : TModalResult::mrCancel;
  std::size_t i = 0;
  for (const auto& def : defs) {
    const TMsgDlgButtonDef& button = MsgDlgButton(def.Button);
    const std::string text = i < buttonCaptions.size() ? buttonCaptions[i] : std::string(button.Caption);
    ++i;
    QPushButton* b = box->addButton(QString::fromStdString(text), def.Role);
    map.emplace_back(b, button.Result);
    if (button.Result == defaultAnswer) box->setDefaultButton(b);
    if (def.Button == cancel) box->setEscapeButton(b);
  }
  // The box is at least as wide as its title, which the desktop would otherwise cut.
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
    const int bredde = std::min(WindowWidthForTitle(box->windowTitle().toStdString()), WorkArea().width() * 2 / 3);
    grid->addItem(new QSpacerItem(bredde, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
  }
  // Centred on a window, the box stays over it; over the main strip, or with no window active,
  // it goes below the strip instead of onto the screen's top edge.
  QWidget* owner = box->parentWidget();
  if (!owner || owner == Application().MainForm) {
    box->adjustSize();
    PlaceDialog(box);
  }
  // A box freed with the window beneath it answers as its closing would.
  TModalResult answer = escape;
  RunHeapDialog(box, [&](QMessageBox& shown, int) {
    for (const auto& [button, result] : map)
      if (shown.clickedButton() == button) answer = result;
  });
  return answer;
}

void ShowNotice(const std::string& text, TMsgKind kind) {
  auto* table = qobject_cast<TOvcTable*>(QApplication::focusWidget());
  if (!table) {
    Prompt().Message(text, kind);
    return;
  }
  // A modal box here would take the next keys, and the amount being typed with them.
  auto* box = new QMessageBox(IconOf(kind), QString::fromStdString(Application().Title()),
                              QString::fromStdString(ScreenLineBreaks(text)), QMessageBox::Ok, table->window());
  box->setObjectName("kvNotice");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setAttribute(Qt::WA_QuitOnClose, false);
  box->setAttribute(Qt::WA_ShowWithoutActivating);
  box->setWindowModality(Qt::NonModal);
  box->setFocusPolicy(Qt::NoFocus);
  for (QAbstractButton* b : box->buttons()) b->setFocusPolicy(Qt::ClickFocus);
  box->show();
}

void TQtPrompt::Message(const std::string& text, TMsgKind kind) {
  MessageDlg(text, kind, TMsgButtons::Ok, TModalResult::mrOk);
}

TModalResult TQtPrompt::Ask(const std::string& text, TMsgKind kind, TMsgButtons buttons,
                            TModalResult defaultAnswer) {
  return MessageDlg(text, kind, buttons, defaultAnswer);
}

void TQtPrompt::SetBusy(bool busy) {
  if (busy) {
    if (BusyDepth++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (BusyDepth > 0 && --BusyDepth == 0) {
    QApplication::restoreOverrideCursor();
  }
}

void TQtPrompt::Progress(int, int, const std::string&) {
  // Keep the windows painted while core code works; progress windows show the figures.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
