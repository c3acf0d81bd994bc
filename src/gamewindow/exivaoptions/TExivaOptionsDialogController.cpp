/*
 * Keeps an editable copy of the locate settings next to the stored ones and turns Apply into one
 * game action that carries the whole state. Storage signals refresh the flags, while the QML
 * setters change only the local copy. The whitelists have no local copy: their getters read the
 * storage, and the edited text comes back as arguments of Apply. Nothing here writes to the
 * storage.
 */
#include "gamewindow/exivaoptions/TExivaOptionsDialogController.h"

#include "config/TExivaOptionsStorage.h"
#include "game/EWorldType.h"
#include "game/IGameSession.h"
#include "input/TGameActionUpdateExivaOptions.h"

#include <QUrl>

#include <set>

namespace quarn::gamewindow {

namespace {

const QUrl exivaOptionsDialogUrl(QStringLiteral("qrc:/qml/ExivaOptionsDialog.qml"));
constexpr int32_t showDialogActionType = 155;

// The set makes the lines sorted and unique: {B, A} becomes "A\nB\n". An empty set joins to an
// empty string, which leaves the single newline.
QString whitelistText(const std::set<QString>& names)
{
    const QStringList lines(names.begin(), names.end());
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The reverse of whitelistText. Skipping empty parts drops blank lines and the trailing newline,
// and the set merges exact duplicates, so "B\n\nA\nB\n" gives {A, B}. Spaces and letter case still
// make names different.
std::set<QString> namesOfLines(const QString& text)
{
    // Names are kept as typed: the server decides what it accepts.
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return { lines.begin(), lines.end() };
}

} // namespace

TExivaOptionsDialogController::TExivaOptionsDialogController(QQmlEngine* engine, QQuickItem* parentItem)
    : TDialogControllerBase(engine, parentItem, nullptr)
    , m_noticeBox(engine, parentItem, nullptr)
{
    // No handler is connected to the notice's button here, so the box has to close itself.
    m_noticeBox.closeOnButtonClick = true;
}

void TExivaOptionsDialogController::close()
{
    m_noticeBox.close();
    TDialogControllerBase::close();
}

void TExivaOptionsDialogController::createQmlItem()
{
    createQmlItemFromUrl(exivaOptionsDialogUrl);
}

// The old connections go before the storage is replaced, so a late update from the previous
// session cannot reach the dialog. A null session, or one without a storage, leaves m_storage
// null, which the other methods check for.
void TExivaOptionsDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    close();
    m_connections.disconnectAll();
    m_storage.reset();
    m_session = std::move(session);
    if (m_session)
        m_storage = m_session->getExivaOptionsStorage();
    if (m_storage) {
        using S = exivaoptions::TExivaOptionsStorage;
        m_connections.addConnection(connect(
            m_storage.get(), &S::allowEveryoneChanged, this, &TExivaOptionsDialogController::onAllowEveryoneChanged));
        m_connections.addConnection(connect(
            m_storage.get(), &S::allowedGroupsChanged, this, &TExivaOptionsDialogController::onAllowedGroupsChanged));
        m_connections.addConnection(connect(m_storage.get(), &S::characterWhitelistChanged, this,
            &TExivaOptionsDialogController::characterWhitelistChanged));
        m_connections.addConnection(connect(
            m_storage.get(), &S::guildWhitelistChanged, this, &TExivaOptionsDialogController::guildWhitelistChanged));
    }
    // The signals report only later changes, so the current state is pulled once by hand. This
    // also runs without a storage, which makes QML re-read the whitelists as empty.
    onAllowEveryoneChanged();
    onAllowedGroupsChanged();
    emit characterWhitelistChanged();
    emit guildWhitelistChanged();
}

// Changes the dialog's copy only; nothing is sent before Apply. Returning on an equal value keeps
// a QML control bound in both directions from looping.
void TExivaOptionsDialogController::setAllowEveryone(bool allow)
{
    if (allow == m_allowEveryone)
        return;
    m_allowEveryone = allow;
    emit allowEveryoneChanged();
}

// The group flags share one change signal, so changing one makes QML re-read them all.
void TExivaOptionsDialogController::setGroupFlag(bool& flag, bool allow)
{
    if (allow == flag)
        return;
    flag = allow;
    emit allowedGroupsChanged();
}

void TExivaOptionsDialogController::setAllowGuild(bool allow)
{
    setGroupFlag(m_allowGuild, allow);
}

void TExivaOptionsDialogController::setAllowParty(bool allow)
{
    setGroupFlag(m_allowParty, allow);
}

void TExivaOptionsDialogController::setAllowVIPs(bool allow)
{
    setGroupFlag(m_allowVIPs, allow);
}

void TExivaOptionsDialogController::setAllowCharacterWhitelist(bool allow)
{
    setGroupFlag(m_allowCharacterWhitelist, allow);
}

void TExivaOptionsDialogController::setAllowGuildWhitelist(bool allow)
{
    setGroupFlag(m_allowGuildWhitelist, allow);
}

QString TExivaOptionsDialogController::characterWhitelist() const
{
    return m_storage ? whitelistText(m_storage->characterWhitelist()) : QString();
}

QString TExivaOptionsDialogController::guildWhitelist() const
{
    return m_storage ? whitelistText(m_storage->guildWhitelist()) : QString();
}

void TExivaOptionsDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getType() == showDialogActionType)
        showDialog();
}

// In a session on another world type only the notice appears. Without a session the check is
// skipped and the dialog opens.
void TExivaOptionsDialogController::showDialog()
{
    if (m_session && m_session->getWorldType() != game::EWorldType::OptionalPvp) {
        m_noticeBox.showMessage(qtTrId("exivaoptions_only_optional_pvp_caption"),
            qtTrId("exivaoptions_only_optional_pvp_text"), TMessageDialogButton::createOkButtons());
        return;
    }
    createQmlItem();
    show();
}

void TExivaOptionsDialogController::closeDialog()
{
    close();
}

void TExivaOptionsDialogController::closeButtonClicked()
{
    close();
}

// The flags come from the members, the names from the typed text. The dialog stays open, and
// without a storage nothing is published.
void TExivaOptionsDialogController::applyButtonClicked(QString CharacterWhitelistString, QString GuildWhitelistString)
{
    if (!m_storage)
        return;
    emit publishGameAction(std::make_shared<input::TGameActionUpdateExivaOptions>(m_allowEveryone, m_allowGuild,
        m_allowParty, m_allowVIPs, m_allowCharacterWhitelist, m_allowGuildWhitelist,
        namesOfLines(CharacterWhitelistString), namesOfLines(GuildWhitelistString)));
}

// Replaces an edit not yet applied with the stored value, and announces it even when it is
// unchanged. Without a storage the flag becomes false.
void TExivaOptionsDialogController::onAllowEveryoneChanged()
{
    m_allowEveryone = m_storage && m_storage->allowEveryone();
    emit allowEveryoneChanged();
}

void TExivaOptionsDialogController::onAllowedGroupsChanged()
{
    // Without a storage the group flags keep their last values, unlike allowEveryone, which is
    // reset.
    if (m_storage) {
        m_allowGuild = m_storage->allowGuild();
        m_allowParty = m_storage->allowParty();
        m_allowVIPs = m_storage->allowVIPs();
        m_allowCharacterWhitelist = m_storage->allowCharacterWhitelist();
        m_allowGuildWhitelist = m_storage->allowGuildWhitelist();
    }
    emit allowedGroupsChanged();
}

} // namespace quarn::gamewindow
