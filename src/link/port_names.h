#pragma once
// Which device a port name of `CBComm` ("COM1" .. "COM10") opens.
//
// The rule, in order:
//   1. an override set with setPortOverride (the command line's --port COM3=/dev/ttyUSB0);
//   2. the environment variable TQ350_<name>, e.g. TQ350_COM3=/dev/ttyUSB0, when not empty;
//   3. the mapping the person remembered (`tq350 ports COM3=DEVICE`, or the window's port list);
//   4. "COMn" (n >= 1) -> /dev/ttyS{n-1}, so COM1 is /dev/ttyS0 and COM10 is /dev/ttyS9;
//   5. any other name -> /dev/<name> (a name that already starts with '/' is used as it is).
// The name itself is what the window and the messages show; only the device changes.
#include <map>
#include <string>
#include <string_view>

namespace tq {

enum class PortSource { Option, Environment, Remembered, Default };

struct PortChoice {
    std::string device;
    PortSource source = PortSource::Default;
};

PortChoice choosePort(std::string_view comName);
std::string portDevice(std::string_view comName);

// A per-port override for this run; an empty device removes it.
void setPortOverride(std::string_view comName, std::string_view device);
void clearPortOverrides();

// "--port" argument "COM3=/dev/ttyUSB0": sets the override; false when the text has no
// name, no '=' or no device.
bool parsePortOverride(std::string_view assignment);

// The remembered mappings (name -> device) as the user's configuration holds them; replaces
// the earlier set. Empty devices are left out.
void setRememberedPorts(std::map<std::string, std::string> ports);

// The item text of `CBComm` at a list index: "COM1" for 0 .. "COM10" for 9, "" for none.
std::string comPortName(int index);

// How the rule's source reads in a listing: "--port", "TQ350_COM3", "remembered", "default".
std::string describeSource(std::string_view comName, PortSource source);

}  // namespace tq
