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
    }
}

TTestProcessEnvironment::~TTestProcessEnvironment() = default;

} // namespace quarn::testsupport
