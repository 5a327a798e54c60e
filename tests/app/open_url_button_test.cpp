/*
 * Checks that each click opens the link once, and that a destroyed opener no longer reacts
 * although its button lives on.
 */
#include "app/widgets/open_url_button.h"

#include <gmock/gmock.h>

#include "drive/driven_device.h"
#include "meta/popup_driver_fixture.h"
#include "platform/platform.h"

TEST(OpenURLButton, OpensItsLinkOnEachClickUntilItIsDestroyed) {
    PopupDriverFixture game;
    game.Launch();
    const auto& device = dynamic_cast<const DrivenDevice&>(*Platform::Get().device);
    const auto object = SceneObject::Create("Help");
    const auto button = object->AddComponent<Button>();
    const auto opener = object->AddComponent<OpenURLButton>("https://pantoro.example/help");
    game.driver->Wait(0.1f);

    button->HandlePointerClick({});
    button->HandlePointerClick({});
    EXPECT_THAT(device.OpenedLinks(),
                testing::ElementsAre("https://pantoro.example/help", "https://pantoro.example/help"));

    opener->DestroyComponent();
    // Lets frames pass between the removal and the click that must open nothing.
    game.driver->Wait(0.1f);
    button->HandlePointerClick({});
    // Still the two links from before.
    EXPECT_EQ(device.OpenedLinks().size(), 2u);
}
