#include "programming/compared_file.h"

#include "paramfile/ini_document.h"
#include "paramfile/param_file_check.h"
#include "paramfile/param_keys.h"
#include "paramfile/param_values.h"
#include "programming/memory_image.h"

namespace tq {
namespace {

// Whether the file holds the test page's settings at all; one that does not would otherwise
// differ from every terminal in the defaults that loading gives them.
bool holdsTestPage(const IniDocument& doc) {
    for (const ParamKey& key : paramKeys())
        if (key.testPage && doc.value(kParamSection, key.key)) return true;
    return false;
}

}  // namespace

ComparedSide ComparedFile::side() const {
    if (memory) return {.memory = &*memory};
    return {.settings = settings.get(), .testPage = testPage};
}

ComparedFileLoad comparedFileFromBytes(std::string_view bytes, const std::string& path, Shell& shell, ComparedFile& out,
                                       std::string& error) {
    // A picture holds the zero bytes of an image too; it is neither.
    if (looksLikeMemoryImage(bytes) && paramFileKind(bytes) != ParamFileKind::Picture) {
        const auto image = memoryImageFromBytes(bytes, path, error);
        if (!image) return ComparedFileLoad::NotWholeImage;
        if (image->sectors.size() != static_cast<std::size_t>(kTerminalSectors)) {
            error = path + " holds sector 0 alone; a comparison takes an image of all eight sectors (32 KiB)";
            return ComparedFileLoad::NotWholeImage;
        }
        out.memory = image->memory;
        return ComparedFileLoad::Ok;
    }
    if (!checkParamFile(shell, path, bytes)) return ComparedFileLoad::NotParamFile;
    // Every key, the test page's included, as the unlocked test page loads them.
    const IniDocument doc(bytes);
    out.settings = std::make_unique<SettingsModel>();
    out.testPage = holdsTestPage(doc);
    readParams(*out.settings, doc, out.testPage);
    return ComparedFileLoad::Ok;
}

}  // namespace tq
