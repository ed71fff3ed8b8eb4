/*
 * Drives a text field through the input router, as taps and key presses would, and checks its
 * value, the text on its label and the handler calls. The router passes text, Backspace and Enter
 * to the focused field and returns false when there is none, so a test must call Focus before
 * typing. The fixture records the value at each change and counts the submits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UIInputRouter.h"
#include "platform/ui/UILabel.h"
#include "support/CaseNames.h"

namespace forecourt::testing {
namespace {

// A name field with its label, and an empty spot of screen to tap elsewhere.
class UIInputTest : public UiFixture {
protected:
    UIInputTest() {
        UILabel& text = AddWidget<UILabel>("Name", {0, 0}, 300, 40);
        input_ = &text.gameObject().AddComponent<UIInput>();
        input_->label = &text;
        input_->defaultText = "Your brand";
        input_->onChange.Add([this] { changes_.push_back(input_->value()); });
        input_->onSubmit.Add([this] { ++submits_; });
        // The default text was set after the component was added, so the label is brought up to
        // date by hand.
        input_->RefreshLabel();
    }

    // A failed ASSERT leaves only this function, not the test that called it, so the test would
    // carry on without the focus.
    void Focus() { ASSERT_TRUE(UIInputRouter::ClickObject(input_->gameObject())); }
    const std::string& shown() const { return input_->label->text; }

    UIInput* input_ = nullptr;
    std::vector<std::string> changes_;
    int submits_ = 0;
};

TEST_F(UIInputTest, TypingNeedsTheFocusThatATapGives) {
    EXPECT_EQ(shown(), "Your brand");
    EXPECT_FALSE(UIInputRouter::TypeText("x"));
    Focus();
    EXPECT_TRUE(input_->isSelected());
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(UIInputRouter::TypeText("Fu"));
    EXPECT_TRUE(UIInputRouter::TypeText("el"));
    EXPECT_EQ(input_->value(), "Fuel");
    EXPECT_EQ(shown(), "Fuel");
    // One change per TypeText call, not per character, and the handler already sees the new value.
    EXPECT_EQ(changes_, (std::vector<std::string>{"Fu", "Fuel"}));

    UIInputRouter::Click(Screen(0, 300));  // nothing there
    EXPECT_FALSE(input_->isSelected());
    EXPECT_FALSE(UIInputRouter::TypeText("!"));
    EXPECT_EQ(input_->value(), "Fuel");
}

struct TypedCase {
    const char* name;
    int limit;
    std::vector<std::string> typed;
    std::string expected;
};
void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class TypedText : public UIInputTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedText, IsCleanedAndLimited) {
    const TypedCase& c = GetParam();
    input_->characterLimit = c.limit;
    Focus();
    // The result is not checked, because a piece may be dropped whole, as in the full field case.
    for (const std::string& piece : c.typed) UIInputRouter::TypeText(piece);
    EXPECT_EQ(input_->value(), c.expected) << c.name;
}

// A limit of 0 means no limit. With a limit of 5, the accented word fits in full although it takes
// six bytes. The literal with the surrogate is split because b and c are hex digits and would be
// read as part of the escape before them.
INSTANTIATE_TEST_SUITE_P(
    Keyboard, TypedText,
    ::testing::Values(TypedCase{"line breaks and tabs", 0, {"Gas\n", "\tStop\r"}, "GasStop"},
                      TypedCase{"broken bytes", 0, {"\xff\xfeok", "\xe2\x82"}, "ok"},
                      TypedCase{"overlong slash and a surrogate",
                                0,
                                {"a\xc0\xaf"
                                 "b\xed\xa0\x80"
                                 "c"},
                                "abc"},
                      TypedCase{
                          "accents and symbols kept", 0, {"Caf\xc3\xa9 \xe2\x82\xac"}, "Caf\xc3\xa9 \xe2\x82\xac"},
                      TypedCase{"limit counts characters, not bytes", 5, {"h\xc3\xa9llo w\xc3\xb6rld"}, "h\xc3\xa9llo"},
                      TypedCase{"a full field takes nothing more", 3, {"abc", "d", "e"}, "abc"}),
    testing::ByCaseName());

// The three characters take one, two and three bytes, so the first press removes three bytes and
// the second two.
TEST_F(UIInputTest, BackspaceRemovesWholeCharacters) {
    Focus();
    UIInputRouter::TypeText("n\xc3\xa9\xe2\x82\xac");
    EXPECT_TRUE(UIInputRouter::Backspace());
    EXPECT_EQ(input_->value(), "n\xc3\xa9");
    EXPECT_TRUE(UIInputRouter::Backspace());
    EXPECT_TRUE(UIInputRouter::Backspace());
    EXPECT_FALSE(UIInputRouter::Backspace());
    EXPECT_EQ(input_->value(), "");
    EXPECT_EQ(changes_.size(), 4u);  // the typing and three removals; the empty press changed nothing
}

TEST_F(UIInputTest, EnterSubmitsOnceAndGivesUpTheFocus) {
    Focus();
    UIInputRouter::TypeText("Ace");
    EXPECT_TRUE(UIInputRouter::Enter());
    EXPECT_EQ(submits_, 1);
    EXPECT_FALSE(input_->isSelected());
    // The first Enter gave up the focus, so this one has no field to go to.
    EXPECT_FALSE(UIInputRouter::Enter());
    EXPECT_EQ(submits_, 1);
}

TEST_F(UIInputTest, AValueSetByCodeRunsTheChangeHandlersOnlyWhenItDiffers) {
    input_->SetValue("Harbour");
    input_->SetValue("Harbour");
    // Emptying a field that is not focused brings its default text back.
    input_->SetValue("");
    EXPECT_EQ(changes_, (std::vector<std::string>{"Harbour", ""}));
    EXPECT_EQ(shown(), "Your brand");
}

TEST_F(UIInputTest, AFieldThatIsHiddenLosesTheFocus) {
    Focus();
    // The focus goes at once, with no frame in between, and showing the field again does not
    // return it.
    input_->gameObject().SetActive(false);
    EXPECT_FALSE(UIInputRouter::TypeText("x"));
    input_->gameObject().SetActive(true);
    EXPECT_FALSE(input_->isSelected());
    EXPECT_EQ(input_->value(), "");
}

}  // namespace
}  // namespace forecourt::testing
