#include "support/TTestProcessEnvironment.h"

#include <QFile>
#include <stdexcept>

namespace quarn::testsupport {

TTestProcessEnvironment::TTestProcessEnvironment()
{
    if (!m_temporaryDirectory.isValid())
        throw std::runtime_error("cannot create the test's temporary directory");
    qputenv("TMPDIR", QFile::encodeName(m_temporaryDirectory.path()));
    if (qgetenv("QT_QPA_PLATFORM") == "xcb") {
        m_xServer = std::make_unique<TXvfbServer>();
        qputenv("DISPLAY", m_xServer->display().toLocal8Bit());
        // Mesa's software rasteriser hands each frame to a thread per core by default. The window tests run
        // many processes side by side, and those hand-offs cost a third of a window test's CPU time without
        // its frames arriving any sooner: each process draws in its render thread alone.
        if (qEnvironmentVariableIsEmpty("LP_NUM_THREADS"))
            qputenv("LP_NUM_THREADS", "0");
    }
}

TTestProcessEnvironment::~TTestProcessEnvironment() = default;

} // namespace quarn::testsupport
