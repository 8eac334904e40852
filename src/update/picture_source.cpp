/*
 * Holds the build's picture converter in a function-local static, null until setPictureConverter
 * stores one; pictureConverter returns whatever was stored last.
 */
#include "update/picture_source.h"

namespace tq {
namespace {

PictureConverter& converterSlot() {
    static PictureConverter converter = nullptr;
    return converter;
}

}  // namespace

void setPictureConverter(PictureConverter converter) { converterSlot() = converter; }

PictureConverter pictureConverter() { return converterSlot(); }

}  // namespace tq
