// The button bar's buttons are told apart by their pictures: no two of them show the same symbol, nor two symbols of
// one look, whatever their colours. At 16 pixels (the bar's buttons in a small window) a colour alone does not tell
// two skulls apart, nor a bar chart from a line chart.
#include "iconstrips/PictureTable.h"

#include "QuarnBuildPaths.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Glyphs that look alike at the button bar's size: axes with bars or a line.
const std::set<std::string> chartLooks { "bar-chart", "line-chart", "area-chart", "signal" };

// The symbol a picture shows, as far as its look goes: the chart glyphs are one look.
std::string lookOf(const iconstrips::TSymbol& symbol)
{
    return chartLooks.count(symbol.name) ? std::string("a chart") : std::string(symbol.name);
}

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
            EXPECT_NE(lookOf(buttons[a].second), lookOf(buttons[b].second))
                << buttons[a].first.toStdString() << " and " << buttons[b].first.toStdString() << " both show "
                << buttons[a].second.name << " and " << buttons[b].second.name;
        }
}

} // namespace
