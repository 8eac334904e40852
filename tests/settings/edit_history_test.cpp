// Undo, redo and the modified mark of the settings.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "settings/column_switch.h"
#include "settings/presets.h"
#include "settings/settings_model.h"
#include "settings/undo.h"

namespace tq {
namespace {

// One edit of each kind: undone it leaves the settings as before, redone as after, in one step.
TEST(EditHistory, EveryKindOfEditIsOneStepThatUndoesAndRedoes) {
    // Each case pairs an edit with a function that renders the touched settings as one string, so
    // before and after compare the same way for any kind of setting.
    struct Case {
        const char* what;
        std::function<void(SettingsModel&)> edit;
        std::function<std::string(const SettingsModel&)> shown;
    };
    const Case cases[] = {
        {"text typed key by key",
         [](SettingsModel& m) {
             // Three setText calls on one field in a row, as typing makes them; they must merge
             // into a single step.
             for (const char* t : {"a", "ab", "abc"}) m.setText("EChName3", GbkText(t));
         },
         [](const SettingsModel& m) { return m.text("EChName3").bytes(); }},
        {"spin edit", [](SettingsModel& m) { m.setValue("TA", 90); },
         [](const SettingsModel& m) { return std::to_string(m.value("TA")); }},
        {"list", [](SettingsModel& m) { m.setValue("CB_CH5", 17); },
         [](const SettingsModel& m) { return std::to_string(m.value("CB_CH5")); }},
        {"check box with its enable rule", [](SettingsModel& m) { m.setChecked("CB_dyna", true); },
         [](const SettingsModel& m) {
             // Value and enabled state are shown together, so undo must also restore the
             // companion's state that the box's enable rule changed.
             return std::to_string(m.value("CB_dyna")) + std::to_string(m.enabled("E_dyna"));
         }},
        {"radio button of a group", [](SettingsModel& m) { m.setChecked("RB_DIGIT", true); },
         [](const SettingsModel& m) { return std::to_string(m.value("RB_ANA")) + std::to_string(m.value("RB_DIGIT")); }},
        {"grid cell", [](SettingsModel& m) { m.setCell("SGPhoneBook", 1, 3, GbkText("Li")); },
         [](const SettingsModel& m) { return m.cell("SGPhoneBook", 1, 3).bytes(); }},
        {"memo", [](SettingsModel& m) { m.setText("MAutoAMess", GbkText("x\r\ny")); },
         [](const SettingsModel& m) { return m.text("MAutoAMess").bytes(); }},
        {"preset button", [](SettingsModel& m) { applyPreset(m, Preset::NoMenus); },
         [](const SettingsModel& m) {
             std::string s;
             for (const PresetRow& r : presetTable()) s += std::to_string(m.value(r.switchName));
             return s;
         }},
        {"column toggle", [](SettingsModel& m) { switchColumn(m, "CB_scan", 1); },
         [](const SettingsModel& m) { return std::to_string(m.value("CB_scan1")) + std::to_string(m.value("CB_scan16")); }},
        {"back to the defaults", [](SettingsModel& m) {
             m.resetToDefaults();
         },
         [](const SettingsModel& m) { return m.text("EChName1").bytes() + m.cell("SGPhoneBook", 2, 1).bytes(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsModel m;
        // These two changes give the reset case something to change back; markUnmodified then
        // makes this state the unmodified point.
        m.setText("EChName1", GbkText("before"));  // so that a reset changes something
        m.setCell("SGPhoneBook", 2, 1, GbkText("5551"));
        m.markUnmodified();
        const std::string before = c.shown(m);
        c.edit(m);
        const std::string after = c.shown(m);
        // ASSERT stops a case whose edit changed nothing before the undo checks give misleading
        // results.
        ASSERT_NE(before, after);
        EXPECT_TRUE(m.modified());
        ASSERT_TRUE(m.undo());
        EXPECT_EQ(c.shown(m), before);
        EXPECT_FALSE(m.modified()) << "more than one step";
        ASSERT_TRUE(m.redo());
        EXPECT_EQ(c.shown(m), after);
        EXPECT_TRUE(m.modified());
        // The single redo used up the only redo step.
        EXPECT_FALSE(m.redo());
    }
}

TEST(EditHistory, TypingJoinsOneStepUntilTheFieldIsLeftOrSaved) {
    SettingsModel m;
    m.setText("EChName3", GbkText("a"));
    m.setText("EChName3", GbkText("ab"));
    m.sealEdit();  // left the field
    m.setText("EChName3", GbkText("abc"));
    m.markSaved("/tmp/x.ini");
    m.setText("EChName3", GbkText("abcd"));  // after the save: a step of its own
    m.setText("EChName4", GbkText("z"));
    m.setText("EChName3", GbkText("abcde"));  // another field came between
    // Undo walks the steps back: "abcde" becomes "abcd", then EChName4's step leaves "abcd", then
    // the post-save step gives "abc", then the sealed step gives "ab", and finally the merged
    // "a"/"ab" step gives "".
    const char* expected[] = {"abcd", "abcd", "abc", "ab", ""};
    for (const char* e : expected) {
        ASSERT_TRUE(m.undo());
        EXPECT_EQ(m.text("EChName3").bytes(), e);
    }
    EXPECT_FALSE(m.canUndo());
}

TEST(EditHistory, TypingBackToTheSavedTextLeavesNoStepAndNoMark) {
    SettingsModel m;
    m.setText("EChName3", GbkText("ab"));
    m.markUnmodified();
    m.setText("EChName3", GbkText("abc"));
    EXPECT_TRUE(m.modified());
    // The merged typing step now has no net change against the unmodified point, so it is dropped
    // and the mark clears.
    m.setText("EChName3", GbkText("ab"));
    EXPECT_FALSE(m.modified());
    m.setValue("TA", m.value("TA"));  // no change, no step
    // The only step left is the typing before markUnmodified, so undo goes back to the empty start
    // text.
    ASSERT_TRUE(m.undo());  // the typing before the save
    EXPECT_EQ(m.text("EChName3").bytes(), "");
    EXPECT_FALSE(m.canUndo());
}

TEST(EditHistory, KeepsAThousandStepsAndAnEditAfterUndoDropsTheRedos) {
    SettingsModel m;
    // Dead starts unchecked, and each of the 1100 alternating sets is a real change, giving 1100
    // steps of which only the last 1000 are kept.
    for (int i = 0; i < 1100; ++i) m.setChecked("Dead", i % 2 == 0);
    int undone = 0;
    while (m.undo()) ++undone;
    EXPECT_EQ(undone, 1000);
    EXPECT_TRUE(m.modified()) << "the saved state fell out of the history";
    ASSERT_TRUE(m.redo());
    // After one redo, 999 steps were still redoable; a new edit drops all of them.
    m.setValue("TA", 100);
    EXPECT_FALSE(m.canRedo());
}

TEST(EditHistory, AStepRolledBackLeavesTheSettingsAndNoTrace) {
    SettingsModel m;
    m.markUnmodified();
    {
        // The step gathers the three changes below, and rollBack reverts them, so the model
        // matches a fresh one and the history stays empty.
        EditStep step(m, EditStep::Rules::Quiet);
        m.setText("EChName1", GbkText("half"));
        m.setCell("SGPhoneBook", 1, 1, GbkText("read"));
        m.setChecked("CB_dyna", true);
        step.rollBack();
    }
    SettingsModel fresh;
    EXPECT_EQ(m.text("EChName1"), fresh.text("EChName1"));
    EXPECT_EQ(m.cell("SGPhoneBook", 1, 1), fresh.cell("SGPhoneBook", 1, 1));
    EXPECT_FALSE(m.checked("CB_dyna"));
    // E_dyna's enabled state, changed by CB_dyna's enable rule, is reverted along with the box.
    EXPECT_EQ(m.enabled("E_dyna"), fresh.enabled("E_dyna"));
    EXPECT_FALSE(m.modified());
    EXPECT_FALSE(m.canUndo());
}

TEST(EditHistory, ChangesThatAreNoEditsAreNeitherUndoneNorCounted) {
    SettingsModel m;
    {
        // An Unrecorded step applies its changes without adding a step or setting the modified
        // mark.
        EditStep modeReset(m, EditStep::Rules::Unrecorded);
        m.setChecked("RB_DIGIT", true);
    }
    m.setText("E_BER", GbkText("0.1%"));  // a display the program fills
    m.setValue("CBComm", 5);              // the port the terminal is on
    // E_BER and CBComm are kept out of the history, so even direct setters leave no step and no
    // mark.
    EXPECT_FALSE(m.modified());
    EXPECT_FALSE(m.canUndo());
}

// A step the program made under the bulk-update flag is undone under it; an edit is not, so
// the test page's change rules hear it as they heard the edit.
TEST(EditHistory, UndoRaisesTheBulkFlagOnlyForQuietSteps) {
    SettingsModel m;
    AppState state;
    std::vector<bool> heardUnderBulk;
    m.observe([&](const std::string& name, Change what) {
        // The observer records, for each TA value notice, whether the bulk flag was up when it
        // came.
        if (what == Change::Value && name == "TA") heardUnderBulk.push_back(state.bulkUpdate);
    });
    m.setValue("TA", 70);  // typed
    {
        // The step is Quiet and the change is made under BulkUpdate, so undo replays it under the
        // flag.
        EditStep read(m, EditStep::Rules::Quiet);
        BulkUpdate bulk(state);
        m.setValue("TA", 80);
    }
    heardUnderBulk.clear();
    // The first undo reverts the quiet change to 80 (heard under the flag), the second reverts the
    // typed 70, and the redo replays 70; this gives true, false, false.
    ASSERT_TRUE(undoEdit(m, state));
    ASSERT_TRUE(undoEdit(m, state));
    ASSERT_TRUE(redoEdit(m, state));
    EXPECT_EQ(heardUnderBulk, (std::vector<bool>{true, false, false}));
    // undoEdit lowers again the flag it raised.
    EXPECT_FALSE(state.bulkUpdate);
}

TEST(EditHistory, TheListenerHearsEveryChangeOfTheMark) {
    SettingsModel m;
    int heard = 0;
    m.onHistoryChange([&] { ++heard; });
    m.setValue("TA", 70);
    m.markSaved("/tmp/a.ini");
    (void)m.undo();
    // Three notices come from the edit, the save and the undo; the file name set by markSaved
    // survives the undo.
    EXPECT_EQ(heard, 3);
    EXPECT_EQ(m.paramFile(), "/tmp/a.ini");
}

}  // namespace
}  // namespace tq
