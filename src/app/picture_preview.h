#pragma once
// Shows a picture as the terminal's screen will show it, fitted or cropped as the person
// chooses, before it is sent.
#include <QDialog>
#include <QImage>

#include <optional>

#include "update/picture_loader.h"
#include "update/picture_source.h"

class QLabel;

namespace tq::app {

class PicturePreview : public QDialog {
    Q_OBJECT
public:
    // Starts fitted: nothing of the picture is lost until the person chooses otherwise.
    PicturePreview(QImage source, QWidget* owner);

    // The picture image shown now, the one that would be sent.
    const PictureImage& picture() const { return picture_; }

    // Shows the preview modally; the picture image to send, or nullopt when cancelled.
    static std::optional<PictureImage> ask(QWidget* owner, const QImage& source);

private:
    void convert(PictureFit fit);

    QImage source_;
    PictureImage picture_;
    QLabel* shown_;
};

}  // namespace tq::app
