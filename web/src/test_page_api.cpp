// What the page's script needs of the production-test page beyond the settings (site/test_page.js):
// which values send their command at every change, the spin step of CE_WAVE, and the bytes that
// take the terminal out of test mode when the tab is closed with the port open (the page cannot
// wait for a job then: its script hands the bytes to the port itself).
#include <emscripten.h>

#include <string>

#include "json.h"
#include "settings/catalogue.h"
#include "testpage/calibration.h"
#include "testpage/test_exit.h"
#include "web_session.h"

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* tq_test_page() {
    static std::string text;
    tq::web::Json j;
    j.beginObject().key("calibration").beginArray();
    for (const tq::SettingDef& d : tq::catalogue())
        if (tq::isCalibrationValue(d.name)) j.value(d.name);
    j.endArray().key("leave").beginArray();
    for (std::string_view part : tq::kLeaveTestParts) {
        j.beginArray();
        for (char c : part) j.value(static_cast<int>(static_cast<unsigned char>(c)));
        j.endArray();
    }
    j.endArray().field("leavePauseMs", tq::kLeaveTestPauseMs).endObject();
    text = j.text();
    return text.c_str();
}

// The increment of CE_WAVE's spin arrows now.
EMSCRIPTEN_KEEPALIVE int tq_sine_wave_increment() { return tq::sineWaveIncrement(tq::web::session().model()); }

}  // extern "C"
