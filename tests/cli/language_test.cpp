// The console's language: --lang and TQ350_LANG ask for English, nothing else does (not the
// system locale, not the window's remembered choice), and a file read in either language holds
// the same bytes.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_run.h"
#include "lang/language.h"
#include "lang/shown_text.h"
#include "programming/demo_memory.h"
#include "terminal_fixture.h"
#include "userfiles/language_config.h"
#include "userfiles/user_config.h"

namespace tq {
namespace {

// Sets an environment variable for as long as it lives.
class Env {
public:
    // Remembers the variable's value on entry so the destructor can restore it; a null value
    // unsets the variable for the object's life, which is how a case says "no TQ350_LANG" or "no
    // locale".
    Env(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) before_ = old;
        if (value) ::setenv(name, value, 1); else ::unsetenv(name);
    }
    // Restores the entry state: sets the variable back if it existed, otherwise removes it. Each
    // loop iteration therefore leaves the environment as it found it.
    ~Env() {
        if (before_) ::setenv(name_, before_->c_str(), 1); else ::unsetenv(name_);
    }

private:
    const char* name_;
    // Empty means the variable was unset on entry, which is kept apart from a variable set to the
    // empty string.
    std::optional<std::string> before_;
};

struct ConsoleLanguage : TempDirTest {
    // Both steps are needed because rememberLanguage writes a user config file and cli::run({})
    // switches the process-wide language to English. Without them, later tests would see English
    // messages.
    void TearDown() override {
        std::filesystem::remove(userConfigPath());
        setLanguage(Language::Chinese);
        TempDirTest::TearDown();
    }
    // A read from a port that is not there: its message, in the run's language.
    CliOutcome failedRead(std::vector<std::string> args) {
        // The port path does not exist, so every run fails to open it with exit code 1 and prints
        // its message in the run's language. The given options come first, ahead of the command.
        args.insert(args.end(), {"read", "-o", dir + "/r.ini", "--com", "/dev/tq350-none"});
        return runCli(args);
    }
};

TEST_F(ConsoleLanguage, EnglishOnlyWhenAskedForByOptionOrEnvironment) {
    struct Case {
        std::vector<std::string> options;
        const char* env;     // TQ350_LANG
        const char* locale;  // LANG, LC_ALL and LANGUAGE
        bool english;
    };
    // The option beats the environment ("--lang zh" with TQ350_LANG=en gives Chinese), "EN" is
    // taken as "en", and the locale variables alone never switch, nor does an empty TQ350_LANG.
    const Case cases[] = {
        {{}, nullptr, nullptr, false},
        {{"--lang", "en"}, nullptr, nullptr, true},
        {{"--lang", "EN", "--port", "COM9=/dev/x"}, nullptr, nullptr, true},
        {{}, "en", nullptr, true},
        {{"--lang", "zh"}, "en", nullptr, false},  // the option first
        {{}, nullptr, "en_US.UTF-8", false},       // never by the locale
        {{}, "", "en_US.UTF-8", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.options) + " TQ350_LANG=" + (c.env ? c.env : "-"));
        // All three locale variables get the same value, or are all unset when it is null, so an
        // inherited locale cannot leak in. The Env objects restore them in reverse order at the
        // end of each iteration.
        const Env env("TQ350_LANG", c.env), lang("LANG", c.locale), all("LC_ALL", c.locale), language("LANGUAGE", c.locale);
        const CliOutcome r = failedRead(c.options);
        EXPECT_EQ(r.code, 1);
        if (c.english) {
            EXPECT_TRUE(r.err.starts_with("Cannot open serial port /dev/tq350-none\nDevice /dev/tq350-none does not exist;"))
                << r.err;
            EXPECT_FALSE(containsCjk(r.out + r.err)) << r.out << r.err;
        } else {
            EXPECT_TRUE(r.err.starts_with("打开串口/dev/tq350-none错误\n设备 /dev/tq350-none 不存在;")) << r.err;
        }
    }
}

TEST_F(ConsoleLanguage, ALanguageThatIsNoneIsRefusedOrIgnored) {
    // An unknown value, an empty value and a missing value are all usage errors (code 2) with the
    // same one-line message.
    for (const std::vector<std::string>& options : {std::vector<std::string>{"--lang", "de"}, {"--lang", ""}, {"--lang"}}) {
        const CliOutcome r = failedRead(options);
        EXPECT_EQ(r.code, 2) << testing::PrintToString(options);
        EXPECT_EQ(r.err, "tq350: --lang takes en or zh\n");
    }
    // A bad environment value is not fatal: a warning is printed, then the run goes on in Chinese
    // and fails at the port with code 1.
    const Env env("TQ350_LANG", "english");
    const CliOutcome r = failedRead({});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.starts_with("tq350: TQ350_LANG=english names no language (en or zh); ignored\n打开串口")) << r.err;
}

TEST_F(ConsoleLanguage, TheWindowsRememberedChoiceLeavesTheCommandsAlone) {
    ASSERT_TRUE(rememberLanguage(Language::English));
    EXPECT_EQ(readAll(userConfigPath()), "[window]\r\nlanguage=en\r\n");
    EXPECT_TRUE(failedRead({}).err.starts_with("打开串口"));
    // With no arguments cli::run returns nullopt, meaning the window would start. Only on that
    // path does the remembered English take effect.
    EXPECT_EQ(cli::run({}), std::nullopt);  // the window would start now: in English
    EXPECT_EQ(language(), Language::English);
}

TEST_F(ConsoleLanguage, AReadKeepsTheSameFileInBothLanguagesAndSaysSoInEach) {
    TerminalFixture terminal;
    terminal.setMemory(demoMemory());
    const CliOutcome chinese = runCli({"read", "-o", dir + "/zh.ini", "--com", std::string(kPort)});
    const std::string chineseWire = terminal.wire();
    const CliOutcome english = runCli({"--lang", "en", "read", "-o", dir + "/en.ini", "--com", std::string(kPort)});
    ASSERT_EQ(chinese.code, 0) << chinese.err;
    ASSERT_EQ(english.code, 0) << english.err;
    EXPECT_EQ(readAll(dir + "/en.ini"), readAll(dir + "/zh.ini"));
    // The wire holding exactly twice the Chinese run's traffic shows the English run exchanged the
    // same bytes with the terminal.
    EXPECT_EQ(terminal.wire(), chineseWire + chineseWire);
    EXPECT_NE(chinese.out.find("读取数据完成\n"), std::string::npos) << chinese.out;
    EXPECT_NE(english.out.find("Read complete\n"), std::string::npos) << english.out;
    EXPECT_FALSE(containsCjk(english.out + english.err)) << english.out << english.err;

    EXPECT_EQ(runCli({"new", dir + "/zh-new.ini"}).code, 0);
    EXPECT_EQ(runCli({"--lang", "en", "new", dir + "/en-new.ini"}).code, 0);
    EXPECT_EQ(readAll(dir + "/en-new.ini"), readAll(dir + "/zh-new.ini"));
}

}  // namespace
}  // namespace tq
