/*
 * Converts the file into a converter's own options first and copies them to the player's only
 * after success, so both failure returns leave clientOptions untouched.
 */
#include "client/StandaloneClientConfigImport.h"

#include "client/TStandAloneClientConfigConverter.h"

#include <QFile>
#include <QTextStream>
#include <QtDebug>

namespace quarn::client {

bool convertStandaloneClientConfig(const QString& path,
    std::shared_ptr<quarn::appearances::TAppearanceInstanceFactory> appearanceInstanceFactory,
    quarn::config::TClientOptions& clientOptions)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning().noquote() << "The older client's configuration" << path
                             << "could not be opened:" << file.errorString();
        return false;
    }
    // The stream only points to the file, which must therefore outlive it.
    QTextStream stream(&file);
    quarn::config::TStandAloneClientConfigConverter converter(std::move(appearanceInstanceFactory));
    if (!converter.convertConfigurationStream(stream)) {
        qWarning().noquote() << "The file" << path << "holds no setting of the older client; nothing was imported";
        return false;
    }
    clientOptions.copyOptionValuesFrom(converter.getClientOptions());
    // The option values above and these three records travel separately, so a new kind of record
    // needs its own line here.
    clientOptions.setChatOptions(converter.getChatOptions());
    clientOptions.setWhiteBlacklistOptions(converter.getWhiteBlacklistOptions());
    clientOptions.setHotkeyOptions(converter.getHotkeyOptions());
    return true;
}

} // namespace quarn::client
