#include "app/update_actions.h"

#include <string>

#include "app/app_session.h"
#include "app/picture_conversion.h"
#include "app/picture_preview.h"
#include "update/download.h"
#include "update/download_kinds.h"
#include "update/dsp_update.h"

namespace tq::app {
namespace {

// A picture that is not an exact 240 x 320 24-bit bitmap is shown as the terminal will get it
// and goes only when the person agrees.
PictureSource previewedPictures(QWidget* owner) {
    return [owner](const std::string& path) {
        const QImage image = readPictureFile(path);
        if (image.isNull()) return ConvertedPicture{ConvertedPicture::Outcome::Unreadable, {}};
        auto picture = PicturePreview::ask(owner, image);
        if (!picture) return ConvertedPicture{ConvertedPicture::Outcome::Declined, {}};
        return ConvertedPicture{ConvertedPicture::Outcome::Ready, std::move(*picture)};
    };
}

}  // namespace

void wireUpdateActions(AppSession& s) {
    MainWindow& w = s.window();
    // The outcome has been shown to the person by the job itself.
    w.onClick("Button5", [&s] {
        auto ctx = s.terminalContext();
        (void)updateDspClicked(ctx);
    });
    for (const DownloadKind& kind : downloadKinds()) {
        w.onClick(std::string(kind.button), [&s, button = kind.button] {
            auto ctx = s.terminalContext();
            (void)downloadClicked(ctx, button, previewedPictures(&s.window()));
        });
    }
}

}  // namespace tq::app
