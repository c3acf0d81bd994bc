/*
 * Sorts a typed chat line by its first character. parseChatInput trims the text and cuts out a
 * recipient framed by "*" or "@", while lines starting with "#" go on to parseHashCommand. Both
 * rewrite the text in place, so a recognised prefix is gone from it on return.
 */
#include "gamewindow/chat/ChatInputCommands.h"

#include <QRegularExpression>

namespace quarn::gamewindow {

namespace {

EChatInputCommand parseHashCommand(QString& text)
{
    static const QRegularExpression whiteSpace(QStringLiteral("\\s"));
    const int end = text.indexOf(whiteSpace);
    // Without white space nothing is stripped: "#y" alone stays as it is and counts as a normal
    // message.
    if (end < 0)
        return EChatInputCommand::Normal;
    const QString prefix = text.left(end).toLower();
    text = text.mid(end + 1).trimmed();
    // The "#" is already cut off here, so "# hi" becomes the normal message "hi".
    if (prefix.size() < 2)
        return EChatInputCommand::Normal;
    // Only the second character counts: "#y", "#yell" and "#yz" all yell.
    switch (prefix.at(1).unicode()) {
    case 'b':
        return EChatInputCommand::Broadcast;
    case 'c':
        return EChatInputCommand::GamemasterChannel;
    case 'i':
        return EChatInputCommand::Invite;
    case 's':
        return EChatInputCommand::Say;
    case 'w':
        return EChatInputCommand::Whisper;
    case 'x':
        return EChatInputCommand::Exclude;
    case 'y':
        return EChatInputCommand::Yell;
    default:
        return EChatInputCommand::Normal;
    }
}

} // namespace

EChatInputCommand parseChatInput(QString& text, QString& recipient)
{
    text = text.trimmed();
    if (text.isEmpty())
        return EChatInputCommand::Normal;
    const QChar first = text.at(0);
    if (first == QLatin1Char('#'))
        return parseHashCommand(text);
    if (first != QLatin1Char('*') && first != QLatin1Char('@'))
        return EChatInputCommand::Normal;
    const int closing = text.indexOf(first, 1);
    // -1 means no closing character and 1 an empty name, as in "**hi".
    if (closing <= 1)
        return EChatInputCommand::Invalid;
    // For "*Ann* hi" closing is 4, which gives the recipient "Ann" and the text "hi".
    recipient = text.mid(1, closing - 1);
    text = text.mid(closing + 1).trimmed();
    return first == QLatin1Char('*') ? EChatInputCommand::PrivateMessage : EChatInputCommand::GamemasterPrivateMessage;
}

} // namespace quarn::gamewindow
