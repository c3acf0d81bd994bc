// The older client's configuration file, imported once: every line is the file's.

#include "FuzzSupport.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"
#include "client/TStandAloneClientConfigConverter.h"

#include <QTextStream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Static, so the factory is built once, on the first input, and the converter of each later
    // input shares it.
    static const auto factory = std::make_shared<quarn::appearances::TAppearanceInstanceFactory>(
        std::make_shared<quarn::appearances::TAppearancesManager>());
    QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    // The stream reads straight from the string it points to, so text must outlive it.
    QTextStream stream(&text);
    quarn::config::TStandAloneClientConfigConverter converter(factory);
    converter.convertConfigurationStream(stream);
    return 0;
}
