// The player's look and the podiums, and the hotkeys page.
// The client in a shown window against the local test world, driven by key and mouse as a player drives it.
#include "ClientWorldTest.h"
#include "appearances/TCustomizableOutfitAppearanceInstance.h"

#include <algorithm>
#include <cstdlib>

namespace quarn::client::tests {
namespace {

class LookWorldTest : public ClientWorldTest { };

// A key bound to asking for the outfits opens the outfit dialog with what the world offers; a click picks the second
// outfit, which the preview shows, and another its head colour; the choice becomes a preset, and Return dresses the
// player in it on the map, where the world keeps it for the next entry.
TEST_F(LookWorldTest, TheOutfitDialogOpensFromTheWorldAndThePlayerWearsTheChosenOutfit)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    // No default hotkey asks the world for the outfits: this installation binds one.
    ASSERT_NO_FATAL_FAILURE(
        enterWorldAndPress(QStringLiteral("RequestOutfitsFromServer"), QKeySequence("Ctrl+Shift+U")));
    const auto dialog = client->controller<gamewindow::TSelectOutfitDialogController>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntilShown(*dialog)) << worldLogText();
    EXPECT_TRUE(worldLog.contains("outfits requested 0")) << worldLogText();
    EXPECT_EQ(dialog->outfits().rowCount(), 3);
    EXPECT_EQ(dialog->mounts().rowCount(), 1);
    // Owned first by id, then the store's; the synthetic human and demon lord have a colour layer, the rat none.
    const auto row = [&](int index, int role) { return dialog->outfits().index(index, 0).data(role); };
    using gamewindow::TCustomiseCharacterModel;
    EXPECT_EQ(row(0, TCustomiseCharacterModel::OutfitIDRole).toInt(), 35);
    EXPECT_EQ(row(2, TCustomiseCharacterModel::OutfitIDRole).toInt(), 21);
    EXPECT_TRUE(row(0, TCustomiseCharacterModel::CanBeColorizedRole).toBool());
    EXPECT_TRUE(row(1, TCustomiseCharacterModel::CanBeColorizedRole).toBool());
    EXPECT_FALSE(row(2, TCustomiseCharacterModel::CanBeColorizedRole).toBool());

    // The preview draws the worn outfit on its floor.
    QQuickItem* preview = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("outfitDialogPreview")).value(0);
    ASSERT_NE(preview, nullptr);
    const QRect previewArea = preview->mapRectToScene(QRectF(0, 0, preview->width(), preview->height())).toRect();
    const std::set<QRgb> floor { qRgb(0x3a, 0x32, 0x26) };
    const int previewPixels = previewArea.width() * previewArea.height();
    QImage worn;
    ASSERT_TRUE(waitUntil(
        [&] {
            worn = window->grabWindow().copy(previewArea);
            return pixelsIn(worn, worn.rect(), floor) < previewPixels * 3 / 4;
        },
        10000))
        << "the preview shows an outfit on its floor";

    // The second outfit the world offers; the preview shows it in place of the worn one.
    QQuickItem* chosenRow = nullptr;
    for (QQuickItem* row : dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("outfitDialogRow")))
        for (QQuickItem* child : row->childItems())
            if (child->property("text").toString() == "Ember Warden")
                chosenRow = row;
    ASSERT_NE(chosenRow, nullptr) << "the outfit list shows the offered outfits";
    ASSERT_NO_FATAL_FAILURE(clickItem(chosenRow));
    EXPECT_TRUE(waitUntil([&] { return window->grabWindow().copy(previewArea) != worn; }, 10000))
        << "the preview changes to the chosen outfit";

    // The head takes the sixth colour of the table. (The flat installation's colour layers carry no part's mask, so
    // the preview's picture does not change with the colour here; the next step picks colours with the pictures.)
    ASSERT_NO_FATAL_FAILURE(
        clickItem(dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("outfitDialogColourPart0")).value(0)));
    ASSERT_NO_FATAL_FAILURE(
        clickItem(dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("outfitDialogColour5")).value(0)));
    auto* current = dialog->getQmlItem()->property("current").value<qmlcomponents::TOutfitPresetQmlType*>();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->getOutfitColor()->getHeadColorIndex(), 5);
    // The four part buttons name their parts, whole; the one named "Legs" colours the legs.
    const QStringList parts { "Head", "Torso", "Legs", "Detail" };
    for (int part = 0; part < parts.size(); ++part) {
        QQuickItem* button
            = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("outfitDialogColourPart%1").arg(part))
                  .value(0);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->property("text").toString(), parts.at(part));
        QQuickItem* caption = button->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(caption, nullptr);
        EXPECT_FALSE(caption->property("truncated").toBool()) << parts.at(part).toStdString();
    }
    // The world's legs colour (30) comes back after the try with the next one.
    const uint8_t worldLegs = current->getOutfitColor()->getLegsColorIndex();
    ASSERT_NO_FATAL_FAILURE(
        clickItem(dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("outfitDialogColourPart2")).value(0)));
    ASSERT_NO_FATAL_FAILURE(
        clickItem(dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("outfitDialogColour%1").arg(worldLegs + 1))
                      .value(0)));
    EXPECT_EQ(current->getOutfitColor()->getLegsColorIndex(), worldLegs + 1);
    EXPECT_EQ(current->getOutfitColor()->getHeadColorIndex(), 5);
    ASSERT_NO_FATAL_FAILURE(clickItem(
        dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("outfitDialogColour%1").arg(worldLegs)).value(0)));
    EXPECT_EQ(current->getOutfitColor()->getLegsColorIndex(), worldLegs);
    ASSERT_NO_FATAL_FAILURE(
        clickItem(dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("outfitDialogColourPart0")).value(0)));

    // Saved as a new preset of the character.
    ASSERT_NO_FATAL_FAILURE(
        clickTab(dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("outfitDialogTabs")).value(0), 2));
    ASSERT_NO_FATAL_FAILURE(
        clickItem(dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("outfitPresetNew")).value(0)));
    const auto storage = client->getCurrentGameSession()->getOutfitDialogStorage();
    ASSERT_NE(storage, nullptr);
    ASSERT_TRUE(waitUntil([&] { return storage->customiseCharacterPresets.size() == 1; }, 5000));
    EXPECT_EQ(storage->customiseCharacterPresets[0].value("outfit").toObject().value("id").toInt(), 35);
    EXPECT_EQ(storage->customiseCharacterPresets[0]
                  .value("outfit")
                  .toObject()
                  .value("color")
                  .toObject()
                  .value("head")
                  .toInt(),
        5);
    EXPECT_EQ(dialog->presets().rowCount(), 1);

    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return worldLog.join('\n').contains("set outfit 35 colours 5 20 30 40"); }, 10000))
        << worldLogText();
    EXPECT_EQ(dialog->getQmlItem(), nullptr) << "confirming closes the dialog";
    // The world dresses the player: the map's centre field shows the new outfit.
    const auto wearsWarden = [&] {
        const auto session = client->getCurrentGameSession();
        const auto player = session ? session->getPlayerCreature().lock() : nullptr;
        return player && player->getOutfitInstance() && player->getOutfitInstance()->getAppearanceType().id == 35;
    };
    ASSERT_TRUE(waitUntil(wearsWarden, 10000)) << worldLogText();
    const std::set<QRgb> warden
        = colours(appearances::EAppearanceKind::OUTFIT, 35, appearances::EFrameGroup::OUTFIT_IDLE);
    EXPECT_TRUE(waitUntil([&] { return pixelsIn(window->grabWindow(), fieldArea(0, 0), warden) > 20; }, 10000))
        << "the map shows the player in the chosen outfit";

    // The preset stays in the character's configuration after the session.
    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return isOnStartScreen() && selectionLists(2); }, 10000)) << worldLogText();
    QDirIterator files(QDir(bench.installation.basePath()).filePath("characterdata"), { "outfitdialog.json" },
        QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(files.hasNext()) << "the character's outfit presets were written";
    QFile file(files.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray presets
        = QJsonDocument::fromJson(file.readAll()).object().value("customiseCharacterPresets").toArray();
    ASSERT_EQ(presets.size(), 1);
    EXPECT_EQ(presets[0].toObject().value("outfit").toObject().value("id").toInt(), 35);

    // Back in the world, the player still wears the chosen outfit in its colours, on the map as well.
    ASSERT_NO_FATAL_FAILURE(enterAgain(2));
    const auto wornHead = [&] {
        const auto session = client->getCurrentGameSession();
        const auto player = session ? session->getPlayerCreature().lock() : nullptr;
        const auto outfit = player
            ? std::dynamic_pointer_cast<appearances::TCustomizableOutfitAppearanceInstance>(player->getOutfitInstance())
            : nullptr;
        return outfit ? int(outfit->getOutfitConfiguration().headColor) : -1;
    };
    EXPECT_TRUE(waitUntil([&] { return wearsWarden() && wornHead() == 5; }, 10000))
        << worldLogText() << " head colour " << wornHead();
    EXPECT_TRUE(waitUntil([&] { return pixelsIn(window->grabWindow(), fieldArea(0, 0), warden) > 20; }, 10000))
        << "the map shows the player in the chosen outfit after the relogin";
    EXPECT_EQ(worldLog.filter(QStringLiteral("enter world: Corvin Ashgrove")).size(), 2) << worldLogText();
}

// With the pictures a player sees, the outfit dialog's preview shows the colours the player picks: each of the four
// parts, picked by its button and a click on the colour table, turns its part of the worn figure that colour; the table
// frames the colour the chosen part wears, and only that one.
TEST_F(LookWorldTest, TheOutfitDialogsPreviewShowsEachChosenColour)
{
    picturedAssets = true;
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(
        enterWorldAndPress(QStringLiteral("RequestOutfitsFromServer"), QKeySequence("Ctrl+Shift+U")));
    const auto dialog = client->controller<gamewindow::TSelectOutfitDialogController>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntilShown(*dialog)) << worldLogText();
    QQuickItem* preview = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("outfitDialogPreview")).value(0);
    ASSERT_NE(preview, nullptr);
    const QRect previewArea = preview->mapRectToScene(QRectF(0, 0, preview->width(), preview->height())).toRect();
    const auto previewPixelsIn = [&](int colourIndex) {
        const QImage shown = window->grabWindow();
        return pixelsIn(shown, previewArea, { appearances::getOutfitColor(colourIndex).rgb() });
    };

    // The palette's colours whose square is framed, white round black (which a white or a black colour alone does not
    // show): the chosen part's colour.
    QQuickItem* palette = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("outfitDialogColours")).value(0);
    ASSERT_NE(palette, nullptr);
    const auto framedColours = [&] {
        const QImage shown = window->grabWindow();
        const auto about = [&shown](int x, int y, int level) {
            const QRgb pixel = shown.pixel(x, y);
            return std::abs(qRed(pixel) - level) < 30 && std::abs(qGreen(pixel) - level) < 30
                && std::abs(qBlue(pixel) - level) < 30;
        };
        std::vector<int> framed;
        const QString prefix = QStringLiteral("outfitDialogColour");
        for (QQuickItem* square : palette->childItems()) {
            const QString name = square->objectName();
            if (!name.startsWith(prefix) || !square->isVisible())
                continue;
            const QRect area = square->mapRectToScene(QRectF(0, 0, square->width(), square->height())).toRect();
            int white = 0;
            int black = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    // Two pixels of white at the edge, then one of black.
                    const int depth
                        = std::min({ x - area.left(), area.right() - x, y - area.top(), area.bottom() - y });
                    white += depth < 2 && about(x, y, 255) ? 1 : 0;
                    black += depth == 2 && about(x, y, 0) ? 1 : 0;
                }
            if (white > 40 && black > 20)
                framed.push_back(name.mid(prefix.size()).toInt());
        }
        return framed;
    };
    ASSERT_TRUE(waitUntil([&] { return framedColours() == std::vector<int> { 10 }; }, 5000))
        << "the head's colour, " << testing::PrintToString(framedColours());

    // Vivid colours that the worn outfit (the world's 10, 20, 30, 40) does not show: orange, green, blue, violet.
    struct TPick {
        int part;
        int colourIndex;
        // The fewest pixels of the part at the preview's size: the boots and belt are small.
        int pixels;
    };
    for (const TPick pick : { TPick { 0, 79, 40 }, TPick { 1, 84, 100 }, TPick { 2, 89, 40 }, TPick { 3, 92, 15 } }) {
        SCOPED_TRACE(testing::Message() << "part " << pick.part << " colour " << pick.colourIndex);
        EXPECT_LT(previewPixelsIn(pick.colourIndex), 3) << "not shown before it is picked";
        ASSERT_NO_FATAL_FAILURE(clickItem(dialogtest::findItems(
            dialog->getQmlItem(), QStringLiteral("outfitDialogColourPart") + QString::number(pick.part))
                                              .value(0)));
        ASSERT_NO_FATAL_FAILURE(clickItem(dialogtest::findItems(
            dialog->getQmlItem(), QStringLiteral("outfitDialogColour") + QString::number(pick.colourIndex))
                                              .value(0)));
        EXPECT_TRUE(waitUntil([&] { return previewPixelsIn(pick.colourIndex) >= pick.pixels; }, 10000))
            << previewPixelsIn(pick.colourIndex) << " pixels";
        EXPECT_TRUE(waitUntil([&] { return framedColours() == std::vector<int> { pick.colourIndex }; }, 5000))
            << "only the chosen colour is framed: " << testing::PrintToString(framedColours());
    }
    window->grabWindow()
        .copy(previewArea)
        .save(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("outfit-dialog-preview-colours.png")));
}

// A plain click on the boss podium in the hall uses it: the world offers its looks, the podium dialog shows them with
// a preview, and a picked look confirmed with OK reaches the world as one boss configuration.
TEST_F(LookWorldTest, UsingTheBossPodiumSendsThePickedLook)
{
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());

    // The podium stands at (996, 1002, 7), six fields left of and three below the player: at first it shows no boss.
    const auto storage = client->getCurrentGameSession()->getWorldMapStorage();
    const auto podiumShowsALook = [&] {
        const auto field = storage->getField(worldmap::TWorldMapCoordinate(996, 1002, 7));
        if (field)
            for (const auto& instance : field->getAppearanceInstances())
                if (const auto* socket
                    = dynamic_cast<const appearances::TShowOffSocketAppearanceInstance*>(instance.get()))
                    return socket->showsBase() && socket->getRider() != nullptr;
        return false;
    };
    ASSERT_NE(storage->getField(worldmap::TWorldMapCoordinate(996, 1002, 7)), nullptr);
    EXPECT_FALSE(podiumShowsALook());
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, fieldArea(-6, 3).center());
    QQuickItem* dialog = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (dialog = findShownItem(window->contentItem(), "configureBossPodiumDialog")); }, 10000))
        << worldLogText();
    EXPECT_TRUE(worldLog.contains(QStringLiteral("boss podium at (996,1002,7)"))) << worldLogText();

    // The dialog is drawn on its frame, its preview on the floor colour.
    QTest::qWait(100);
    const QImage shown = window->grabWindow();
    const QRect dialogArea = dialog->mapRectToScene(QRectF(0, 0, dialog->width(), dialog->height())).toRect();
    EXPECT_GT(gamewindowuitest::pixelsNear(shown, dialogArea, qRgb(0x1c, 0x28, 0x38), 2),
        dialogArea.width() * dialogArea.height() / 4);
    QQuickItem* preview = findShownItem(dialog, "configureBossPodiumPreview");
    ASSERT_NE(preview, nullptr);
    const QRect previewArea = preview->mapRectToScene(QRectF(0, 0, preview->width(), preview->height())).toRect();
    EXPECT_GT(gamewindowuitest::pixelsNear(shown, previewArea, qRgb(0x3a, 0x32, 0x26), 2),
        previewArea.width() * previewArea.height() / 4);

    // The looks are sorted by name: the first is the warden's.
    QQuickItem* look = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (look = findShownItem(dialog, "configureBossPodiumSkin")); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(look));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog, "configureBossPodiumOk")));
    ASSERT_TRUE(waitUntil([&] { return worldLog.filter(QStringLiteral("boss configuration")).size() == 1; }, 10000))
        << worldLogText();
    EXPECT_TRUE(worldLog.filter(QStringLiteral("boss configuration"))
                    .first()
                    .startsWith(QStringLiteral("boss configuration: race 1101 at (996,1002,7)")))
        << worldLogText();
    EXPECT_TRUE(
        waitUntil([&] { return findShownItem(window->contentItem(), "configureBossPodiumDialog") == nullptr; }, 5000));
    // The world puts the picked boss on the podium, which the map then draws standing on it.
    EXPECT_TRUE(waitUntil(podiumShowsALook, 10000)) << worldLogText();
}

// The podium's menu entry "Configure Display" opens the podium's dialog, as using it does.
TEST_F(LookWorldTest, ThePodiumsConfigureDisplayEntryOpensItsDialog)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());

    // The podium stands at (996, 1002, 7), six fields left of and three below the player.
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, fieldArea(-6, 3).center());
    ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(QStringLiteral("Configure Display")));
    QQuickItem* dialog = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (dialog = findShownItem(window->contentItem(), "configureBossPodiumDialog")); }, 10000))
        << worldLogText();
    EXPECT_TRUE(worldLog.contains(QStringLiteral("configure boss podium at (996,1002,7)"))) << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return findShownItem(dialog, "configureBossPodiumSkin") != nullptr; }, 5000))
        << "the podium's looks to pick from";
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("podium-configure.png")));
}

// Ctrl+K opens the options at the default hotkeys: every row names its action and shows its keys. Typed into the
// filter, "Open Locate" leaves the locate options' row; a key recorded for it is kept, and pressing it in the world
// opens the locate options. The chat's own button opens them too.
TEST_F(LookWorldTest, TheHotkeysPageListsTheActionsAndAKeyRecordedThereOpensTheLocateOptions)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
    QQuickItem* options = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (options = findShownItem(window->contentItem(), "optionsMenuDialog")); }, 10000));
    QQuickItem* table = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (table = findShownItem(options, "optionsHotkeysTable")); }, 5000));
    // The texts of the shown rows, each row's cells joined by "|".
    const auto rowTexts = [&] {
        QStringList rows;
        QQuickItem* list = findShownItem(table, "tableRows");
        QQuickItem* content = list ? list->property("contentItem").value<QQuickItem*>() : nullptr;
        for (QQuickItem* row : content ? content->childItems() : QList<QQuickItem*>()) {
            QStringList cells;
            for (QQuickItem* cell : dialogtest::findItems(row, QString()))
                if (cell->isVisible() && cell->metaObject()->indexOfProperty("text") >= 0)
                    cells << cell->property("text").toString();
            if (row->isVisible() && !cells.isEmpty())
                rows << cells.join('|');
        }
        return rows;
    };
    ASSERT_TRUE(waitUntil([&] { return rowTexts().size() > 5; }, 5000)) << rowTexts().join('\n').toStdString();
    EXPECT_TRUE(rowTexts().filter(QRegularExpression(QStringLiteral("^[^|]+\\|Ctrl\\+L\\|"))).size() >= 1)
        << "the default key of the logout stands beside its action: " << rowTexts().join('\n').toStdString();
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("hotkeys.png")));

    // The filter field has the focus: typing narrows the rows, to the frame-rate indicator's with its default key
    // (which the README names), then, the field emptied again, to the locate options.
    typeText(QStringLiteral("Frame Rate"));
    ASSERT_TRUE(waitUntil(
        [&] { return rowTexts() == QStringList { QStringLiteral("Show/Hide Frame Rate and Lag|Alt+F8|") }; }, 5000))
        << rowTexts().join('\n').toStdString();
    for (int i = 0; i < QStringLiteral("Frame Rate").size(); ++i)
        QTest::keyClick(window, Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return rowTexts().size() > 5; }, 5000)) << rowTexts().join('\n').toStdString();
    typeText(QStringLiteral("Open Locate"));
    ASSERT_TRUE(waitUntil([&] { return rowTexts() == QStringList { QStringLiteral("Open Locate Options||") }; }, 5000))
        << rowTexts().join('\n').toStdString();
    QQuickItem* list = findShownItem(table, "tableRows");
    ASSERT_NE(list, nullptr);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, list->mapToScene(QPointF(40, 8)).toPoint());
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(options, "optionsHotkeysFirstKeyButton")));
    QQuickItem* recorder = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (recorder = findShownItem(window->contentItem(), "recordKeyboardShortcutDialog")); }, 5000));
    QTest::qWait(100);
    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(recorder, "recordKeyboardShortcutOkButton")));
    ASSERT_TRUE(waitUntil(
        [&] { return rowTexts() == QStringList { QStringLiteral("Open Locate Options|Ctrl+Shift+L|") }; }, 5000))
        << rowTexts().join('\n').toStdString();
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(options, "optionsOkButton")));
    ASSERT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), "optionsMenuDialog"); }, 5000));

    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QQuickItem* locate = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (locate = findShownItem(window->contentItem(), "exivaOptionsDialog")); }, 10000))
        << worldLogText();
    client->controller<gamewindow::TExivaOptionsDialogController>()->closeDialog();
    ASSERT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), "exivaOptionsDialog"); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(window->contentItem(), "chatExivaOptionsButton")));
    EXPECT_TRUE(
        waitUntil([&] { return findShownItem(window->contentItem(), "exivaOptionsDialog") != nullptr; }, 10000));
}

} // namespace
} // namespace quarn::client::tests
