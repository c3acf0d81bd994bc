// The exaltation forge and the imbuing shrine.
// The client in a shown window against the local test world, driven by key and mouse as a player drives it.
#include "ClientWorldTest.h"

#include <QQmlEngine>
#include <QQuickImageProvider>

namespace quarn::client::tests {
namespace {

class ForgeWorldTest : public ClientWorldTest {
protected:
    // The built-in world entered in English and the forge at (996, 996, 7), six fields left of and three above the
    // start, used through its context menu.
    void enterAndUseTheForge(QQuickItem*& forge)
    {
        // The forge's pages are laid out for the English words.
        ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
        ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
        ASSERT_NO_FATAL_FAILURE(waitForStartField());
        ASSERT_NO_FATAL_FAILURE(useOnField(-6, -3));
        ASSERT_TRUE(
            waitUntil([&] { return (forge = findShownItem(window->contentItem(), "exaltationForgeDialog")); }, 10000))
            << worldLogText();
    }
    // The forge's action button clicked: the world logs `asked`, and the result dialog shows with its button.
    void startAndShowResult(QQuickItem* button, const QString& asked, QQuickItem*& result, QQuickItem*& close)
    {
        ASSERT_NO_FATAL_FAILURE(clickItem(button));
        ASSERT_TRUE(waitUntil([&] { return worldLog.contains(asked); }, 10000)) << worldLogText();
        ASSERT_TRUE(
            waitUntil([&] { return (result = findShownItem(window->contentItem(), "exaltationResultDialog")); }, 10000))
            << worldLogText();
        close = findShownItem(result, "resultButton");
        ASSERT_NE(close, nullptr);
    }
};

// The slots of an item selection grid, in the grid's order.
QList<QQuickItem*> selectionGridSlots(QQuickItem* grid)
{
    QQuickItem* view = grid ? drawnItemNamed(grid, QStringLiteral("itemSlots")) : nullptr;
    QQuickItem* content = view ? view->property("contentItem").value<QQuickItem*>() : nullptr;
    QList<QQuickItem*> cells;
    if (content)
        for (QQuickItem* child : content->childItems())
            if (child->property("slotTypeID").isValid())
                cells << child;
    std::sort(cells.begin(), cells.end(),
        [](QQuickItem* a, QQuickItem* b) { return std::make_pair(a->y(), a->x()) < std::make_pair(b->y(), b->x()); });
    return cells;
}

// The blackboard north-west of the start is the world's forge. Used through its context menu, it names the gold and
// opens the forge on its fusion tab with the world's group; the player picks the lower sword and a resource, the text
// below the frames telling what the fusion still needs, and the fusion the balances allow reaches the world. Its
// result, under the animated header picture, runs the animation to its end, where the fused sword shows at its new
// tier and the button closes the result; the forge's own button closes the forge, which after a relogin still holds
// what the fusion left.
TEST_F(ForgeWorldTest, UsingTheForgeFusesAPickedSwordAndItsResultRunsToTheEnd)
{
    QQuickItem* forge = nullptr;
    ASSERT_NO_FATAL_FAILURE(enterAndUseTheForge(forge));
    EXPECT_TRUE(worldLog.contains(QStringLiteral("forge at (996,996,7)"))) << worldLogText();
    QObject* controller = forge->property("controller").value<QObject*>();
    ASSERT_NE(controller, nullptr);
    QObject* fusion = controller->property("fusionController").value<QObject*>();
    ASSERT_NE(fusion, nullptr);

    // The world's group holds the sword at tiers 2 and 1, the higher first; the player has two of tier 1.
    QList<QQuickItem*> objects;
    ASSERT_TRUE(waitUntil(
        [&] { return (objects = selectionGridSlots(findShownItem(forge, "fusionGrid"))).size() == 2; }, 10000));
    EXPECT_EQ(objects[0]->property("slotUpgradeTier").toInt(), 2);
    ASSERT_EQ(objects[1]->property("slotUpgradeTier").toInt(), 1);
    ASSERT_NO_FATAL_FAILURE(clickItem(objects[1]));
    ASSERT_TRUE(waitUntil([&] { return fusion->property("fusionObjectTypeId").toInt() == 3300; }, 5000));
    EXPECT_EQ(fusion->property("fusionObjectUpgradeTier").toInt(), 1);
    // The text below the frames tells what lies under the pointer, wherever it rests: the greyed fusion button what
    // the fusion still needs.
    const auto hoverText = [&] {
        QQuickItem* text = findShownItem(forge, QStringLiteral("hoverText"));
        return text ? text->property("text").toString() : QString();
    };
    const auto restOn = [&](QQuickItem* item, const QString& told) {
        movePointerTo(placedCentre(item));
        EXPECT_TRUE(waitUntil([&] { return hoverText() == told; }, 5000))
            << "told: " << hoverText().toStdString() << ", expected: " << told.toStdString();
    };
    QQuickItem* button = findShownItem(forge, "fusionButton");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
    ASSERT_NO_FATAL_FAILURE(restOn(button, qtTrId("exaltation_forge_fusion_need_to_select_items_hover_text")));
    // Both swords can serve as the resource: resting on one says that none is chosen yet, and the player picks one.
    QList<QQuickItem*> resources;
    ASSERT_TRUE(waitUntil(
        [&] { return (resources = selectionGridSlots(findShownItem(forge, "resourceGrid"))).size() == 2; }, 5000));
    ASSERT_NO_FATAL_FAILURE(restOn(resources[0], qtTrId("exaltation_forge_no_item_selected_hover_text") + "<br>"));
    ASSERT_NO_FATAL_FAILURE(clickItem(resources[0]));
    ASSERT_TRUE(waitUntil([&] { return fusion->property("resourceObjectTypeId").toInt() == 3300; }, 5000));
    EXPECT_TRUE(waitUntil(
        [&] { return hoverText().startsWith(qtTrId("exaltation_forge_fusion_resource_item_hover_text")); }, 5000))
        << hoverText().toStdString();

    // The forge's dust and the world's gold (1,235,397) pay the fusion of tier 1 (100 dust, 250,000 gold), and the
    // lit button says what its click does.
    ASSERT_TRUE(waitUntil([&] { return button->isEnabled(); }, 10000)) << worldLogText();
    ASSERT_NO_FATAL_FAILURE(restOn(button, qtTrId("exaltation_forge_fusion_perform_fusion_hover_text")));
    QQuickItem* gold = findShownItem(forge, "goldPrice");
    ASSERT_NE(gold, nullptr);
    EXPECT_FALSE(gold->property("tooLowBalance").toBool());
    // The sword's sheet is not opaque: on screen its sprites are their colours blended over what lies beneath, the
    // colour just above the drawn object.
    const auto swordPixels = [this](const QImage& picture, QQuickItem* object) {
        const QRect area = object->mapRectToScene(QRectF(0, 0, object->width(), object->height())).toAlignedRect();
        const QRgb beneath = picture.pixel(area.center().x(), area.top() - 3);
        std::set<QRgb> blended;
        for (const auto& sprite : client->getAppearancesManager()
                                      ->getAppearanceType(appearances::EAppearanceKind::OBJECT, 3300)
                                      .getFrameGroupSpriteInfo(appearances::EFrameGroup::OBJECT_INITIAL)
                                      .sprites)
            for (const auto& sheet : syntheticassets::TSyntheticInstallation::spritesheets())
                if (sprite && sprite->spriteId >= sheet.firstSpriteId && sprite->spriteId <= sheet.lastSpriteId) {
                    const QRgb colour
                        = syntheticassets::TSyntheticInstallation::spriteColor(sprite->spriteId, sheet.bmp);
                    const double alpha = qAlpha(colour) / 255.0;
                    const auto mix
                        = [alpha](int drawn, int under) { return int(drawn * alpha + under * (1 - alpha) + 0.5); };
                    blended.insert(qRgb(mix(qRed(colour), qRed(beneath)), mix(qGreen(colour), qGreen(beneath)),
                        mix(qBlue(colour), qBlue(beneath))));
                }
        return pixelsIn(picture, area, blended);
    };
    // The fusion tab is drawn: the chosen sword as the fusion's result.
    QQuickItem* chosen = findShownItem(forge, "fusionResultObject");
    ASSERT_NE(chosen, nullptr);
    QImage tab;
    EXPECT_TRUE(waitUntil([&] { return swordPixels(tab = window->grabWindow(), chosen) > 500; }, 5000));
    tab.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("forge-fusion-world.png")));

    QQuickItem* result = nullptr;
    QQuickItem* close = nullptr;
    ASSERT_NO_FATAL_FAILURE(
        startAndShowResult(button, QStringLiteral("forge fusion 3300 tier 1 with 3300"), result, close));
    EXPECT_FALSE(close->isEnabled()) << "the animation runs first";
    // Above its frame the result shows the header picture of the grander dialogs, one of its animation's frames.
    QQuickItem* header = findShownItem(result, QStringLiteral("dialogHeaderPicture"));
    ASSERT_NE(header, nullptr);
    auto* headerPictures = dynamic_cast<QQuickImageProvider*>(
        qmlEngine(result)->imageProvider(QStringLiteral("dragonheader-animation")));
    ASSERT_NE(headerPictures, nullptr);
    const auto showsAHeaderFrame = [&](const QImage& shown) {
        const QRect area = header->mapRectToScene(QRectF(0, 0, header->width(), header->height())).toAlignedRect();
        for (int frame = 0; frame < 4; ++frame) {
            QSize size;
            const QImage picture = headerPictures->requestImage(QString::number(frame), &size, QSize())
                                       .convertToFormat(QImage::Format_ARGB32);
            if (picture.size() != area.size())
                continue;
            int alike = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    alike += qAlpha(picture.pixel(x, y)) < 255
                        || nearColour(picture.pixel(x, y), shown.pixel(area.left() + x, area.top() + y));
            if (alike >= picture.width() * picture.height() * 9 / 10)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(waitUntil([&] { return showsAHeaderFrame(window->grabWindow()); }, 5000));
    // 4.55 s of animation; a fusion without a bonus ends with "close".
    ASSERT_TRUE(waitUntil([&] { return close->isEnabled(); }, 15000));
    EXPECT_EQ(close->property("text").toString(), qtTrId("close"));
    QQuickItem* fused = findShownItem(result, "rightObject");
    ASSERT_NE(fused, nullptr);
    EXPECT_EQ(findShownItem(result, "leftObject"), nullptr) << "a successful fusion keeps only the result";
    QQuickItem* tier = drawnItemNamed(fused, QStringLiteral("tierText"));
    ASSERT_NE(tier, nullptr);
    EXPECT_EQ(tier->property("text").toString(), QStringLiteral("2"));
    QImage ended;
    EXPECT_TRUE(waitUntil([&] { return swordPixels(ended = window->grabWindow(), fused) > 500; }, 5000));
    ended.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("forge-result-world.png")));
    EXPECT_GT(pixelsOffBackground(ended, findShownItem(result, "resultText")), 20) << "the result's words are drawn";

    ASSERT_NO_FATAL_FAILURE(clickItem(close));
    EXPECT_TRUE(
        waitUntil([&] { return findShownItem(window->contentItem(), "exaltationResultDialog") == nullptr; }, 5000));
    // The grid shows what the fusion left: the swords of tier 1 are used up, the made one joins the one of tier 2.
    EXPECT_TRUE(waitUntil(
        [&] { return (objects = selectionGridSlots(findShownItem(forge, "fusionGrid"))).size() == 1; }, 5000));
    EXPECT_EQ(objects.value(0) ? objects[0]->property("slotUpgradeTier").toInt() : -1, 2);
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(forge, "forgeCloseButton")));
    EXPECT_TRUE(
        waitUntil([&] { return findShownItem(window->contentItem(), "exaltationForgeDialog") == nullptr; }, 5000));

    // Logged out and in again, the forge offers what the fusion left: the swords it used are not given back.
    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("session ended: logged out"); }, 10000)) << worldLogText();
    ASSERT_NO_FATAL_FAILURE(enterAgain(2));
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    ASSERT_NO_FATAL_FAILURE(useOnField(-6, -3));
    ASSERT_TRUE(waitUntil(
        [&] {
            forge = findShownItem(window->contentItem(), "exaltationForgeDialog");
            return forge && worldLog.filter(QStringLiteral("forge at ")).size() == 2;
        },
        10000))
        << worldLogText();
    QTest::qWait(300);
    objects = selectionGridSlots(findShownItem(forge, "fusionGrid"));
    ASSERT_EQ(objects.size(), 1);
    EXPECT_EQ(objects[0]->property("slotUpgradeTier").toInt(), 2);
}

// On the forge's transfer tab the player picks the sword of tier 2 and the axe the world offers for it; the world's
// dust, cores and gold pay for the transfer, which reaches the world. Its result shows the axe at tier 1 and the dust
// that is left, and one click closes it.
TEST_F(ForgeWorldTest, UsingTheForgeTransfersTheSwordsTierOntoTheAxe)
{
    QQuickItem* forge = nullptr;
    ASSERT_NO_FATAL_FAILURE(enterAndUseTheForge(forge));
    std::map<QString, QQuickItem*> tabs;
    collectShownTexts(findShownItem(forge, QStringLiteral("forgeTabBar")), tabs);
    ASSERT_EQ(tabs.count(qtTrId("exaltation_forge_transfer_tab_caption")), 1u);
    ASSERT_NO_FATAL_FAILURE(clickItem(tabs.at(qtTrId("exaltation_forge_transfer_tab_caption"))));
    QObject* transfer
        = forge->property("controller").value<QObject*>()->property("transferController").value<QObject*>();
    ASSERT_NE(transfer, nullptr);

    // The world's transfer group moves the sword's tier 2 onto the axe.
    QList<QQuickItem*> sources;
    ASSERT_TRUE(waitUntil(
        [&] { return (sources = selectionGridSlots(findShownItem(forge, "sourceGrid"))).size() == 1; }, 10000))
        << worldLogText();
    EXPECT_EQ(sources[0]->property("slotUpgradeTier").toInt(), 2);
    ASSERT_NO_FATAL_FAILURE(clickItem(sources[0]));
    ASSERT_TRUE(waitUntil([&] { return transfer->property("sourceObjectTypeId").toInt() == 3300; }, 5000));
    QList<QQuickItem*> targets;
    ASSERT_TRUE(waitUntil(
        [&] { return (targets = selectionGridSlots(findShownItem(forge, "targetGrid"))).size() == 1; }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(targets[0]));
    ASSERT_TRUE(waitUntil(
        [&] {
            return transfer->property("targetObjectTypeId").toInt() == int(syntheticassets::TSyntheticAssetSet::AxeId);
        },
        5000));
    EXPECT_EQ(transfer->property("targetObjectUpgradeTier").toInt(), 1);

    // 150 dust pay the 100 of a transfer, two cores the one, the world's gold the 250,000 of tier 1.
    QQuickItem* button = findShownItem(forge, "transferButton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(waitUntil([&] { return button->isEnabled(); }, 10000)) << worldLogText();
    for (const char* price : { "dustPrice", "corePrice", "goldPrice" }) {
        QQuickItem* view = findShownItem(forge, QLatin1String(price));
        ASSERT_NE(view, nullptr) << price;
        EXPECT_FALSE(view->property("tooLowBalance").toBool()) << price;
    }
    // The button shows the sword, the arrow and the axe inside it, the arrow clear of both tiers.
    QQuickItem* arrow = findShownItem(button, QStringLiteral("transferArrow"));
    ASSERT_NE(arrow, nullptr);
    for (const char* part : { "transferSource", "transferArrow", "transferTarget" }) {
        QQuickItem* shown = findShownItem(button, QLatin1String(part));
        ASSERT_NE(shown, nullptr) << part;
        EXPECT_TRUE(sceneArea(button).contains(sceneArea(shown))) << part << " lies inside the button";
        if (QQuickItem* tier = findShownItem(shown, QStringLiteral("tierText")))
            EXPECT_FALSE(sceneArea(tier).intersects(sceneArea(arrow))) << part << "'s tier is clear of the arrow";
    }
    QTest::qWait(100);
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("forge-transfer-world.png")));

    QQuickItem* result = nullptr;
    QQuickItem* close = nullptr;
    ASSERT_NO_FATAL_FAILURE(
        startAndShowResult(button, QStringLiteral("forge transfer 3300 tier 2 to 3320"), result, close));
    ASSERT_TRUE(waitUntil([&] { return close->isEnabled(); }, 15000));
    QQuickItem* axe = findShownItem(result, "rightObject");
    ASSERT_NE(axe, nullptr);
    EXPECT_EQ(axe->property("typeId").toInt(), int(syntheticassets::TSyntheticAssetSet::AxeId));
    EXPECT_EQ(axe->property("tier").toInt(), 1);
    EXPECT_GT(pixelsOffBackground(window->grabWindow(), findShownItem(result, "resultText")), 20)
        << "the result's words are drawn";

    // Back at the forge, the dust the world holds after the transfer.
    ASSERT_NO_FATAL_FAILURE(clickItem(close));
    ASSERT_TRUE(
        waitUntil([&] { return findShownItem(window->contentItem(), "exaltationResultDialog") == nullptr; }, 5000));
    ASSERT_TRUE(
        waitUntil([&] { return (forge = findShownItem(window->contentItem(), "exaltationForgeDialog")); }, 5000));
    QQuickItem* dustView = findShownItem(forge, "forgeDustBalance");
    QQuickItem* dust = dustView ? findShownItem(dustView, QStringLiteral("currencyAmount")) : nullptr;
    ASSERT_NE(dust, nullptr);
    EXPECT_TRUE(waitUntil([&] { return dust->property("text").toString() == "50"; }, 5000))
        << dust->property("text").toString().toStdString();
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(forge, "forgeCloseButton")));
}

// The forge's key opens it to look at: it asks the world for the dust, slivers and cores, and shows what the world
// holds (150, 60 and 2). Used at the blackboard, the forge's conversion tab turns 60 dust into 3 slivers, and the
// balances follow the world's answer.
TEST_F(ForgeWorldTest, TheForgeShowsTheWorldsDustSliversAndCoresAndConvertsDustIntoSlivers)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(
        enterWorldAndPress(QStringLiteral("OpenExaltationForgeDialog"), QKeySequence("Ctrl+Shift+E")));
    QQuickItem* forge = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (forge = findShownItem(window->contentItem(), "exaltationForgeDialog")); }, 10000))
        << worldLogText();
    const auto balances = [&] {
        QStringList shown;
        for (const char* name : { "forgeDustBalance", "forgeSliversBalance", "forgeCoresBalance" }) {
            QQuickItem* view = findShownItem(forge, QLatin1String(name));
            QQuickItem* amount = view ? findShownItem(view, QStringLiteral("currencyAmount")) : nullptr;
            shown << (amount ? amount->property("text").toString() : QString("none"));
        }
        return shown;
    };
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("resource balance 72"); }, 10000)) << worldLogText();
    EXPECT_TRUE(waitUntil(
        [&] {
            return balances() == QStringList({ "150", "60", "2" });
        },
        10000))
        << balances().join(" / ").toStdString();
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(forge, "forgeCloseButton")));
    ASSERT_TRUE(
        waitUntil([&] { return findShownItem(window->contentItem(), "exaltationForgeDialog") == nullptr; }, 5000));

    // The forge stands at (996, 996, 7), six fields left of and three above the player.
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    ASSERT_NO_FATAL_FAILURE(useOnField(-6, -3));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("forge at (996,996,7)"); }, 10000)) << worldLogText();
    ASSERT_TRUE(
        waitUntil([&] { return (forge = findShownItem(window->contentItem(), "exaltationForgeDialog")); }, 10000))
        << worldLogText();
    EXPECT_EQ(balances(), QStringList({ "150", "60", "2" }));

    std::map<QString, QQuickItem*> tabs;
    collectShownTexts(findShownItem(forge, QStringLiteral("forgeTabBar")), tabs);
    ASSERT_EQ(tabs.count(qtTrId("exaltation_forge_conversion_tab_caption")), 1u);
    ASSERT_NO_FATAL_FAILURE(clickItem(tabs.at(qtTrId("exaltation_forge_conversion_tab_caption"))));
    QQuickItem* dust = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dust = findShownItem(forge, QStringLiteral("convertDustPanel"))); }, 5000));
    QQuickItem* convert = findShownItem(dust, QStringLiteral("conversionButton"));
    ASSERT_NE(convert, nullptr);
    ASSERT_TRUE(waitUntil([&] { return convert->isEnabled(); }, 5000)) << "150 dust pay for 3 slivers";
    QTest::qWait(100);
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("forge-conversion-world.png")));
    ASSERT_NO_FATAL_FAILURE(clickItem(convert));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("forge conversion 2"); }, 10000)) << worldLogText();
    EXPECT_TRUE(waitUntil(
        [&] {
            return balances() == QStringList({ "90", "63", "2" });
        },
        10000))
        << balances().join(" / ").toStdString();
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(forge, "forgeCloseButton")));
}

// A plain click on the imbuing shrine uses it: the world's imbuing dialog shows the worn sword with its two slots and
// a locked third; the player picks the empty slot, imbues and answers "yes", the world imbues the slot, and its
// result box is drawn over the refreshed dialog.
TEST_F(ForgeWorldTest, UsingTheImbuingShrineImbuesTheEmptySlotAndShowsTheWorldsResult)
{
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());

    // The shrine stands at (1004, 1003, 7), two fields right of and four below the player.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, fieldArea(2, 4).center());
    QQuickItem* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = findShownItem(window->contentItem(), "imbuingDialog")); }, 10000))
        << worldLogText();
    EXPECT_TRUE(worldLog.contains(QStringLiteral("imbuing station: slot 6"))) << worldLogText();
    QObject* controller = dialog->property("controller").value<QObject*>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->property("imbuedItemObjectID").toUInt(), 3300u);
    for (const char* slot : { "slotButton0", "slotButton1", "slotButton2" })
        EXPECT_NE(findShownItem(dialog, slot), nullptr) << slot;

    // The second slot is empty: the first imbuement of the first category (Ember, which the tinder strikers pay for)
    // stands ready once the balances are known.
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog, "slotButton1")));
    QQuickItem* imbue = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (imbue = findShownItem(dialog, "imbueButton")) && imbue->isEnabled(); }, 10000))
        << worldLogText();
    ASSERT_NO_FATAL_FAILURE(clickItem(imbue));
    // The shown message box whose buttons number `buttons` (yes and no ask, OK tells) and whose text holds `part`.
    const auto shownBox = [&](int buttons, const QString& part) -> QQuickItem* {
        for (QQuickItem* box : dialogtest::findItems(window->contentItem(), QStringLiteral("messageDialog"))) {
            QQuickItem* text = dialogtest::findItems(box, QStringLiteral("messageDialogMessage")).value(0);
            if (box->isVisible() && text && text->property("text").toString().contains(part)
                && dialogtest::findItems(box, QStringLiteral("messageDialogButton")).size() == buttons)
                return box;
        }
        return nullptr;
    };
    QQuickItem* question = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (question = shownBox(2, QString())); }, 5000));
    // Yes is the first of the box's buttons.
    ASSERT_NO_FATAL_FAILURE(clickItem(dialogtest::findItems(question, QStringLiteral("messageDialogButton")).value(0)));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains(QStringLiteral("imbue slot 1 with 21")); }, 10000))
        << worldLogText();

    QQuickItem* result = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (result = shownBox(1, QStringLiteral("Your sword now holds Basic Ember."))); }, 10000))
        << worldLogText();
    testsupport::settleTimers(100);
    const QImage shown = window->grabWindow();
    const QRect resultArea = result->mapRectToScene(QRectF(0, 0, result->width(), result->height())).toAlignedRect();
    QQuickItem* text = dialogtest::findItems(result, QStringLiteral("messageDialogMessage")).value(0);
    ASSERT_NE(text, nullptr);
    const QRect textArea = text->mapRectToScene(QRectF(0, 0, text->width(), text->height())).toAlignedRect();
    EXPECT_TRUE(resultArea.contains(textArea));
    EXPECT_GT(pixelsOffBackground(shown, text), 50) << "the world's text is written in the box";
}

} // namespace
} // namespace quarn::client::tests
