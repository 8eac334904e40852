/*
 * Checks that ConsoleShell stands in for the window's dialogs on a console. Error and question
 * texts go to the err stream and information to out, and a question's answer follows the yes flag.
 * File, password and page requests answer from ConsoleAnswers, and progress writes nothing when
 * err is a file. Both streams are temporary files that contents() reads back after the shell has
 * written to them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cli/console_shell.h"

namespace tq {
namespace {

// Flushes first so buffered writes reach the file, then rewinds so everything written so far is
// read from the start, in 512-byte chunks until fread returns 0.
std::string contents(std::FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::string s;
    char buf[512];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, f)) s.append(buf, n);
    return s;
}

// std::tmpfile streams are removed when closed, so each test leaves no files behind.
struct Streams {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ~Streams() {
        std::fclose(out);
        std::fclose(err);
    }
};

TEST(ConsoleShell, ErrorsToErrInformationToOutQuestionsByTheFlag) {
    for (bool yes : {false, true}) {
        Streams s;
        ConsoleAnswers a;
        a.yes = yes;
        ConsoleShell shell(a, s.out, s.err);
        shell.message(Icon::Error, kErrorCaption, "文件x不存在!");
        shell.message(Icon::Information, kInfoCaption, "数据已存盘");
        Answer answer = shell.message(Icon::Question, kInfoCaption, "是否覆盖?", Buttons::OkCancel);
        EXPECT_EQ(answer, yes ? Answer::Ok : Answer::Cancel);
        EXPECT_EQ(contents(s.out), "数据已存盘\n");
        std::string err = contents(s.err);
        // rfind with position 0 checks that err begins with the error line and then the question
        // line, while still allowing more text after them.
        EXPECT_EQ(err.rfind("文件x不存在!\n是否覆盖?\n", 0), 0u) << err;
    }
}

TEST(ConsoleShell, DialogsAnswerFromTheCommandLineAndProgressStaysOffAFile) {
    Streams s;
    ConsoleAnswers a;
    a.openPath = "in.ini";
    a.page = Page::Test;
    ConsoleShell shell(a, s.out, s.err);
    EXPECT_EQ(shell.openFile(kIniFilter), "in.ini");
    // Only openPath is set, so saveFile and askPassword have no answer and come back empty.
    EXPECT_EQ(shell.saveFile(kIniFilter), std::nullopt);
    EXPECT_EQ(shell.askPassword(), std::nullopt);
    EXPECT_EQ(shell.activePage(), Page::Test);
    shell.setTimerRunning(3, true);
    EXPECT_TRUE(shell.timerRunning(3));
    shell.progressShow();
    for (int p = 0; p <= 100; ++p) shell.progressSet(p);
    shell.progressClose();
    // err is a regular file and not a terminal, so even 101 progress steps must print nothing.
    EXPECT_EQ(contents(s.err), "");  // not a terminal
    EXPECT_EQ(contents(s.out), "");
}

}  // namespace
}  // namespace tq
