#pragma once
// SerialPort on the browser's Web Serial, through the page's line (site/serial_line.js): the
// port the person chose with "连接终端", opened at 115200 8N1 without flow control. Reads wait
// on the browser's event loop (the job is suspended meanwhile), so the page keeps painting.
#include <chrono>
#include <memory>
#include <string>

#include "link/serial_link.h"
#include "link/serial_port.h"

namespace tq::web {

class WebSerialPort : public SerialPort {
public:
    // nullptr and the reason when no port is chosen (and the person chose none when asked) or
    // the chosen one cannot be opened.
    static std::unique_ptr<WebSerialPort> open(OpenFailure& failure);
    ~WebSerialPort() override;
    WebSerialPort(const WebSerialPort&) = delete;
    WebSerialPort& operator=(const WebSerialPort&) = delete;

    void purgeReceive() override;
    std::size_t write(std::span<const std::uint8_t> bytes, const WriteTimeouts& t) override;
    std::size_t read(std::span<std::uint8_t> buffer, const ReadTimeouts& t) override;

private:
    WebSerialPort() = default;

    // When the bytes written so far have all crossed the line.
    std::chrono::steady_clock::time_point lineFree_{};
};

// What the link opens in the page: the line, whatever device name the port rule gave.
SerialLink::Opener webOpener();
// The line under an open failure's message in the page: what to do in the browser.
std::string webOpenFailureHint(const OpenFailure& failure);
// WaitMs in the page: the browser's timer, so the page is not frozen meanwhile.
void webWaitMs(int ms);

}  // namespace tq::web
