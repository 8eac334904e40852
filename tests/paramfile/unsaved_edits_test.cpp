// The question before unsaved edits would be lost, and what a load and a save tell the settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "../support/temp_folder.h"
#include "paramfile/param_file_ops.h"
#include "settings/app_state.h"
#include "settings/settings_model.h"
#include "shell/recording_shell.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary folder, which the destructor removes again.
struct UnsavedEdits : ::testing::Test {
    std::string dir = makeTempFolder("tq350-unsaved");
    SettingsModel model;
    AppState state;
    RecordingShell shell;
    ~UnsavedEdits() override { fs::remove_all(dir); }

    std::string path(const char* name) const { return dir + "/" + name; }
    std::string questions() const {
        std::string q;
        for (const std::string& line : shell.messages()) q += line + "\n";
        return q;
    }
};

TEST_F(UnsavedEdits, AnswersDecideWhetherTheJobGoesOn) {
    struct Case {
        const char* what;
        bool fromFile;                   // the settings came from a file
        std::optional<Answer> answer;    // nullopt: not modified, nothing asked
        std::optional<std::string> saveAs;  // the name given when Save asks for one
        bool goesOn;
        bool fileWritten;
    };
    const Case cases[] = {
        {"nothing unsaved", true, std::nullopt, std::nullopt, true, false},
        {"discard", true, Answer::Discard, std::nullopt, true, false},
        {"cancel", true, Answer::Cancel, std::nullopt, false, false},
        {"save to the file they came from", true, Answer::Save, std::nullopt, true, true},
        {"save without a file asks a name", false, Answer::Save, std::string("named"), true, true},
        {"save without a file, name dialog cancelled", false, Answer::Save, std::nullopt, false, false},
    };
    // Each case uses a fresh model and shell so that answers queued for one case cannot reach
    // another.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsModel m;
        RecordingShell s;
        const std::string file = path(c.fromFile ? "from.ini" : "named.ini");
        // The file is removed first, so its existence afterwards shows this case wrote it.
        fs::remove(file);
        // markSaved with a file ties the settings to it; with an empty name they belong to no
        // file, and Save must ask for one.
        if (c.fromFile) m.markSaved(file);
        else m.markSaved({});
        // Only cases with an answer edit the model, so only they have unsaved edits to ask about.
        if (c.answer) m.setText("EChName1", GbkText("edited"));
        if (c.answer) s.answers.push_back(*c.answer);
        // The queued name, or nullopt for a cancelled dialog, is what a Save without a file
        // receives.
        s.files.push_back(c.saveAs ? std::optional<std::string>(path(c.saveAs->c_str())) : std::nullopt);

        // settleUnsavedEdits returns whether the job that called it may go on.
        EXPECT_EQ(settleUnsavedEdits(m, s), c.goesOn);
        EXPECT_EQ(fs::exists(file), c.fileWritten);
        const auto msgs = s.messages();
        if (!c.answer) {
            EXPECT_TRUE(msgs.empty());
            continue;
        }
        ASSERT_FALSE(msgs.empty());
        // The question names the file the settings came from, or no file when they have none.
        EXPECT_EQ(msgs[0], c.fromFile ? "提示信息: 参数已修改,尚未存入文件[" + file + "]。是否存盘?"
                                       : std::string("提示信息: 参数已修改,尚未存盘。是否存盘?"));
        // Edits stay unsaved unless a file was written, and then the settings belong to that file.
        EXPECT_EQ(m.modified(), !c.fileWritten);
        if (c.fileWritten) {
            EXPECT_EQ(m.paramFile(), file);
        }
    }
}

TEST_F(UnsavedEdits, ALoadIsOneStepAndTheSettingsAreThenTheFilesOwn) {
    model.setText("EChName1", GbkText("first"));
    shell.files.push_back(path("a"));
    ASSERT_EQ(saveParamFile(model, shell), FileOutcome::Done);
    EXPECT_FALSE(model.modified());
    EXPECT_EQ(model.paramFile(), path("a.ini"));

    SettingsModel other;
    other.setText("EChName1", GbkText("second"));
    other.setText("EChName2", GbkText("more"));
    shell.files.push_back(path("b"));
    ASSERT_EQ(saveParamFile(other, shell), FileOutcome::Done);

    shell.files.push_back(path("b"));
    // Loading b over the model makes b.ini the settings' file and counts as saved, with EChName2
    // now taken from the file.
    ASSERT_EQ(loadParamFile(model, state, shell), FileOutcome::Done);
    EXPECT_EQ(model.paramFile(), path("b.ini"));
    EXPECT_FALSE(model.modified());
    EXPECT_EQ(model.text("EChName2").bytes(), "more");
    // One undo reverses the whole load: EChName1 returns to "first", EChName2 to its start-up
    // text, and the settings count as modified again.
    ASSERT_TRUE(model.undo());
    EXPECT_EQ(model.text("EChName1").bytes(), "first");
    EXPECT_EQ(model.text("EChName2"), SettingsModel().text("EChName2"));
    EXPECT_TRUE(model.modified());
    EXPECT_FALSE(state.bulkUpdate);
}

}  // namespace
}  // namespace tq
