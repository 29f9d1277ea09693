// The online-help entries of the Help menu: the menu's default entries (web pages, support
// mail) behind a separator, which the registry can replace, suppress or add to without a new
// program version.
#pragma once

#include <QPointer>
#include <string>
#include <vector>

#include "base/exception.h"
#include "kit/windows/basecomp.h"

class QAction;
class QMenu;

class EOnlineHelpMenuItems : public Exception {
public:
  using Exception::Exception;
};

struct THelpItem {
  std::string URL, Text, Kind;  // kind "Web" or "Mail"
};

class TOnlineHelpMenuItems : public TOIBaseComponent {
  Q_OBJECT
public:
  // The owner must be a form.
  explicit TOnlineHelpMenuItems(QObject* owner);
  ~TOnlineHelpMenuItems() override;

  const std::string& AppTitle() const { return FAppTitle; }
  void SetAppTitle(const std::string& title);
  QAction* InsertAfter() const { return FInsertAfter; }
  // A separator of a menu; anything else is ignored.
  void SetInsertAfter(QAction* separator);
  int MailImage() const { return FMailImage; }
  int WebImage() const { return FWebImage; }
  void SetMailImage(int image);
  void SetWebImage(int image);

  // The entries' images are the actions' "ImageIndex" property.
  static constexpr const char* cImageProperty = "ImageIndex";

  const std::vector<THelpItem>& DefaultItems() const { return FDefaults; }
  // The entries made, in menu order, and the URL of each index.
  const std::vector<QPointer<QAction>>& Items() const { return FItems; }
  const std::vector<std::string>& Urls() const { return FUrls; }
  // What a click on the entry of index Tag opens.
  void Click(int tag);

  void TakeDefaultItems();
  void BuildHelpItems();
  void RemoveHelpItems();

private:
  QMenu* Menu() const;
  std::string FAppTitle;
  QPointer<QAction> FInsertAfter;
  int FMailImage = -1, FWebImage = -1;
  std::vector<THelpItem> FDefaults;
  std::vector<std::string> FUrls;
  std::vector<QPointer<QAction>> FItems;
};
