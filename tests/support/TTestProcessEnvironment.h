#pragma once
// What every test process sets up before Qt starts, so that tests running side by side cannot meet: a temporary
// directory of its own and, for the tests that draw on a real X display, an X server of its own.

#include "support/TXvfbServer.h"

#include <QTemporaryDir>
#include <memory>

namespace quarn::testsupport {

class TTestProcessEnvironment {
public:
    // Points TMPDIR at a fresh directory, removed at the end: what Qt keeps in the temporary directory, such as
    // the key file of the running-client marker, belongs to this process and the programs it starts. When
    // QT_QPA_PLATFORM is "xcb" (the "ui" tests), starts an Xvfb server, points DISPLAY at it and, unless
    // LP_NUM_THREADS is set, keeps Mesa's software rasteriser in the drawing thread.
    TTestProcessEnvironment();
    ~TTestProcessEnvironment();
    TTestProcessEnvironment(const TTestProcessEnvironment&) = delete;
    TTestProcessEnvironment& operator=(const TTestProcessEnvironment&) = delete;

private:
    QTemporaryDir m_temporaryDirectory;
    std::unique_ptr<TXvfbServer> m_xServer;
};

} // namespace quarn::testsupport
