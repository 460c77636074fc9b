#include "frontend/popups/CrossplayPopup.h"

#include "app/settings/SettingsManager.h"
#include "app/storage/StorageManager.h"
#include "core/data/Lists.h"
#include "engine/automation/Targets.h"
#include "engine/text/Localisation.h"
#include "frontend/popups/CrossplayPopupController.h"
#include "frontend/stack/FrontEndController.h"
#include "support/game/AppTest.h"

namespace Corvanta {
namespace {

/// The popup over the first screen, answered by the pointer and the back key.
class CrossplayPopupTest : public AppTest {
protected:
    void SetUp() override {
        LaunchToMenus();
        ASSERT_TRUE(StepUntil([&] { return User.CurrentScreen() == "AgeGate"; }));
    }

    void OpenOffer() {
        Get<FrontEndController>().PushState<CrossplayPopup>().ShowEnableCrossplayPopup();
        ASSERT_TRUE(StepUntil([&] { return User.CurrentScreen() == "CrossplayPopup"; }));
    }

    bool IsAnswered() {
        return Get<StorageManager>().GetBool(CrossplayPopupController::kSeenCrossplayPopupKey, false);
    }
};

// Backing out leaves the offer open for next time; each answer is kept, and sets cross-play to match.
TEST_F(CrossplayPopupTest, TheOfferIsAnsweredOnlyByItsButtons) {
    // A platform that has cross-play on is never asked.
    EXPECT_FALSE(Get<CrossplayPopupController>().TryOpenCrossplayPopup());

    OpenOffer();
    User.Key("Escape");
    ASSERT_TRUE(StepUntil([&] { return User.CurrentScreen() == "AgeGate"; }));
    EXPECT_FALSE(IsAnswered());

    for (const auto& [button, isOn] : {std::pair{"CancelButton", false}, std::pair{"ConfirmButton", true}}) {
        SCOPED_TRACE(button);
        OpenOffer();
        User.Press(button);
        ASSERT_TRUE(StepUntil([&] { return User.CurrentScreen() == "AgeGate"; }));
        EXPECT_TRUE(IsAnswered());
        EXPECT_EQ(Get<SettingsManager>().IsCrossPlayOn(), isOn);
    }
}

TEST_F(CrossplayPopupTest, TheRequiredFormOnlyLeadsToTheSettings) {
    Get<FrontEndController>().PushState<CrossplayPopup>().ShowCrossplayRequiredPopup();
    ASSERT_TRUE(StepUntil([&] { return User.CurrentScreen() == "CrossplayPopup"; }));
    EXPECT_FALSE(User.FindTarget("CancelButton"));
    User.Press("ConfirmButton");
    ASSERT_TRUE(StepUntil([&] { return User.CurrentScreen() == "SettingsMenu"; }));
    EXPECT_FALSE(Get<FrontEndController>().StackContainsState(FrontEndViewStateType::CrossplayPopup));
    EXPECT_FALSE(IsAnswered());
}

} // namespace
} // namespace Corvanta
