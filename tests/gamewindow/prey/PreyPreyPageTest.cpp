// The prey creatures tab: the prices and what the player cannot pay, the confirmations between a slot view's
// costly request and its game action, and the list announced once per event-loop turn.
#include "gamewindow/prey/TPreyPreyPageController.h"
#include "gamewindow/prey/TPreyRenderInfo.h"
#include "prey/TGameActionChangeAutoPreyExtendType.h"
#include "prey/TGameActionPreySystem.h"
#include "store/TGameActionOpenStore.h"

#include "PreyControllerTestSupport.h"

#include <QCoreApplication>
#include <QSignalSpy>

namespace quarn::gamewindow::preytests {
namespace {

using prey::EPreyAutomaticExtendType;
using prey::EPreyBonusType;
using B = TMessageDialogButton;

// The page is recorded before it gets its session, so no action escapes `published`. All three
// slots hold an active prey and wait 600 seconds for a free reroll, which makes list rerolls cost
// gold unless a test changes that.
class PreyPreyPage : public PreyControllerFixture {
protected:
    PreyPreyPage()
    {
        record(&page);
        page.setGameSession(session);
        session->preyStorage->setListRerollPrice(1000);
        session->preyStorage->setBonusRerollPrice(5);
        session->preyStorage->setChoosePreyPrice(5);
        for (uint8_t slot = 0; slot < 3; ++slot) {
            session->preyStorage->setActive(slot, EPreyBonusType::XP_BONUS, 20, 4, { "Quillhog", nullptr });
            session->preyStorage->setTimeUntilFreeListReroll(slot, 600);
        }
        page.showDialogTab();
    }

    // Fetches the slot's view from the page's current list, so clicks on it travel through the
    // page's own connections. The index must lie within that list.
    TPreyRenderInfo& info(int slot) { return *static_cast<TPreyRenderInfo*>(page.preyList().at(slot)); }

    TPreyPreyPageController page { nullptr, &engine, window.contentItem() };
};

TEST_F(PreyPreyPage, ABonusRerollAsksForTheLastWildcardsTellsTheCountOrOnlyCancels)
{
    struct TCase {
        uint32_t wildcards;
        QString text;
        std::vector<B::EMessageDialogButtonIdentifier> buttons;
    };
    // The price is 5 wildcards: exactly 5 asks about the last ones, 6 names price and count, and 4
    // is refused with Cancel alone. The refused case has to come last, because the checks after
    // the loop expect a price out of reach and a dialog that can be cancelled.
    const TCase cases[] = { { 5, "prey_confirm_use_prey_wildcard_last 5 currency", { B::YES, B::NO } },
        { 6, "prey_confirm_use_prey_wildcard 5 6 currency", { B::YES, B::NO } },
        { 4, "prey_confirm_use_prey_wildcard_not_possible currency", { B::CANCEL } } };
    for (const TCase& c : cases) {
        session->preyStorage->setPreyWildcardAmount(c.wildcards);
        info(1).rerollPreyBonusClicked();
        EXPECT_TRUE(messageOf(page.bonusRerollDialog()).startsWith(c.text))
            << messageOf(page.bonusRerollDialog()).toStdString();
        EXPECT_EQ(buttonsOf(page.bonusRerollDialog()), c.buttons) << c.wildcards;
    }
    EXPECT_TRUE(page.bonusRerollTooExpensive());
    press(page.bonusRerollDialog(), B::CANCEL);
    EXPECT_TRUE(published.empty()) << "a refusal sends nothing";

    // One wildcard more than the price makes the reroll affordable again. The single action
    // carries slot 2, so none of the questions raised for slot 1 in the loop was still waiting to
    // be accepted.
    session->preyStorage->setPreyWildcardAmount(6);
    info(2).rerollPreyBonusClicked();
    press(page.bonusRerollDialog(), B::YES);
    ASSERT_EQ(published.size(), 1u);
    const auto reroll = std::dynamic_pointer_cast<input::TGameActionPreySystem>(published[0]);
    ASSERT_TRUE(reroll);
    EXPECT_EQ(reroll->getType(), 206);
    EXPECT_EQ(reroll->getPreyId(), 2);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(PreyPreyPage, AListRerollWeighsTheGoldAgainstThePriceUnlessItIsFree)
{
    // One coin short of the price of 1000.
    session->playerData->setBankGold(999);
    EXPECT_TRUE(page.listRerollTooExpensive());
    info(0).listRerollClicked();
    EXPECT_EQ(messageOf(page.listRerollDialog()), "prey_confirm_list_reroll_not_possible 999 1,000 %3");
    EXPECT_EQ(buttonsOf(page.listRerollDialog()), std::vector { B::CANCEL });

    // Bank and inventory gold are added up: 999 + 1 meets the price, and the question shows the
    // sum of 1,000 as the player's gold.
    session->playerData->setInventoryGold(1);
    EXPECT_FALSE(page.listRerollTooExpensive()) << "exactly the price";
    info(0).listRerollClicked();
    EXPECT_EQ(messageOf(page.listRerollDialog()), "prey_confirm_list_reroll_normal 1,000 1,000 %3");

    // Back to 999 coins, so the reroll of slot 1 can only go through because it is free.
    session->playerData->setInventoryGold(0);
    session->preyStorage->setTimeUntilFreeListReroll(1, 0);
    info(1).listRerollClicked();
    EXPECT_TRUE(messageOf(page.listRerollDialog()).startsWith("prey_confirm_list_reroll_free"))
        << "free whatever the gold";
    press(page.listRerollDialog(), B::YES);
    // Checks number and type of the actions first, which is what allows the static cast on the
    // next line. A confirmed list reroll has type 204; the two questions left unanswered before it
    // add nothing.
    ASSERT_EQ(publishedTypes(), std::vector<int32_t> { 204 });
    EXPECT_EQ(std::static_pointer_cast<input::TGameActionPreySystem>(published[0])->getPreyId(), 1);
}

TEST_F(PreyPreyPage, TheCurrentExtensionAsksNothingAndSwitchingItOffNeedsNoConfirmation)
{
    // The stored type equals the one clicked next, so there is nothing to change: neither a
    // question nor an action may follow.
    session->preyStorage->setAutomaticExtendType(0, EPreyAutomaticExtendType::AUTO_BONUS_REROLL);
    info(0).autoExtendPreydClicked(TPreyRenderInfo::BONUS_REROLL);
    EXPECT_FALSE(page.autoRerollBonusDialog().getQmlItem());
    EXPECT_TRUE(published.empty());

    info(0).autoExtendPreydClicked(TPreyRenderInfo::NOT_EXTENDING);
    ASSERT_EQ(publishedTypes(), std::vector<int32_t> { 207 });
    EXPECT_EQ(std::static_pointer_cast<input::TGameActionChangeAutoPreyExtendType>(published[0])->getExtendType(),
        EPreyAutomaticExtendType::NOT_EXTENDING);

    // Locking differs both from the stored type and from the one just requested, so it counts as a
    // change. Unlike switching off, it has to be confirmed before its action is published.
    info(0).autoExtendPreydClicked(TPreyRenderInfo::LOCK_PREY);
    EXPECT_TRUE(messageOf(page.lockPreyDialog()).startsWith("prey_confirm_enable_auto_prey_extension_description prey_lock_prey"));
    press(page.lockPreyDialog(), B::YES);
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(std::static_pointer_cast<input::TGameActionChangeAutoPreyExtendType>(published[1])->getExtendType(),
        EPreyAutomaticExtendType::LOCK_PREY);
}

TEST_F(PreyPreyPage, TwoShowsInOneTurnAnnounceTheListOnce)
{
    // The setup has already shown the tab, which may have left an announcement waiting. Handling
    // it before the spy is attached keeps it out of the count.
    QCoreApplication::processEvents();
    QSignalSpy changed(&page, &TPreyPreyPageController::preyListChanged);
    page.showDialogTab();
    page.showDialogTab();
    // The signal waits for the event loop, so two shows in the same turn merge into one
    // announcement once events are processed.
    EXPECT_EQ(changed.count(), 0) << "never inside the call";
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(page.preyList().size(), 3);
}

TEST_F(PreyPreyPage, TheCountdownsRunOnlyWhileTheTabIsShown)
{
    // The spy sits on the last slot, so the tick has to reach the end of the list to be counted.
    QSignalSpy countdown(&info(2), &TPreyRenderInfo::timeUntilFreeListRerollChanged);
    EXPECT_TRUE(page.isAdvancingFreeListRerolls());
    page.onAdvanceTimeUntilFreeListReroll();
    EXPECT_EQ(countdown.count(), 1);
    page.hideDialogTab();
    EXPECT_FALSE(page.isAdvancingFreeListRerolls());
}

TEST_F(PreyPreyPage, TextsOfTheBalanceAndPricesAndWithoutSession)
{
    session->preyStorage->setPreyWildcardAmount(1234567);
    EXPECT_EQ(page.preyWildcards(), "1,234,567");
    // Compares only the text before the first U+009C, the character Qt puts between the length
    // variants of a translation. A text without it would be compared whole.
    EXPECT_EQ(page.listRerollPrice().section(QChar(0x9c), 0, 0), "1,000");
    page.getMorePreyWildcardsClicked();
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(std::static_pointer_cast<input::TGameActionOpenStore>(published[0])->getOpenParameters().offerDeepLink, 1);

    // Without a session there is no price to fall short of, so nothing counts as too expensive and
    // the balance shows a placeholder text. A reroll request is then ignored and opens no dialog,
    // not even a refusal.
    page.setGameSession(nullptr);
    EXPECT_TRUE(page.preyWildcards().startsWith("dummy_unknown"));
    EXPECT_FALSE(page.listRerollTooExpensive());
    EXPECT_FALSE(page.bonusRerollTooExpensive());
    page.onRequestBonusReroll(0);
    EXPECT_FALSE(page.bonusRerollDialog().getQmlItem());
}

TEST_F(PreyPreyPage, ANewSessionClosesEveryConfirmation)
{
    // The bonus reroll and the automatic extension each have a dialog of their own, so both can be
    // open at once for different slots. The new session has to close both, as each still refers to
    // a slot of the old one.
    session->preyStorage->setPreyWildcardAmount(9);
    info(0).rerollPreyBonusClicked();
    info(1).autoExtendPreydClicked(TPreyRenderInfo::BONUS_REROLL);
    ASSERT_TRUE(page.bonusRerollDialog().getQmlItem());
    ASSERT_TRUE(page.autoRerollBonusDialog().getQmlItem());
    page.setGameSession(std::make_shared<TPreyTestSession>());
    EXPECT_FALSE(page.bonusRerollDialog().getQmlItem());
    EXPECT_FALSE(page.autoRerollBonusDialog().getQmlItem());
}

} // namespace
} // namespace quarn::gamewindow::preytests
