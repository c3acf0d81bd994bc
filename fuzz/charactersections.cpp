// A character's configuration file: every section is read from whatever JSON the file holds, and a section
// read back from its own save must be stable.

#include "FuzzSupport.h"

#include "config/TActionBarOptions.h"
#include "config/TSidebarOptions.h"

#include <QJsonDocument>

#include <cstdlib>

namespace {

void loadAndCheckRoundTrip(quarn::config::ICharacterConfigurationBase& section,
    quarn::config::ICharacterConfigurationBase& again, const QJsonObject& document)
{
    section.loadSection(document.value(section.getSectionName()).toObject());
    const QJsonObject saved = section.saveSection();
    again.loadSection(saved);
    if (again.saveSection() != saved)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonDocument document
        = QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)));
    quarn::config::TSidebarOptions sidebars, sidebarsAgain;
    loadAndCheckRoundTrip(sidebars, sidebarsAgain, document.object());
    quarn::config::TActionBarOptions actionBars, actionBarsAgain;
    loadAndCheckRoundTrip(actionBars, actionBarsAgain, document.object());
    return 0;
}
