#pragma once
// Takes over the settings of the older stand-alone client: reads its "Key = Value"
// configuration file into an options store, chat and ignore-list records and hotkey
// sets of its own, which the game client then applies to the player's options.
// It needs the appearance types for object hotkeys, so it lives with the game client.

#include "config/TChatOptions.h"
#include "config/TClientOptions.h"
#include "config/THotkeyOptions.h"
#include "config/TWhiteBlacklistOptions.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <memory>

namespace quarn::appearances {
class TAppearanceInstanceFactory;
}

namespace quarn::config {

class TStandAloneClientConfigConverter {
public:
    struct TPreprocessedLine {
        QString key;
        QString value;
    };

    explicit TStandAloneClientConfigConverter(
        std::shared_ptr<quarn::appearances::TAppearanceInstanceFactory> appearanceInstanceFactory);

    // Reads every line of the stream into the converter's results. Returns whether any
    // line was recognised, so that a caller can refuse a file that is no such configuration.
    bool convertConfigurationStream(QTextStream& stream);

    const TClientOptions& getClientOptions() const { return m_clientOptions; }
    const TChatOptions& getChatOptions() const { return m_chatOptions; }
    const TWhiteBlacklistOptions& getWhiteBlacklistOptions() const { return m_whiteBlacklistOptions; }
    const THotkeyOptions& getHotkeyOptions() const { return m_hotkeyOptions; }

private:
    bool parseLine(const TPreprocessedLine& line);
    bool parseGeneralOptions(const TPreprocessedLine& line);
    bool parseConsoleOptions(const TPreprocessedLine& line);
    bool parseCreatureOptions(const TPreprocessedLine& line);
    bool parseGraphicOptions(const TPreprocessedLine& line);
    bool parseNPCTradeOptions(const TPreprocessedLine& line);
    bool parseSkillBarOptions(const TPreprocessedLine& line);
    bool parseVipWidgetOptions(const TPreprocessedLine& line);
    bool parseOpenDialogOptions(const TPreprocessedLine& line);
    bool parseOpenChannelOptions(const TPreprocessedLine& line);
    bool parseIgnoreListOptions(const TPreprocessedLine& line);
    bool parseHotkeyOptions(const TPreprocessedLine& line);
    bool parseAutomapAndModeOptions(const TPreprocessedLine& line);

    bool addHotkey(QStringList elements);

    std::shared_ptr<quarn::appearances::TAppearanceInstanceFactory> m_appearanceInstanceFactory;
    TClientOptions m_clientOptions;
    TChatOptions m_chatOptions;
    TWhiteBlacklistOptions m_whiteBlacklistOptions;
    THotkeyOptions m_hotkeyOptions;
};

} // namespace quarn::config
