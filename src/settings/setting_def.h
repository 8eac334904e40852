#pragma once
// One setting of the main window, as the catalogue describes it.
#include <string>
#include <vector>

namespace tq {

enum class Kind { Text, Spin, Check, List, Track, Memo, Grid, Radio };

// What may be typed into a text field or spin edit. A frequency takes digits, and a dot for MHz.
enum class Typing { Any, Digits, DigitsAndDot, CalledNumber, Frequency };

// Where a setting sits in the main window (Frame: outside the pages).
enum class SettingPage { Frame, Value, Channels, Groups, Menu, Messages, CallRecords, Test };

struct SettingDef {
    std::string name;               // control name, e.g. "Efreq7"
    Kind kind = Kind::Text;
    std::string defaultText;        // Text, Memo: start-up text (UTF-8 here, GBK in the model)
    int defaultValue = 0;           // Spin, Check/Radio (0/1), List index, Track position
    int min = 0, max = 0, step = 1; // Spin, Track (min is 0 for a track bar)
    int maxBytes = 0;               // Text, Memo: most GBK bytes the user can type; 0 = no limit
    const std::vector<std::string>* items = nullptr;  // List: item texts (UTF-8)
    int columns = 0, rows = 0;      // Grid: columns incl. column 0, entries excl. row 0
    bool readOnly = false;          // Grid, Text: display only
    bool enabledAtStart = true;
    // An edit of the parameters: undone and redone, and counted as a change to save. Not the
    // displays the program fills, nor the choice of the port the terminal is on.
    bool tracked = true;
    Typing typing = Typing::Any;
    std::string caption;            // caption shown beside the control (UTF-8), may be empty
    std::string hint;               // tooltip (UTF-8), may be empty
    std::string radioGroup;         // Radio: buttons of one group exclude each other

    SettingPage page = SettingPage::Frame;
    std::string group;              // caption of the group box holding it (UTF-8), may be empty
    std::vector<std::string> columnTitles;  // Grid: row 0 titles of columns 1 onward (UTF-8)
    std::vector<std::string> firstEntry;    // Grid: start-up texts of row 1, columns 1 onward

    // The default a parameter file uses for a key it lacks is not here: the file's key list
    // (paramfile/param_keys) holds it, beside the file's own key order.
};

}  // namespace tq
