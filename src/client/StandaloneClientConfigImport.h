#pragma once
// Applies an older stand-alone client's configuration file to the player's options.

#include <QString>

#include <memory>

namespace quarn::appearances {
class TAppearanceInstanceFactory;
}
namespace quarn::config {
class TClientOptions;
}

namespace quarn::client {

// Replaces the player's option values (those the file does not set return to their
// defaults), chat, ignore-list and hotkey records by what the file holds. A file that
// cannot be opened, or in which no line is a setting of the older client, changes
// nothing: an import must never reset the player's options for nothing. Returns
// whether the import was applied.
bool convertStandaloneClientConfig(const QString& path,
    std::shared_ptr<quarn::appearances::TAppearanceInstanceFactory> appearanceInstanceFactory,
    quarn::config::TClientOptions& clientOptions);

} // namespace quarn::client
