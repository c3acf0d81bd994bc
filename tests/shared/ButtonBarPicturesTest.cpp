// The button bar's buttons are told apart by their pictures: no two of them show the same symbol in the same colour.
#include "iconstrips/PictureTable.h"

#include "QuarnBuildPaths.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

namespace {

TEST(ButtonBarPictures, EveryButtonShowsASymbolOfItsOwn)
{
    // The pictures the button bar's table gives its buttons (each button's unpressed picture).
    QFile panel(QStringLiteral(QUARN_SOURCE_DIR "/qml/sidebar/ButtonBarPanel.qml"));
    ASSERT_TRUE(panel.open(QIODevice::ReadOnly));
    const QString source = QString::fromUtf8(panel.readAll());
    std::map<QString, const iconstrips::TIconPicture*> drawn;
    for (const iconstrips::TIconPicture& picture : iconstrips::iconPictures())
        drawn.emplace(QStringLiteral("/") + QLatin1String(picture.path), &picture);

    std::vector<std::pair<QString, iconstrips::TSymbol>> buttons;
    auto match = QRegularExpression(QStringLiteral("\\bup: \"([^\"]+)\"")).globalMatch(source);
    while (match.hasNext()) {
        const QString path = match.next().captured(1);
        const auto picture = drawn.find(path);
        ASSERT_NE(picture, drawn.end()) << path.toStdString();
        ASSERT_FALSE(picture->second->icons.empty()) << path.toStdString();
        buttons.emplace_back(path, picture->second->icons.front());
    }
    ASSERT_GE(buttons.size(), 24u);
    for (size_t a = 0; a < buttons.size(); ++a)
        for (size_t b = a + 1; b < buttons.size(); ++b) {
            const iconstrips::TSymbol& first = buttons[a].second;
            const iconstrips::TSymbol& second = buttons[b].second;
            EXPECT_FALSE(std::strcmp(first.name, second.name) == 0 && first.colour == second.colour)
                << buttons[a].first.toStdString() << " and " << buttons[b].first.toStdString() << " both show "
                << first.name;
        }
}

} // namespace
