/*
 * Keeps a list model in step with the entry range of one chat channel and tracks a text selection
 * across its rows. Each change of the channel's range passes through onIdRangeChanged, which drops
 * old rows at the back and adds new ones at the front, shifting the selection rows along. Lines
 * are formatted when they are added and again when the display options change, while their size is
 * measured only when a view asks for it. Row numbers and entry ids run in opposite directions: a
 * higher row is an older entry.
 */
#include "gamewindow/chat/TChatChannelController.h"

#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/session/TChatChannel.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/chat/ChatLineFormatting.h"
#include "gamewindow/chat/TChatTutorialMarkerRenderInfo.h"
#include "input/MouseControlTables.h"
#include "input/TGameActionCopyTextToClipboard.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "input/gameplay/TChatGameActionProvider.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace quarn::gamewindow {

namespace {
constexpr int chatLineContextMenuAction = 2;
constexpr uint16_t helpChannelID = 7;
const std::vector<int32_t> chatLineContextMenuTemplate { 44, 61, 123, 161, 162, 1, 57, 141, 58, 1, 148, 149, 1, 172,
    163, 1, 156, 1, 59 };
} // namespace

TChatChannelController::TChatChannelController(std::shared_ptr<config::TClientOptions> clientOptions,
    std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper, bool secondary)
    : m_clientOptions(std::move(clientOptions))
    , m_mouseMapper(std::move(mouseMapper))
    , m_secondary(secondary)
    , m_font(QStringLiteral("Verdana"), 8, QFont::Bold, false)
{
    if (!m_clientOptions)
        return;
    // Run once by hand to take over the current options, as the signal reports only later changes.
    // No lines exist yet, so this just stores the flags.
    onChatChannelControllerOptionsChanged();
    connect(m_clientOptions.get(), &config::TClientOptions::chatChannelControllerOptionsChanged, this,
        &TChatChannelController::onChatChannelControllerOptionsChanged);
}

TChatChannelController::~TChatChannelController() = default;

int TChatChannelController::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant TChatChannelController::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const TChatLine& line = m_lines[static_cast<size_t>(index.row())];
    switch (role) {
    case ChatTextRole:
        return line.html;
    case SelectionStartIndexRole:
        return line.selectionStart;
    case SelectionEndIndexRole:
        return line.selectionEnd;
    case Qt::SizeHintRole: {
        // Measuring lays out a whole document, so it is done on first request and not when the
        // line is built.
        if (line.cachedWidth < 0 || line.cachedHeight < 0) {
            // Measuring is caching: the size stays until the width or the font changes.
            auto& cached = const_cast<TChatLine&>(line);
            const QSize size = measure(line);
            cached.cachedWidth = size.width();
            cached.cachedHeight = size.height();
        }
        return QSize(line.cachedWidth, line.cachedHeight);
    }
    case TutorialMarkerRole:
        return tutorialMarkerOf(line);
    default:
        return {};
    }
}

QHash<int, QByteArray> TChatChannelController::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(ChatTextRole, "chatText");
    names.insert(SelectionStartIndexRole, "selectionStartIndex");
    names.insert(SelectionEndIndexRole, "selectionEndIndex");
    names.insert(Qt::SizeHintRole, "sizeHint");
    names.insert(TutorialMarkerRole, "tutorialMarker");
    return names;
}

bool TChatChannelController::isFixedChannelKind(chat::EChatChannelIdentifierKind kind)
{
    return kind == chat::EChatChannelIdentifierKind::Local || kind == chat::EChatChannelIdentifierKind::ServerLog;
}

bool TChatChannelController::canSubscribeToServerLog() const
{
    return m_channel && !isFixedChannelKind(m_channel->getIdentifier()->getKind());
}

bool TChatChannelController::isSubscribedToServerLog() const
{
    return m_channel && m_channel->isSubscribedToServerLog();
}

bool TChatChannelController::writesToLocalChat() const
{
    // Without a channel, and for a closed one in the default case below, there is nowhere else for
    // the text to go, so local chat takes it.
    if (!m_channel)
        return true;
    switch (m_channel->getIdentifier()->getKind()) {
    case chat::EChatChannelIdentifierKind::Local:
    case chat::EChatChannelIdentifierKind::ServerLog:
    case chat::EChatChannelIdentifierKind::Loot:
    case chat::EChatChannelIdentifierKind::CharacterTracking:
        return true;
    default:
        return m_channel->isClosed();
    }
}

QString TChatChannelController::getChannelName() const
{
    return m_channel ? m_channel->getIdentifier()->getChannelName() : QString();
}

// Swaps the shown channel. The old one is fully detached first, then the rows are filled by a
// direct call to onIdRangeChanged, since the signal connected afterwards reports only later
// changes. Passing null leaves the view empty; passing the channel already shown keeps rows and
// selection and just scrolls.
void TChatChannelController::setChatChannel(const std::shared_ptr<chat::TChatChannel>& channel)
{
    if (channel == m_channel) {
        emit scrollViewToEnd();
        return;
    }
    resetChatChannel();
    if (!channel)
        return;
    // Must be set before onIdRangeChanged, which returns at once without a channel and reads the
    // entries through it.
    m_channel = channel;
    onIdRangeChanged(m_channel->getFirstEntryID(), m_channel->getAfterLastEntryID());
    connect(m_channel.get(), &chat::TChatChannel::idRangeChanged, this, &TChatChannelController::onIdRangeChanged);
    connect(m_channel.get(), &chat::TChatChannel::serverLogSubscriptionChanged, this,
        &TChatChannelController::chatChannelPropertyChanged);
    connect(m_channel.get(), &chat::TChatChannel::isClosedChanged, this,
        &TChatChannelController::chatChannelPropertyChanged);
    connect(m_channel.get(), &chat::TChatChannel::tutorialMarkerChanged, this, [this] {
        // The cached object is dropped before the rows are announced, so that a view reading the
        // role again gets one built from the new marker.
        dropTutorialMarkerRenderInfo();
        emitChangedForAllRows({ TutorialMarkerRole });
    });
    emit chatChannelPropertyChanged();
    emit chatChannelChanged();
}

void TChatChannelController::resetChatChannel()
{
    if (m_channel) {
        // Cuts every connection from the channel to this model, including the lambda. The channel
        // is shared and may live on; its later signals must not touch the rows of the next one.
        disconnect(m_channel.get(), nullptr, this, nullptr);
        m_channel.reset();
        emit chatChannelPropertyChanged();
        emit chatChannelChanged();
    }
    // Rows go after the channel is released, so slots of the two signals above can still read rows
    // while m_channel is null.
    removeAllLines();
}

void TChatChannelController::removeAllLines()
{
    // Reset before the early return, so an empty model has its selection rows at 0 too.
    m_selectionUpperRow = m_selectionLowerRow = m_selectionMovingRow = 0;
    dropTutorialMarkerRenderInfo();
    if (m_lines.empty())
        return;
    beginRemoveRows({}, 0, rowCount() - 1);
    m_lines.clear();
    endRemoveRows();
    emit scrollViewToEnd();
}

void TChatChannelController::onChatChannelControllerOptionsChanged()
{
    onEntryFormatChanged(m_clientOptions->getBoolOption(config::EClientOption::ConsoleShowTimestamps),
        m_clientOptions->getBoolOption(config::EClientOption::ConsoleShowTimestampsSeconds),
        m_clientOptions->getBoolOption(config::EClientOption::ConsoleShowLevels));
}

void TChatChannelController::onEntryFormatChanged(bool ShowTimestamp, bool ShowTimestampSeconds, bool ShowLevel)
{
    if (ShowTimestamp == m_showTimestamp && ShowTimestampSeconds == m_showTimestampSeconds && ShowLevel == m_showLevel)
        return;
    m_showTimestamp = ShowTimestamp;
    m_showTimestampSeconds = ShowTimestampSeconds;
    m_showLevel = ShowLevel;
    // With nothing shown, storing the flags is enough: buildLine uses them for lines added later.
    if (m_lines.empty() || !m_channel)
        return;
    for (TChatLine& line : m_lines)
        formatChatChannelRow(
            line, m_channel->getEntry(line.entryId), m_showTimestamp, m_showTimestampSeconds, m_showLevel);
    dropTutorialMarkerRenderInfo();
    // Formatting clears every line's selection.
    m_selectionUpperRow = m_selectionLowerRow = m_selectionMovingRow = 0;
    // The size role is included because formatting also discards each line's cached size.
    emitChangedForAllRows(
        { ChatTextRole, Qt::SizeHintRole, SelectionStartIndexRole, SelectionEndIndexRole, TutorialMarkerRole });
}

TChatLine TChatChannelController::buildLine(chat::TChatEntryID id) const
{
    TChatLine line;
    line.entryId = id;
    formatChatChannelRow(line, m_channel->getEntry(id), m_showTimestamp, m_showTimestampSeconds, m_showLevel);
    return line;
}

// Fills an empty model with the ids from firstId up to, but not including, afterLastId. The range
// must not be empty, or beginInsertRows would get a last row of -1; onIdRangeChanged makes sure of
// both. For 5 and 8 it announces rows 0 to 2 and appends the ids 7, 6, 5, so the newest lands in
// row 0.
void TChatChannelController::insertAllLines(chat::TChatEntryID firstId, chat::TChatEntryID afterLastId)
{
    beginInsertRows({}, 0, static_cast<int>(afterLastId - firstId) - 1);
    for (chat::TChatEntryID id = afterLastId; id-- > firstId;)
        m_lines.push_back(buildLine(id));
    endInsertRows();
    emit scrollViewToEnd();
}

// Brings the rows in line with the half-open id range [FirstId, AfterLastId). With ids 5 to 7
// shown and a new range of 6 to 9, the row of 5 is removed at the back and 8 is inserted at row 0;
// 6 and 7 keep their formatting, size and selection.
void TChatChannelController::onIdRangeChanged(chat::TChatEntryID FirstId, chat::TChatEntryID AfterLastId)
{
    if (!m_channel)
        return;
    if (FirstId >= AfterLastId) {
        removeAllLines();
        return;
    }
    if (m_lines.empty()) {
        insertAllLines(FirstId, AfterLastId);
        return;
    }
    while (!m_lines.empty() && m_lines.back().entryId < FirstId) {
        const int last = rowCount() - 1;
        // The marker object describes a place in the line about to go, so it goes as well. This
        // check has to run while the line is still in the deque.
        if (m_tutorialMarkerRenderInfo && m_channel->getTutorialMarker()
            && m_channel->getTutorialMarker()->entryID == m_lines.back().entryId)
            dropTutorialMarkerRenderInfo();
        beginRemoveRows({}, last, last);
        m_lines.pop_back();
        endRemoveRows();
        // The selection's ends stay on lines that still exist.
        const int newLast = std::max(last - 1, 0);
        m_selectionUpperRow = std::min(m_selectionUpperRow, newLast);
        m_selectionLowerRow = std::min(m_selectionLowerRow, newLast);
        m_selectionMovingRow = std::min(m_selectionMovingRow, newLast);
        if (m_autoScroll)
            emit scrollViewToEnd();
    }
    // The new range starts after everything that was shown, so no row survived to continue from
    // and the model is filled afresh.
    if (m_lines.empty()) {
        m_selectionUpperRow = m_selectionLowerRow = m_selectionMovingRow = 0;
        insertAllLines(FirstId, AfterLastId);
        return;
    }
    // Ids ascend while each is put in front, which keeps the newest at row 0. Each row gets its
    // own begin and end pair, so the model is consistent whenever a view reads it.
    for (chat::TChatEntryID id = m_lines.front().entryId + 1; id < AfterLastId; ++id) {
        beginInsertRows({}, 0, 0);
        m_lines.push_front(buildLine(id));
        endInsertRows();
        // The selection's ends follow their lines up by one row.
        ++m_selectionUpperRow;
        ++m_selectionLowerRow;
        ++m_selectionMovingRow;
        if (m_autoScroll)
            emit scrollViewToEnd();
    }
}

void TChatChannelController::layOut(QTextDocument& document, const TChatLine& line) const
{
    document.setDefaultFont(m_font);
    document.setDocumentMargin(0);
    document.setUseDesignMetrics(false);
    document.setTextWidth(m_chatWidth);
    document.setHtml(line.html);
}

// Needs no font or width, as neither changes the characters. Selection positions are offsets into
// this text.
QString TChatChannelController::plainTextOf(const TChatLine& line) const
{
    QTextDocument document;
    document.setHtml(line.html);
    return document.toPlainText();
}

QSize TChatChannelController::measure(const TChatLine& line) const
{
    QTextDocument document;
    layOut(document, line);
    const QSizeF size = document.size();
    // Adding 0.5 before the cast rounds to the nearest pixel: 41.6 becomes 42 and 41.4 becomes 41.
    return { static_cast<int>(size.width() + 0.5), static_cast<int>(size.height() + 0.5) };
}

// Gives the marker object for the one line the channel's marker names, and an empty value for the
// others. The object is built on first request by searching the line's first block for a link
// whose target equals the marker's keyword, then reused until dropTutorialMarkerRenderInfo runs.
// If no link matches, nothing is cached and the next request searches again.
QVariant TChatChannelController::tutorialMarkerOf(const TChatLine& line) const
{
    if (!m_channel)
        return {};
    const std::shared_ptr<chat::TKeywordGuiTutorialMarkerInfo> marker = m_channel->getTutorialMarker();
    if (!marker || marker->entryID != line.entryId)
        return {};
    if (!m_tutorialMarkerRenderInfo) {
        QTextDocument document;
        layOut(document, line);
        const QVector<QTextLayout::FormatRange> ranges = document.firstBlock().textFormats();
        const auto found = std::find_if(ranges.begin(), ranges.end(), [&marker](const QTextLayout::FormatRange& range) {
            const QString target = range.format.anchorHref();
            return !target.isEmpty() && target == marker->keyword;
        });
        if (found == ranges.end())
            return {};
        // Owned by the model: QML only borrows it while the line shows the marker.
        m_tutorialMarkerRenderInfo = new TChatTutorialMarkerRenderInfo(marker->markerID, found->start,
            found->format.anchorHref().size(), const_cast<TChatChannelController*>(this));
    }
    return QVariant::fromValue<QObject*>(m_tutorialMarkerRenderInfo);
}

void TChatChannelController::dropTutorialMarkerRenderInfo()
{
    if (!m_tutorialMarkerRenderInfo)
        return;
    // Deletion waits for the event loop, because QML may still be using the object during the
    // current call. The pointer is cleared at once, so the next request builds a new one.
    m_tutorialMarkerRenderInfo->deleteLater();
    m_tutorialMarkerRenderInfo = nullptr;
}

void TChatChannelController::setChatWidth(int NewWidth)
{
    if (NewWidth == m_chatWidth)
        return;
    m_chatWidth = NewWidth;
    // Only marks the sizes as outdated; each line is measured again when its size hint is next
    // read.
    for (TChatLine& line : m_lines)
        line.cachedWidth = line.cachedHeight = -1;
    emitChangedForAllRows({ Qt::SizeHintRole });
}

void TChatChannelController::setChatFont(const QFont& NewFont)
{
    if (NewFont == m_font)
        return;
    m_font = NewFont;
    for (TChatLine& line : m_lines)
        line.cachedWidth = line.cachedHeight = -1;
    dropTutorialMarkerRenderInfo();
    emitChangedForAllRows({ Qt::SizeHintRole, TutorialMarkerRole });
}

void TChatChannelController::emitChangedForAllRows(const QVector<int>& roles)
{
    if (!m_lines.empty())
        emit dataChanged(index(0), index(rowCount() - 1), roles);
}

void TChatChannelController::emitSelectionChanged(int firstRow, int lastRow)
{
    emit dataChanged(index(firstRow), index(lastRow), { SelectionStartIndexRole, SelectionEndIndexRole });
}

void TChatChannelController::setLineSelection(int row, int start, int end, int fixedPosition)
{
    TChatLine& line = m_lines[static_cast<size_t>(row)];
    line.selectionStart = start;
    line.selectionEnd = end;
    line.selectionFixedPosition = fixedPosition;
}

// The selection end that stays put while the other is dragged. With upper row 5, lower row 2 and
// the moving end at 2, the anchor is 5. In a selection within one row all three are equal, and
// that row is returned.
int TChatChannelController::anchorRow() const
{
    return m_selectionMovingRow == m_selectionUpperRow ? m_selectionLowerRow : m_selectionUpperRow;
}

// Clears the old selection and sets an empty one at the given place, which becomes the fixed end
// for later updateSelection calls. A row outside the model is ignored and leaves the old selection
// alone; a position outside the line is clamped to it.
void TChatChannelController::startNewSelection(int EntryIndex, int CursorPosition)
{
    if (m_lines.empty() || EntryIndex < 0 || EntryIndex >= rowCount())
        return;
    for (int row = m_selectionLowerRow; row <= m_selectionUpperRow; ++row)
        setLineSelection(row, 0, 0, 0);
    emitSelectionChanged(m_selectionLowerRow, m_selectionUpperRow);
    const int position = std::clamp(CursorPosition, 0, m_lines[static_cast<size_t>(EntryIndex)].plainLength);
    setLineSelection(EntryIndex, position, position, position);
    m_selectionUpperRow = m_selectionLowerRow = m_selectionMovingRow = EntryIndex;
    emitSelectionChanged(EntryIndex, EntryIndex);
}

// Moves the free end of the selection to the given place and recomputes the affected rows from the
// anchor. The anchor's row and position come from the previous state, so both are read before the
// loop and the row fields change only after it.
void TChatChannelController::updateSelection(int EntryIndex, int CursorPosition)
{
    if (m_lines.empty() || EntryIndex < 0 || EntryIndex >= rowCount())
        return;
    const int anchor = anchorRow();
    const int anchorPosition = m_lines[static_cast<size_t>(anchor)].selectionFixedPosition;
    const int moving = EntryIndex;
    const int position = std::clamp(CursorPosition, 0, m_lines[static_cast<size_t>(moving)].plainLength);
    // The previous moving row is part of the span so that rows the drag has left are cleared. With
    // the anchor at 5 and the end moving from 2 back to 4, rows 2 to 5 are visited: 2 and 3 are
    // cleared, 4 is selected up to the cursor, 5 from the anchor position on.
    const int first = std::min({ anchor, moving, m_selectionMovingRow });
    const int last = std::max({ anchor, moving, m_selectionMovingRow });
    for (int row = first; row <= last; ++row) {
        const int length = m_lines[static_cast<size_t>(row)].plainLength;
        // Within one row the cursor may be on either side of the anchor, so the two are ordered.
        // The anchor position is stored again in each anchor branch, as the next update reads it
        // from there.
        if (row == anchor && moving == anchor)
            setLineSelection(
                row, std::min(anchorPosition, position), std::max(anchorPosition, position), anchorPosition);
        else if (row == anchor)
            // Older lines come first in the text: dragging up selects the anchor line's beginning.
            setLineSelection(
                row, moving > anchor ? 0 : anchorPosition, moving > anchor ? anchorPosition : length, anchorPosition);
        else if (row == moving)
            setLineSelection(
                row, moving > anchor ? position : 0, moving > anchor ? length : position, moving > anchor ? length : 0);
        else if (row > std::min(anchor, moving) && row < std::max(anchor, moving))
            setLineSelection(row, 0, length, 0);
        else
            setLineSelection(row, 0, 0, 0);
    }
    m_selectionUpperRow = std::max(anchor, moving);
    m_selectionLowerRow = std::min(anchor, moving);
    m_selectionMovingRow = moving;
    emitSelectionChanged(first, last);
}

void TChatChannelController::selectAll()
{
    if (!m_channel || m_lines.empty())
        return;
    // Goes from the start of the oldest line, in the last row, to the end of the newest in row 0,
    // so each line in between is taken whole.
    startNewSelection(rowCount() - 1, 0);
    updateSelection(0, m_lines.front().plainLength);
}

void TChatChannelController::selectTextPassage(int EntryIndex, int PassageStart, int PassageEnd)
{
    // Both calls ignore a row outside the model. An end before the start selects the same passage,
    // since updateSelection orders the two.
    startNewSelection(EntryIndex, PassageStart);
    updateSelection(EntryIndex, PassageEnd);
}

bool TChatChannelController::hasSelection() const
{
    if (m_lines.empty())
        return false;
    const TChatLine& lower = m_lines[static_cast<size_t>(m_selectionLowerRow)];
    // Two different rows count as a selection even if no character is covered, as the line break
    // between them is then selected.
    return m_selectionUpperRow != m_selectionLowerRow || lower.selectionStart != lower.selectionEnd;
}

QString TChatChannelController::getSelectedText() const
{
    if (m_lines.empty())
        return {};
    QStringList pieces;
    // Runs from the upper row down because higher rows hold older lines, which puts the text in
    // reading order.
    for (int row = m_selectionUpperRow; row >= m_selectionLowerRow; --row) {
        const TChatLine& line = m_lines[static_cast<size_t>(row)];
        pieces.append(plainTextOf(line).mid(line.selectionStart, line.selectionEnd - line.selectionStart));
    }
    return pieces.join(QLatin1Char('\n'));
}

void TChatChannelController::copySelection()
{
    emit publishGameAction(std::make_shared<input::TGameActionCopyTextToClipboard>(getSelectedText()));
}

QString TChatChannelController::getAllText() const
{
    QString text;
    for (auto line = m_lines.rbegin(); line != m_lines.rend(); ++line)
        text += plainTextOf(*line) + QLatin1Char('\n');
    return text;
}

void TChatChannelController::setSubscribeToServerLog(bool Subscribe)
{
    // Only passes the wish on. isSubscribedToServerLog asks the channel, so it changes when the
    // channel does and not here.
    if (m_channel)
        emit requestSubscribeToServerLog(Subscribe, m_channel->getIdentifier());
}

void TChatChannelController::closeChannel()
{
    if (m_channel)
        emit requestCloseChannel(m_channel->getIdentifier());
}

// Turns a click on a line into a game action. The provider lists what the line offers, the mouse
// mapper picks one by button and modifiers, and the result is either published or opened as a
// context menu. EntryId is a row number despite its name; the chat entry's id is taken from the
// line in that row.
void TChatChannelController::onChannelClicked(int EntryId, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    if (!m_channel || !m_session || !m_mouseMapper || EntryId < 0 || EntryId >= rowCount())
        return;
    const TChatLine& line = m_lines[static_cast<size_t>(EntryId)];
    const chat::TChatEntry entry = m_channel->getEntry(line.entryId);
    const std::shared_ptr<creatures::TCreature> player = m_session->getPlayerCreature().lock();
    const std::shared_ptr<chat::TChatGameActionProvider> provider = m_session->getChatGameActionProvider();
    // The player creature is held weakly by the session and may be gone; the click is then
    // dropped.
    if (!player || !provider)
        return;
    const auto* channelID
        = dynamic_cast<const chat::TChannelIDChatChannelIdentifier*>(m_channel->getIdentifier().get());
    // Channels with another kind of identifier make the cast give null, and so never count as the
    // help channel.
    const bool helpChannel = channelID && channelID->getChannelID() == helpChannelID;
    const input::TGameActionList actions = provider->getChatEntryGameActions(
        line.html, entry, getSelectedText(), player->getName(), helpChannel, m_secondary);
    const std::shared_ptr<input::IGameAction> action = m_mouseMapper->resolveMouseClickAction(
        input::MOUSE_CONTROL_CHAT_TEXT, MouseButtonRaw, KeyboardModifiersRaw, actions);
    if (!action)
        return;
    // The context menu is handled here because it needs the full list of actions; other actions go
    // out by signal.
    if (action->getType() != chatLineContextMenuAction) {
        emit publishGameAction(action);
        return;
    }
    const input::TGameActionList entries
        = input::buildContextMenuActionsFromTemplate(actions, chatLineContextMenuTemplate);
    const std::shared_ptr<TContextMenuController>& menu = TContextMenuController::instance();
    // A line with no action that fits the template opens no menu rather than an empty one.
    if (menu && !entries.empty())
        menu->showForGameActionsWithModifierHints(
            entries, input::MOUSE_CONTROL_CHAT_TEXT, m_mouseMapper->getActiveTable());
}

} // namespace quarn::gamewindow
