#include "text_area_undo.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace kousuan {
namespace {

// A text area whose own undo holds the texts before each of the user's edits, as a control's does.
class TFakeText : public IUndoableText {
 public:
  std::string Text() const override { return text; }
  void RestoreText(const std::string& restored) override {
    text = restored;
    ++restores;
  }
  bool CanUndoEdit() const override { return !edits.empty(); }
  void UndoEdit() override {
    text = edits.back();
    edits.pop_back();
  }
  void ForgetEdits() override { edits.clear(); }

  // The user types `typed` at the end.
  void Type(const std::string& typed) {
    edits.push_back(text);
    text += typed;
  }

  std::string text;
  std::vector<std::string> edits;
  int restores = 0;
};

class TextAreaUndoTest : public testing::Test {
 protected:
  // A command that leaves `after` in the text area, or throws having left it when `fails`.
  void Run(const std::string& after, bool fails = false) {
    const TUndoableCommand command(undo);
    text.text = after;
    if (fails) throw std::runtime_error("RichEdit line insertion error");
  }

  TFakeText text;
  TTextAreaUndo undo{text};
};

TEST_F(TextAreaUndoTest, NothingToUndoBeforeAnyCommand) {
  EXPECT_FALSE(undo.CanUndo());
  undo.Undo();
  EXPECT_EQ(text.restores, 0);
}

TEST_F(TextAreaUndoTest, BringsBackTheTextBeforeTheCommandOnce) {
  text.Type("３＋４＝　自己出的题\n");
  Run("");  // Clear
  ASSERT_TRUE(undo.CanUndo());
  undo.Undo();
  EXPECT_EQ(text.text, "３＋４＝　自己出的题\n");
  // One step back: the typing that made it is not undone after it, and a second undo does nothing.
  EXPECT_FALSE(undo.CanUndo());
  undo.Undo();
  EXPECT_EQ(text.text, "３＋４＝　自己出的题\n");
  EXPECT_EQ(text.restores, 1);
}

TEST_F(TextAreaUndoTest, CommandsRunInsideAnotherAreOneStep) {
  text.Type("姓名：小明");
  {
    const TUndoableCommand repeatGenerate(undo);
    Run("");            // its Clear
    Run("\n第一份\n");  // its Generate
    Run("");
    Run("\n第二份\n");
  }
  undo.Undo();
  EXPECT_EQ(text.text, "姓名：小明");
  EXPECT_FALSE(undo.CanUndo());
}

TEST_F(TextAreaUndoTest, ACommandEndedByAnErrorIsUndoneAsAWhole) {
  text.text = "abc";
  EXPECT_THROW(Run("abc\n\n    姓名：", true), std::runtime_error);
  undo.Undo();
  EXPECT_EQ(text.text, "abc");
}

TEST_F(TextAreaUndoTest, TheUsersEditsAfterTheCommandAreUndoneFirst) {
  text.text = "自己打的";
  Run("自己打的\n1+2=\n");
  EXPECT_TRUE(text.edits.empty());  // what the command's appends left in the control's undo is not the user's
  text.Type("３");
  text.Type("４");
  undo.Undo();
  EXPECT_EQ(text.text, "自己打的\n1+2=\n３");
  undo.Undo();
  EXPECT_EQ(text.text, "自己打的\n1+2=\n");
  undo.Undo();
  EXPECT_EQ(text.text, "自己打的");
}

TEST_F(TextAreaUndoTest, TextChangedPastWhatTheControlCanUndoStaysAsItIs) {
  text.text = "before";
  Run("after");
  text.Type(" and more");
  text.edits.clear();  // the control's own undo ran out
  EXPECT_FALSE(undo.CanUndo());
  undo.Undo();
  EXPECT_EQ(text.text, "after and more");
  EXPECT_EQ(text.restores, 0);
}

TEST_F(TextAreaUndoTest, ACommandThatChangesNothingKeepsWhatCouldBeUndone) {
  text.text = "old";
  Run("new");
  Run("new");  // Generate stopped by an invalid field before it appended anything
  undo.Undo();
  EXPECT_EQ(text.text, "old");

  text.Type("typed");
  Run("oldtyped");  // Clear of nothing would be the same: the typing stays undoable
  undo.Undo();
  EXPECT_EQ(text.text, "old");
}

}  // namespace
}  // namespace kousuan
