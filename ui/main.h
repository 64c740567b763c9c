#pragma once

#include <QWidget>
#include <memory>

#include "print_steps.h"
#include "random_source.h"
#include "worksheet_form.h"

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;

namespace kousuan {

class TFontDialog;
class TRadioGroup;
class TRichEdit;

// The program's only window. The worksheet settings live in its fields and choices, the worksheet in its
// text area; each button's click runs one command, and an error a command raises is shown in the error box.
class TForm1 : public QWidget, public IWorksheetForm {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The commands. They raise their errors to the caller; a click runs them through the command boundary.
  void Button1Click();  // Generate
  void Button2Click();  // Clear
  void Button3Click();  // Print
  void Button4Click();  // Font
  void Button5Click();  // Repeat generate

  void ProblemOptions1Click();  // The 出题选项 dialog, from the text area's context menu
  void PrintAnswers1Click();    // Print the answer key, from the text area's context menu
  void ClassSet1Click();        // Repeat generate with answer keys, from the text area's context menu

  std::string FieldText(TWorksheetField field) const override;
  void SetRangeText(const std::string& text) override;
  TOperationKind SelectedOperation() const override;
  TLimitMode SelectedLimitMode() const override;
  void AppendLine(const std::string& line) override;
  TProblemOptions ProblemOptions() const override;

  QPushButton* Button1;  // Generate
  QPushButton* Button2;  // Clear
  QPushButton* Button3;  // Print
  QPushButton* Button4;  // Font
  QPushButton* Button5;  // Repeat generate
  QLineEdit* Edit1;      // range
  QLineEdit* Edit2;      // rows
  QLineEdit* Edit3;      // columns
  QLineEdit* Edit4;      // column spacing
  QLineEdit* Edit5;      // row spacing
  QLineEdit* Edit6;      // copies for Repeat generate
  QLineEdit* Edit7;      // header interval
  QLineEdit* Edit8;      // header text
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton3;
  QRadioButton* RadioButton4;
  QRadioButton* RadioButton5;
  QRadioButton* RadioButton6;
  TRadioGroup* RadioGroup2;  // limit mode: 结果 (lmResult), 运算数 (lmOperands)
  QGroupBox* GroupBox1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  TRichEdit* RichEdit1;  // the worksheet

  QAction* ProblemOptions1;  // "出题选项", in the text area's context menu
  QAction* PrintAnswers1;    // "打印答案", in the text area's context menu
  QAction* ClassSet1;        // "重复生成并打印答案", the last item of the text area's context menu

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CreateControls();
  void SetTabOrder();
  void ConnectCommands();
  void CreateTextAreaMenu();
  void FormCreate();

  QLineEdit* Field(TWorksheetField field) const;
  template <class Control>
  Control* Find(const char* name) const;

  // The font dialog is made when first needed and kept for the rest of the run.
  TFontDialog& FontDialog1();
  // Shows a print dialog; true when it was confirmed, and its printer and settings are then the current ones.
  bool ExecutePrintDialog();
  void PrintTextArea();
  // One job of `text` in the text area's font, without a dialog.
  void PrintTextInAreaFont(const std::string& text);
  TPrintSteps PrintSteps();
  // Generate, drawing from `random` and with `mark` on the header.
  void GenerateMarked(TRandomSource& random, std::string_view mark);

  QButtonGroup* operations_;  // the six option buttons, each under the id of its TOperationKind
  // The printer every print goes to, with the settings last confirmed in a print dialog; none until then.
  std::unique_ptr<QPrinter> printer_;
  TFontDialog* fontDialog_ = nullptr;
  // Chosen in the 出题选项 dialog, for every sheet drawn until the program ends; not saved.
  TProblemOptions problemOptions_;
};

}  // namespace kousuan
