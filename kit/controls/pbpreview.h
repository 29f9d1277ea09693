// The open-file dialog with a preview pane: beside the file list, a rich-text area that the
// owner fills for the file under the cursor when its extension is one of the preview extensions.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTextEdit>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QFileDialog;
class QWidget;

// A file dialog wide and high enough that its name, size, type and date columns and its places
// show whole: Width by Height (within the screen), the name column taking what the others leave.
void FitFileDialogColumns(QFileDialog& dlg, int width, int height);

class TPBOpenPreviewDialog : public QObject {
  Q_OBJECT
public:
  explicit TPBOpenPreviewDialog(QWidget* owner = nullptr);
  ~TPBOpenPreviewDialog() override;

  // Filter in the form "Text|*.a|Text 2|*.b;*.c".
  std::string Filter;
  std::string InitialDir;
  std::string Title;
  // The chosen file after Execute (full path).
  std::string FileName;
  // Extensions, without the dot and in any case, that get a preview.
  std::vector<std::string> PreviewExtensions;
  // Called with the dialog and the file's extension (without the dot) for a file to preview;
  // PreviewFileName names the file.
  std::function<void(TPBOpenPreviewDialog&, const std::string& ext)> OnPreview;

  // Runs the dialog; true when the user chose a file.
  virtual bool Execute();
  // The dialog as Execute shows it, built but not shown (screenshots, tests).
  std::unique_ptr<QFileDialog> BuildDialog();
  // Clears the preview area and fills it for File.
  void PreviewFile(const std::string& file);

  std::string PreviewFileName;
  QTextEdit* PreviewArea();

  // The name filters of a filter text, in order, as the Qt dialog takes them.
  static std::vector<std::string> NameFilters(const std::string& filter);

protected:
  QWidget* Owner;

private:
  QPointer<QTextEdit> FArea;
  std::unique_ptr<QTextEdit> FOwnArea;
};
