// The store button: what lights it, what ends the light, and where a click opens the store.
#include "gamewindow/store/TStoreButtonController.h"

#include "store/TGameActionOpenStore.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::gamewindow {
namespace {

// Builds a fresh link on every call, so comparing it with the clicked one tests equality of the
// fields and not identity.
store::TStoreOpenParameters categoryLink()
{
    store::TStoreOpenParameters link;
    link.openType = store::EStoreOpenType::CategoryDeepLink;
    link.categoryDeepLink = 3;
    link.deepLinkSource = 3;
    return link;
}

class StoreButton : public ::testing::Test {
protected:
    StoreButton()
    {
        // Keeps each published action in order, so a test can look at what the latest click asked
        // for.
        QObject::connect(&button, &TStoreButtonController::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) { published.push_back(std::move(action)); });
    }

    // Clicks the button and returns the link of the action published last. The click must publish
    // something, since back() needs a non-empty vector; an action of another kind yields default
    // parameters, which are those of the main page.
    store::TStoreOpenParameters clickedLink()
    {
        button.onOpenStoreButtonClicked();
        const auto open = std::dynamic_pointer_cast<input::TGameActionOpenStore>(published.back());
        return open ? open->getOpenParameters() : store::TStoreOpenParameters();
    }

    TStoreButtonController button { 200 };
    std::vector<std::shared_ptr<input::IGameAction>> published;
};

TEST_F(StoreButton, ADeepLinkLightsTheButtonAndAClickOpensTheStoreThere)
{
    button.onStoreDeeplinkChanged(categoryLink());
    EXPECT_TRUE(button.isHighlighted());
    EXPECT_EQ(clickedLink(), categoryLink());
    // The store opening ends the light and also drops the remembered link, so the next click
    // carries default parameters.
    button.onRequestOpenStoreDialog();
    EXPECT_FALSE(button.isHighlighted());
    EXPECT_EQ(clickedLink(), store::TStoreOpenParameters()) << "after the highlight the main page";
}

TEST_F(StoreButton, AnIndicatorKeepsTheLightAgainstAMainPageLinkUntilTheStoreOpens)
{
    QSignalSpy changed(&button, &TStoreButtonController::changed);
    button.onStoreButtonIndicatorsChanged(true, false);
    EXPECT_TRUE(button.saleFlag());
    EXPECT_FALSE(button.newFlag());
    EXPECT_GE(changed.count(), 1);
    // Default parameters mean the main page. Such a link would end a light that came from a deep
    // link, but not one lit by an indicator.
    button.onStoreDeeplinkChanged(store::TStoreOpenParameters());
    EXPECT_TRUE(button.isHighlighted()) << "protected";
    button.onRequestOpenStoreDialog();
    EXPECT_FALSE(button.isHighlighted());
}

TEST_F(StoreButton, AMainPageLinkEndsAnUnprotectedLightAndTheLightRunsOut)
{
    button.onStoreDeeplinkChanged(categoryLink());
    button.onStoreDeeplinkChanged(store::TStoreOpenParameters());
    EXPECT_FALSE(button.isHighlighted());

    button.onStoreButtonIndicatorsChanged(false, true);
    ASSERT_TRUE(button.isHighlighted());
    // Created after the light went on, so the wait can only be ended by a later change; it returns
    // as soon as that arrives and fails after 2000 ms.
    QSignalSpy changed(&button, &TStoreButtonController::changed);
    EXPECT_TRUE(changed.wait(2000));
    EXPECT_FALSE(button.isHighlighted());
    EXPECT_TRUE(button.newFlag()) << "the flag stays until the server clears it";
}

} // namespace
} // namespace quarn::gamewindow
