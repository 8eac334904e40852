// The picture buttons with a picture that is not an exact 240 x 320 24-bit bitmap: the preview,
// its fit and crop, and what reaches the simulated terminal.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "app/app_session.h"
#include "app/picture_conversion.h"
#include "app/picture_preview.h"
#include "app/qt_text.h"
#include "marked_picture.h"
#include "qt_app.h"
#include "update_fixture.h"

namespace tq::app {
namespace {

using namespace testing;
using namespace std::string_literals;

// Reads back the pixmap shown in IPreview in a fixed 24-bit format, so the comparisons do not
// depend on the pixmap's own format.
QImage shownPicture(const PicturePreview& preview) {
    return child<QLabel>(preview, "IPreview")->pixmap().toImage().convertToFormat(QImage::Format_RGB888);
}

// Fit is the default. At (120, 50) the fitted picture is still in the black bar above row 100. The
// cropped picture maps that point to source (500, 78), which is white. Each radio button switches
// both the stored picture and the image shown.
TEST(PicturePreview, ShowsWhatTheTerminalWillGetFittedOrCropped) {
    // Widgets need an application object, so one is set up before the preview is built.
    qtApp();
    const QImage source = markedPicture();
    PicturePreview preview(source, nullptr);
    EXPECT_EQ(child<QLabel>(preview, "LSize")->text(), qs("原图 1000 x 500,终端屏幕 240 x 320"));
    const PictureImage fitted = terminalPicture(source, PictureFit::Fit);
    EXPECT_EQ(preview.picture(), fitted);
    EXPECT_EQ(shownPicture(preview), pictureAsImage(fitted));
    EXPECT_EQ(shownPicture(preview).pixel(20, 120), qRgb(255, 0, 0));  // red, green, blue in that order
    EXPECT_EQ(shownPicture(preview).pixel(120, 50), qRgb(0, 0, 0));

    child<QRadioButton>(preview, "RBCrop")->click();
    const PictureImage cropped = terminalPicture(source, PictureFit::Crop);
    EXPECT_EQ(preview.picture(), cropped);
    EXPECT_EQ(shownPicture(preview), pictureAsImage(cropped));
    EXPECT_EQ(shownPicture(preview).pixel(120, 50), qRgb(255, 255, 255));

    child<QRadioButton>(preview, "RBFit")->click();
    EXPECT_EQ(preview.picture(), fitted);
}

// Answers the modal dialogs a click opens: the file dialog chooses `file`, the preview is given
// to `onPreview`, a message box is noted and confirmed. Each is noted in `seen`.
class PictureButtons : public QtFixture {
protected:
    // While the timer runs, each tick answers whatever modal dialog is up at that moment.
    PictureButtons() {
        session.model().setValue("CBComm", 4);  // COM5, the simulator
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
    }

    // The 5 ms timer keeps firing inside the event loops of the dialogs the click opens. So the
    // click returns only after each of those dialogs has been answered and closed, and only then
    // is the timer stopped. The cleared seen list holds what this one click showed.
    void click(const char* button, const std::string& chosen, std::function<void(PicturePreview&)> preview = {}) {
        file_ = chosen;
        onPreview_ = std::move(preview);
        seen.clear();
        timer_.start(5);
        child<QAbstractButton>(session.window(), button)->click();
        timer_.stop();
    }

    std::vector<std::string> seen;
    UpdateFixture terminal;  // COM5, and a folder for the chosen files
    AppSession session;

private:
    void answer() {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
            // Answered again while it stays up: under load its own checks may not take the
            // file until it has listed the folder.
            dialog->selectNameFilter(dialog->nameFilters().last());
            dialog->selectFile(QString::fromStdString(file_));
            static_cast<QDialog*>(dialog)->accept();  // its own checks run
            return;
        }
        // A preview or message box stays up across many ticks. last_ makes sure each one is
        // handled once. No modal widget at all means there is nothing to answer.
        if (!w || w == last_) return;
        last_ = w;
        if (auto* preview = qobject_cast<PicturePreview*>(w)) {
            seen.push_back("preview");
            // onPreview_ is empty for clicks that are not expected to show a preview. Such a
            // preview is only noted and stays up.
            if (onPreview_) onPreview_(*preview);
        } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
            seen.push_back(utf8(box->windowTitle() + ": " + box->text()));
            box->defaultButton()->click();
        }
    }

    QTimer timer_;
    QPointer<QWidget> last_;
    std::string file_;
    std::function<void(PicturePreview&)> onPreview_;
};

// Wallpaper with Crop, confirmed with Button1, sends the cropped bytes and reports success. Face
// cancelled with Button2 shows the preview and sends nothing. Off with a text file shows only the
// error box. Afterwards the wire is empty, status 2 is still cleared and the link is closed.
TEST_F(PictureButtons, AnotherPictureGoesAsPreviewedOnceConfirmedAndCancelSendsNothing) {
    std::string png = terminal.dir + "/marked.png";
    ASSERT_TRUE(markedPicture().save(QString::fromStdString(png)));

    click("B_GRDBMP", png, [](PicturePreview& p) {
        child<QRadioButton>(p, "RBCrop")->click();
        child<QPushButton>(p, "Button1")->click();
    });
    EXPECT_EQ(seen, std::vector<std::string>{"preview"});
    const sim::Received got = terminal.received();
    EXPECT_EQ(got.what, "wallpaper");
    EXPECT_TRUE(got.complete);
    const PictureImage cropped = terminalPicture(markedPicture(), PictureFit::Crop);
    EXPECT_EQ(got.bytes, std::string(cropped.begin(), cropped.end()));
    EXPECT_EQ(session.window().status(2), qs("文件下载成功"));

    // The transcript and status are cleared so the checks below show that the cancel and the bad
    // file left nothing behind.
    terminal.host.clearTranscript();
    session.window().setStatus(2, QString());
    click("B_FACEBMP", png, [](PicturePreview& p) { child<QPushButton>(p, "Button2")->click(); });
    EXPECT_EQ(seen, std::vector<std::string>{"preview"});
    click("B_OFFBMP", terminal.choose("text.png", "no picture here"));
    EXPECT_EQ(seen, std::vector<std::string>{"错误信息: 文件格式错误"});
    EXPECT_EQ(terminal.wire(), "");
    EXPECT_EQ(session.window().status(2), QString());
    EXPECT_FALSE(session.link().isOpen());
}

// An exact bitmap opens no dialog. It goes as a fixed header, then 1800 frames of 128 bytes, which
// is 240 x 320 x 3 = 230400 bytes. Each frame starts with the low byte of its index and 0x80, so
// frame 300 starts with 44. A fixed trailer ends the transfer.
TEST_F(PictureButtons, AnExactBitmapGoesAsItAlwaysWentWithoutAPreview) {
    click("B_OFFBMP", terminal.choose("exact.bmp", bitmapFile()));
    EXPECT_EQ(seen, std::vector<std::string>{});
    std::string expected = "QQ\x91Q\x91"s + "D_HZK2\r3";
    const std::string picture = pictureRgb();
    for (int frame = 0; frame < 1800; ++frame) {
        expected += {static_cast<char>(frame & 0xFF), '\x80'};
        expected += picture.substr(frame * 128u, 128);
    }
    expected += "\x08\x00\x0A\x00"s;
    // Sending can still be under way when the click returns, so the test waits up to a second for
    // the whole transcript.
    ASSERT_TRUE(terminal.host.waitForTranscript(expected.size(), std::chrono::seconds(1)));
    EXPECT_EQ(terminal.wire(), expected);
    EXPECT_EQ(terminal.received().bytes, picture);
}

}  // namespace
}  // namespace tq::app
